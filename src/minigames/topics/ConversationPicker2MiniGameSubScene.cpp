/*
 * Builds the flip-button topic picker in code: the panels, ten lamps, nine topic buttons, lever
 * and hint buttons, with their animation clips. BuildGame loads the tuning first, because the flip
 * time and the lever's values are needed during construction. It then gathers pointers to what it
 * built in a Parts value and hands that to the game, which comes back inactive. The lamp clips
 * find their targets by path, so the object names given in BuildGame and the paths in
 * AddMachineClips have to agree.
 */
#include "minigames/topics/ConversationPicker2MiniGameSubScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/topics/ConversationPicker2Button.h"
#include "minigames/topics/ConversationPicker2MiniGame.h"
#include "minigames/topics/TopicsPlaceholderUi.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIImage.h"
#include "ui/UINonDrawingGraphic.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using namespace MiniGameUi;
using namespace TopicsUi;
// Shared by the clips and the layout. The layout places five lamps in each of two lines, so a
// higher count needs a new layout too: lamp 10 would get 10 % 5 = 0 and the lower line, the same
// spot as lamp 5.
constexpr int LampCount = 10;

// The root holds the button components and the flip animation, and two child panels form the
// sides. Whatever belongs to the topic, price tag included, is a child of the front panel and so
// turns with it.
ConversationPicker2Button* BuildButton(GameObject* parent, const std::string& name, Vec2 position, bool paid,
                                       Engine::Color fill, float flipSeconds) {
    const Vec2 size{300, 150};
    Engine::UI::RectTransform* rect = Rect(parent, name, position, size);
    GameObject* root = rect->GetGameObject();
    root->AddComponent<UINonDrawingGraphic>();
    root->AddComponent<Engine::UI::Button>();
    auto* uiButton = root->AddComponent<UIButton>();
    auto* button = root->AddComponent<ConversationPicker2Button>();
    ConversationPicker2Button::Parts parts;
    parts.button = uiButton;
    parts.rectTransform = rect;

    // Neither side's panels take raycasts, which leaves them to the graphic on the root whichever
    // side is showing.
    Engine::UI::Image* back = Panel(root, "Back", {0, 0}, size, {0.3f, 0.1f, 0.32f, 1});
    back->raycastTarget = false;
    BoldText(back->GetGameObject(), "Heart", {0, 0}, {200, 100}, 64, {1, 0.55f, 0.75f, 1})->SetText("?");
    parts.backsideRectTransform = back->GetGameObject()->GetComponent<Engine::UI::RectTransform>();

    // The edge is 10 units larger than the face in both directions, which leaves a border of 5 on
    // each side.
    Engine::UI::Image* edge = Panel(root, "Front", {0, 0}, {size.x + 10, size.y + 10}, {0.35f, 0.1f, 0.3f, 1});
    edge->raycastTarget = false;
    GameObject* front = edge->GetGameObject();
    Panel(front, "Face", {0, 0}, size, fill)->raycastTarget = false;
    parts.frontsideRectTransform = front->GetComponent<Engine::UI::RectTransform>();
    parts.icon = Icon(front, "Icon", {-95, 0}, {96, 96});
    parts.label = BoldText(front, "Label", {45, 0}, {190, 130}, 32, {0.1f, 0.08f, 0.14f, 1});
    parts.label->wordWrapping = true;
    parts.label->autoSize = true;
    parts.label->fontSizeMin = 18;
    parts.label->fontSizeMax = 30;
    uiButton->SetLabel(parts.label);
    // Free buttons leave parts.cheatButton and parts.cost at their defaults; only buttons built as
    // paid get a price.
    if (paid) {
        parts.cheatButton = root->AddComponent<UICheatButton>();
        GameObject* tag = Panel(front, "PriceTag", {120, 62}, {90, 56}, {0.98f, 0.78f, 0.12f, 1})->GetGameObject();
        parts.cheatButton->SetCostLabel(BoldText(tag, "Cost", {0, 0}, {86, 52}, 30, {0.1f, 0.1f, 0.1f, 1}));
        parts.cost = tag;
    }
    auto* animation = root->AddComponent<Engine::Animation>();
    // Both directions are built with flipSeconds as it is now, and each clip is registered under
    // the constant it was built with.
    for (bool toFront : {false, true}) {
        const char* clip = toFront ? ConversationPicker2Button::FlipToFrontside
                                   : ConversationPicker2Button::FlipToBackside;
        animation->AddClip(ConversationPicker2Button::BuildFlipClip(clip, toFront, flipSeconds), clip);
    }
    parts.animation = animation;
    button->SetParts(parts);
    return button;
}

