/*
 * Builds the whole slot machine in code: a root for a 1920x1080 canvas, the machine with its nine
 * slots, chains, lamps and hint buttons, then the lever and the titles beside it. The helpers each
 * make one kind of widget and return what the game needs to drive it later. BuildGame loads the
 * tuning first, since the slots' flip clips and the lever are made from it, collects the pointers
 * in a Parts struct and hands both to the game at the end. The last line registers the scene
 * together with its tuning.
 */
#include "minigames/topics/ConversationPicker3MiniGameSubScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/animation/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/BackdropPanel.h"
#include "minigames/topics/ConversationPicker3MiniGame.h"
#include "minigames/topics/ConversationPicker3Slot.h"
#include "minigames/topics/TopicsPlaceholderUi.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIImage.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using namespace MiniGameUi;
using namespace TopicsUi;

// Makes two siblings under the slot's root: Panel, which holds the plates and the icon, and
// Button. The flip clips scale Panel alone, so the button keeps its shape whatever state the flip
// is in.
ConversationPicker3Slot* BuildSlot(GameObject* parent, const std::string& name, Vec2 position,
                                   const ConversationPicker3Tuning& tuning, Engine::Color buttonFill) {
    const Vec2 size{290, 170};
    GameObject* root = Rect(parent, name, position, size)->GetGameObject();
    auto* slot = root->AddComponent<ConversationPicker3Slot>();
    ConversationPicker3Slot::Parts parts;
    // The name is also the path the flip clips animate below the root. Renaming it here means
    // changing both BuildFlipClip calls.
    GameObject* panel = Rect(root, "Panel", {0, 0}, size)->GetGameObject();
    // 14 units larger than the slot in both directions, 304x184 against 290x170, which leaves a
    // rim of 7 units around the backing plate.
    parts.sideImage = Panel(panel, "Side", {0, 0}, {size.x + 14, size.y + 14}, {0.55f, 0.4f, 0.1f, 1});
    parts.backingImage = Panel(panel, "Back", {0, 0}, size, {0.3f, 0.12f, 0.35f, 1});
    GameObject* front = Rect(panel, "Front", {0, 0}, size)->GetGameObject();
    // The group sits on Front, so fading it takes the plate and the icon along. Side and Back lie
    // outside it, which is why HideBackingAndShowButton switches those two off separately.
    parts.frontsideCanvasGroup = front->AddComponent<Engine::UI::CanvasGroup>();
    parts.frontsideBackingImage = Panel(front, "FrontPlate", {0, 0}, {size.x - 16, size.y - 16}, {1, 1, 1, 1});
    parts.iconImage = Icon(front, "Icon", {0, 0}, {130, 130});
    // The plates are decoration and must not catch pointer hits meant for the button.
    for (auto* image : {parts.sideImage, parts.backingImage, parts.frontsideBackingImage}) image->raycastTarget = false;

    UIButton* button = IconButton(root, "Button", {0, 0}, {size.x - 10, size.y - 10}, buttonFill,
                                  {0.35f, 0.1f, 0.3f, 1});
    parts.button = button;
    parts.buttonIconImage = button->Image();
    parts.buttonLabel = button->Label();
    // Stays hidden during the spin; HideBackingAndShowButton brings it in once the row is open.
    button->GetGameObject()->SetActive(false);

    // The clips are stored under the names held in the slot's own fields, because SpinRoutine
    // looks them up by those fields. A name changed after this point would no longer find its
    // clip. The flip length is fixed here too, from the tuning the builder was given.
    auto* animation = root->AddComponent<Engine::Animation>();
    animation->AddClip(
        ConversationPicker3Slot::BuildFlipClip(slot->_flipToBacksideAnimName, "Panel", false, tuning.flipSeconds),
        slot->_flipToBacksideAnimName);
    animation->AddClip(
        ConversationPicker3Slot::BuildFlipClip(slot->_flipToFrontsideAnimName, "Panel", true, tuning.flipSeconds),
        slot->_flipToFrontsideAnimName);
    parts.animation = animation;
    slot->SetAnimationColor({1, 0.82f, 0.25f, 1});
    slot->SetParts(parts);
    return slot;
}