// The machine's lamp clips: blinking while it waits, all on while it spins, a chase while the player picks.
void AddMachineClips(Engine::Animation* animation) {
    auto blinking = std::make_shared<Engine::AnimationClip>();
    blinking->name = "AllLightsBlinking";
    blinking->wrapMode = Engine::WrapMode::Loop;
    auto on = std::make_shared<Engine::AnimationClip>();
    on->name = "AllLightsOn";
    on->wrapMode = Engine::WrapMode::ClampForever;
    auto chase = std::make_shared<Engine::AnimationClip>();
    chase->name = "PickTopicLight";
    chase->wrapMode = Engine::WrapMode::Loop;
    for (int i = 0; i < LampCount; ++i) {
        // The path is relative to the machine object, which carries the Animation. It must match
        // the Lamps, Lamp0 to Lamp9 and Bulb names made in BuildGame.
        const std::string path = "Lamps/Lamp" + std::to_string(i) + "/Bulb";
        const bool even = i % 2 == 0;
        // Even and odd lamps run opposite curves. Lamp 0 holds 1 until 0.29 s and drops to 0.15 by
        // 0.3 s, while lamp 1 does the reverse, so the swap takes a hundredth of a second instead
        // of a slow fade.
        Engine::AnimationCurve blink;
        blink.AddKey({0, even ? 1.0f : 0.15f, 0, 0});
        blink.AddKey({0.29f, even ? 1.0f : 0.15f, 0, 0});
        blink.AddKey({0.3f, even ? 0.15f : 1.0f, 0, 0});
        blink.AddKey({0.6f, even ? 0.15f : 1.0f, 0, 0});
        blinking->AddTrack(path, Engine::AnimatedProperty::ColorA, blink);
        on->AddTrack(path, Engine::AnimatedProperty::ColorA, Engine::AnimationCurve::Constant(1));
        // Each lamp peaks a tenth of a second after the one before. Lamp 3 is dim until 0.25 s,
        // full at 0.3 s and dim again at 0.4 s.
        const float peak = static_cast<float>(i) / LampCount;
        Engine::AnimationCurve run;
        run.AddKey({0, i == 0 ? 1.0f : 0.15f, 0, 0});
        // Lamp 0 peaks at time 0, which its first key already sets; a lead-in key would land at
        // -0.05.
        if (i > 0) run.AddKey({peak - 0.05f, 0.15f, 0, 0});
        if (i > 0) run.AddKey({peak, 1, 0, 0});
        // For lamp 9 the fall would end at 1.0, on top of the closing key, so it is held to 0.99.
        run.AddKey({std::min(peak + 0.1f, 0.99f), 0.15f, 0, 0});
        run.AddKey({1, i == 0 ? 1.0f : 0.15f, 0, 0});
        chase->AddTrack(path, Engine::AnimatedProperty::ColorA, run);
    }
    blinking->length = 0.6f;
    on->length = 0.1f;
    chase->length = 1.0f;
    for (const auto& clip : {blinking, on, chase}) animation->AddClip(clip, clip->name);
}
} // namespace