// Stacks seven lamps 90 units apart and centred on the column: the first at y 270, the fourth at
// 0, the last at -270. Each bulb is a child of its socket, and the caller gets the column object
// rather than a list of bulbs.
GameObject* BuildLamps(GameObject* parent, const std::string& name, float x) {
    GameObject* column = Rect(parent, name, {x, 0}, {70, 640})->GetGameObject();
    for (int i = 0; i < 7; ++i) {
        Engine::UI::Image* socket = Panel(column, "Lamp" + std::to_string(i), {0, 270 - 90.0f * i}, {58, 58},
                                          {0.15f, 0.08f, 0.12f, 1});
        socket->sprite = CircleSprite();
        socket->raycastTarget = false;
        Engine::UI::Image* bulb = Panel(socket->GetGameObject(), "Bulb", {0, 0}, {44, 44}, {1, 0.9f, 0.35f, 1});
        bulb->sprite = CircleSprite();
        bulb->raycastTarget = false;
    }
    return column;
}

// The links and the caption are children of the plate, so the returned image is the one handle
// needed to move the chain or switch it off as a whole.
Engine::UI::Image* BuildChain(GameObject* parent, const std::string& name, float y) {
    Engine::UI::Image* chain = MiniGameUi::SeeThroughPanel(parent, name, {0, y}, {960, 176},
                                                           {0.45f, 0.45f, 0.5f, 0.92f});
    chain->raycastTarget = false;
    // Centres run from -400 to 400 in steps of 160. With links 120 wide, that leaves gaps of 40
    // and ends at 460, inside the plate's half width of 480.
    for (int i = 0; i < 6; ++i) {
        Engine::UI::Image* link = Panel(chain->GetGameObject(), "Link" + std::to_string(i), {-400 + 160.0f * i, 0},
                                        {120, 40}, {0.25f, 0.25f, 0.3f, 1});
        link->raycastTarget = false;
    }
    BoldText(chain->GetGameObject(), "Locked", {0, 0}, {400, 60}, 44, {1, 1, 1, 1})->SetText(Model::GameText::GetString("#picker3Locked"));
    return chain;
}
} // namespace