ConversationPicker2MiniGame* ConversationPicker2MiniGameSubScene::BuildGame(GameObject* canvasObject) {
    const ConversationPicker2Tuning tuning = ConversationPicker2Tuning::Load();
    GameObject* root = Rect(canvasObject, "ConversationPicker2MiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    // Still inactive when BuildGame returns, so the caller has to turn it on.
    root->SetActive(false);
    auto* game = root->AddComponent<ConversationPicker2MiniGame>();
    ConversationPicker2MiniGame::Parts parts;

    Panel(root, "MachineEdge", {-140, -90}, {1130, 720}, {0.85f, 0.65f, 0.15f, 1})->raycastTarget = false;
    GameObject* machine = Panel(root, "Machine", {-140, -90}, {1100, 690}, {0.2f, 0.35f, 0.6f, 1})->GetGameObject();
    machine->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    GameObject* lamps = Rect(machine, "Lamps", {0, 0}, {1100, 690})->GetGameObject();
    for (int i = 0; i < LampCount; ++i) {
        // Five along the top, five along the bottom.
        const float x = -400 + 200.0f * static_cast<float>(i % 5);
        const float y = i < 5 ? 310 : -310;
        // The socket stays as it is; the clips change only the alpha of its Bulb child.
        Engine::UI::Image* socket = Panel(lamps, "Lamp" + std::to_string(i), {x, y}, {44, 44}, {0.12f, 0.1f, 0.2f, 1});
        socket->sprite = CircleSprite();
        socket->raycastTarget = false;
        Engine::UI::Image* bulb = Panel(socket->GetGameObject(), "Bulb", {0, 0}, {32, 32}, {1, 0.92f, 0.4f, 1});
        bulb->sprite = CircleSprite();
        bulb->raycastTarget = false;
    }
    auto* animation = machine->AddComponent<Engine::Animation>();
    AddMachineClips(animation);
    parts.machineAnimation = animation;

    const float rows[3] = {190, 0, -190};
    const float columns[3] = {-340, 0, 340};
    const Engine::Color paidFill{1, 0.88f, 0.55f, 1}, freeFill{1, 0.75f, 0.88f, 1};
    // These point into parts, in the same top to bottom order as rows, so the loop fills the lists
    // that SetParts copies later.
    std::vector<ConversationPicker2Button*>* lists[3] = {&parts.topButtons, &parts.middleButtons, &parts.bottomButtons};
    // Buttons are numbered row by row: r = 2 and c = 1 give Button7 at x 0, y -190. Only the
    // middle row, r = 1, is built as free.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            lists[r]->push_back(BuildButton(machine, "Button" + std::to_string(r * 3 + c), {columns[c], rows[r]},
                                            r != 1, r == 1 ? freeFill : paidFill, tuning.flipSeconds));
    parts.topCheatButton = HintButton(root, "TopRowButton", {-820, 100}, {200, 90}, Model::GameText::GetString("#picker2TopRow"));
    parts.bottomCheatButton = HintButton(root, "BottomRowButton", {-820, -280}, {200, 90}, Model::GameText::GetString("#picker2BottomRow"));
    // This hint goes to the game through SetCheatButton, while the two row hints travel in parts.
    game->SetCheatButton(HintButton(root, "PullAgainButton", {640, -470}, {300, 90}, Model::GameText::GetString("#picker2PullAgain")));

    parts.lever = ConversationPicker2Lever::Build(root, {640, -60}, tuning.lever);
    parts.belvyMessageTitle = Title(root, "BelvyMessageTitle", {0, -30});
    // SetParts copies the struct, so parts has to be complete by this point.
    game->SetParts(parts);
    game->SetTuning(tuning);
    return game;
}

} // namespace QOVA

// The address is the same as the default of ConversationPicker2Tuning::Load, which BuildGame
// relies on; if the file moves, both need the new one.
QOVA_MINI_GAME(ConversationPicker2MiniGameSubScene, ConversationPicker2Tuning, "tuning/ConversationPicker2MiniGame.json")