ConversationPicker3MiniGame* ConversationPicker3MiniGameSubScene::BuildGame(GameObject* canvasObject) {
    const ConversationPicker3Tuning tuning = ConversationPicker3Tuning::Load();
    GameObject* root = Rect(canvasObject, "ConversationPicker3MiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    // Switched off before the game component is added, and still off when the game is returned, so
    // nothing is shown while the parts are incomplete.
    root->SetActive(false);
    auto* game = root->AddComponent<ConversationPicker3MiniGame>();
    ConversationPicker3MiniGame::Parts parts;

    // Shares the machine's centre and is 30 units larger both ways, which gives a border of 15.
    Panel(root, "MachineEdge", {-120, -90}, {1130, 730}, {0.85f, 0.65f, 0.15f, 1})->raycastTarget = false;
    GameObject* machine = Panel(root, "Machine", {-120, -90}, {1100, 700}, {0.55f, 0.12f, 0.38f, 1})->GetGameObject();
    machine->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    parts.machineTransform = machine->GetComponent<Engine::UI::RectTransform>();
    // Covers what is built below the machine: picker, slots, chains, lamps and hint buttons. The
    // edge, the lever and the titles hang on the root and do not follow this group's alpha.
    parts.gameCanvasGroup = machine->AddComponent<Engine::UI::CanvasGroup>();
    GameObject* picker = Panel(machine, "TopicPicker", {0, 0}, {960, 600}, {0.2f, 0.06f, 0.2f, 1})->GetGameObject();
    picker->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    parts.topicPickerTransform = picker->GetComponent<Engine::UI::RectTransform>();

    // Row and column centres relative to the picker. Slots 290 wide at a step of 310 leave 20
    // between them, or 6 between their wider side plates.
    const float rows[3] = {195, 0, -195};
    const float columns[3] = {-310, 0, 310};
    const Engine::Color fills[3] = {{0.7f, 0.85f, 1, 1}, {1, 0.75f, 0.88f, 1}, {0.75f, 1, 0.8f, 1}};
    // Points into the local Parts, so the loop fills the three lists directly. Row 1, column 1
    // gives 1 * 3 + 1, so Slot4 is the centre panel.
    std::vector<ConversationPicker3Slot*>* rowLists[3] = {&parts.topSlots, &parts.middleSlots, &parts.bottomSlots};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            rowLists[r]->push_back(
                BuildSlot(picker, "Slot" + std::to_string(r * 3 + c), {columns[c], rows[r]}, tuning, fills[r]));
    // The chains take the heights of the first and last row; the middle row gets none because it
    // opens without payment.
    parts.topChainImage = BuildChain(picker, "TopChain", rows[0]);
    parts.bottomChainImage = BuildChain(picker, "BottomChain", rows[2]);
    parts.lightsLeftParent = BuildLamps(machine, "LightsLeft", -515);
    parts.lightsRightParent = BuildLamps(machine, "LightsRight", 515);

    // Both paid rows are hints: named so, a player who wants no help knows to leave them. They come
    // in right of the machine where the lever stood, clear of the client's trait panel at the left edge.
    UICheatButton* top = HintButton(machine, "TopRowHintButton", {665, rows[0]}, {200, 120}, Model::GameText::GetString("#picker3OpenTopRow"));
    game->SetCheatButton(top);
    // Positions are relative to the machine. A button 200 wide centred at 665 starts at 565,
    // exactly where the 1130 wide edge ends.
    parts.unlockBottomCheatButton = HintButton(machine, "BottomRowHintButton", {665, rows[2]}, {200, 120},
                                               Model::GameText::GetString("#picker3OpenBottomRow"));
    // The pad's focus goes to the free row's first topic once it opens.
    parts.middleSlots.front()->GetParts().button->GetGameObject()->AddComponent<UISelectableCandidate>();

    // A child of the root, not of the machine, so the position is in the root's space: level with
    // the machine's centre and 760 to its right.
    parts.lever = ConversationPicker2Lever::Build(root, {640, -90}, tuning.lever);
    // And to the lever's prompt while the lever waits for its pull. Pressed, the prompt pulls the lever
    // as a tap on the handle does, so the keys and a pad's focus reach the lever too.
    if (UIButton* prompt = parts.lever->GetParts().gamepadPromptButton) {
        prompt->GetGameObject()->AddComponent<UISelectableCandidate>();
        // The click handler stays with the prompt, so it keeps object references and looks both
        // objects up again on a press instead of trusting raw pointers.
        Engine::ObjectRef<ConversationPicker2Lever> lever(parts.lever);
        Engine::ObjectRef<UIButton> shown(prompt);
        prompt->AssignOnClick([lever, shown] {
            ConversationPicker2Lever* live = lever.Get();
            if (!live || !live->Interactable()) return;
            // The prompt goes away just for a press that passed the check above; a press while the
            // lever is not interactable leaves it on screen.
            if (UIButton* button = shown.Get()) button->GetGameObject()->SetActive(false);
            live->PlayAnimation();
        });
    }
    parts.belvyMessageTitle = Title(root, "BelvyMessageTitle", {0, -30});
    parts.belvyMessageMultilineTitle = MultilineTitle(root, "BelvyMessageMultilineTitle", {0, -30});

    // Has to follow the last assignment to parts, since the game takes a copy.
    game->SetParts(parts);
    game->SetTuning(tuning);
    return game;
}

} // namespace QOVA

// The path matches the default argument of ConversationPicker3Tuning::Load. If the tuning file
// moves, both have to change.
QOVA_MINI_GAME(ConversationPicker3MiniGameSubScene, ConversationPicker3Tuning, "tuning/ConversationPicker3MiniGame.json")
