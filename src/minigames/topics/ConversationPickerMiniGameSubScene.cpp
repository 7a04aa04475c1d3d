/*
 * Builds the picker's widgets in code and runs the picker as a scene of its own. BuildGame lays
 * out the machine, three reels, payline bars, lever and title, collects them in Parts and returns
 * an inactive game with its tuning loaded. Each reel gets BuildEntry as its factory, so the
 * entries themselves are made later, when the wheel is set up with topics. At run time Awake looks
 * up the game among the children, and SceneLoaded then hands it to the stand-alone setup.
 */
#include "minigames/topics/ConversationPickerMiniGameSubScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/topics/ConversationPickerLever.h"
#include "minigames/topics/ConversationPickerMiniGame.h"
#include "minigames/topics/ConversationPickerWheel.h"
#include "minigames/topics/TopicsPlaceholderUi.h"
#include "minigames/topics/UIConversationPickerItem.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIImage.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using namespace MiniGameUi;
using namespace TopicsUi;
constexpr float EntryHeight = 120;
constexpr float EntryWidth = 270; // room for a topic's name at a legible size
constexpr float IconSize = 84;
constexpr float IconX = -80;
// The name takes the room between the icon's right edge and the button's, with a gap on each side.
constexpr float LabelGap = 8;
// Measured from the entry's centre: -80 + 42 + 8 = -30, just right of the icon.
constexpr float LabelLeft = IconX + IconSize / 2 + LabelGap;
// The button is 12 narrower than the entry, so its right edge is at 129 and the name ends at 121.
// That leaves the label 151 wide, centred at 45.5.
constexpr float LabelRight = (EntryWidth - 12) / 2 - LabelGap;

// Matches the wheel's ItemFactory: it makes one blank entry under the container, and the wheel
// then names it, places it and gives it its topic.
UIConversationPickerItem* BuildEntry(GameObject* container) {
    Engine::UI::RectTransform* rect = Rect(container, "Item", {0, 0}, {EntryWidth, EntryHeight});
    GameObject* root = rect->GetGameObject();
    Panel(root, "Backing", {0, 0}, {EntryWidth, EntryHeight}, {1, 0.97f, 0.88f, 1})->raycastTarget = false;
    auto* item = root->AddComponent<UIConversationPickerItem>();
    UIConversationPickerItem::Parts parts;
    parts.rectTransform = rect;
    // The button lies under the icon and the name, so both stay readable on it.
    UIButton* button = Button(root, "Button", {0, 0}, {EntryWidth - 12, EntryHeight - 12}, {1, 0.7f, 0.85f, 1},
                              {0.45f, 0.1f, 0.3f, 1}, "", 30);
    parts.nonButtonButtonRT = Rect(root, "NonButton", {0, 0}, {EntryWidth, EntryHeight});
    parts.button = button;
    parts.buttonParentRT = Rect(button->GetGameObject(), "ButtonParent", {0, 0}, {EntryWidth, EntryHeight});
    button->Label()->SetText("");
    parts.icon = Icon(parts.nonButtonButtonRT->GetGameObject(), "Icon", {IconX, 0}, {IconSize, IconSize});
    parts.label = BoldText(root, "Label", {(LabelLeft + LabelRight) / 2, 0}, {LabelRight - LabelLeft, EntryHeight - 10},
                           30, {0.1f, 0.08f, 0.14f, 1});
    // Long names wrap and shrink from size 30 down to 18 to fit the narrow label.
    parts.label->wordWrapping = true;
    parts.label->autoSize = true;
    parts.label->fontSizeMin = 18;
    parts.label->fontSizeMax = 30;
    // The pick button starts hidden; entries become pickable only when the choice opens.
    button->GetGameObject()->SetActive(false);
    item->SetParts(parts);
    return item;
}

// Builds one reel at offset x in the machine. A reel is 290 wide, so offsets of -310, 0 and 310
// leave gaps of 20 between them.
ConversationPickerWheel* BuildReel(GameObject* parent, GameObject* arrowsParent, const std::string& name, float x) {
    GameObject* root = Rect(parent, name, {x, 0}, {EntryWidth + 20, 460})->GetGameObject();
    Panel(root, "Frame", {0, 0}, {EntryWidth + 20, 460}, {0.25f, 0.1f, 0.2f, 1})->raycastTarget = false;
    GameObject* viewport = Rect(root, "Viewport", {0, 0}, {EntryWidth, 440})->GetGameObject();
    // Clips the strip to a height of 440. At the default slot distance of 140 the payline entry
    // and one neighbour on each side show in full, while an entry two slots away begins at 220,
    // right at the edge. With five topics an entry therefore goes round out of sight.
    viewport->AddComponent<Engine::UI::RectMask>();
    Engine::UI::RectTransform* container = Rect(viewport, "Items", {0, 0}, {EntryWidth, 440});
    auto* wheel = root->AddComponent<ConversationPickerWheel>();
    ConversationPickerWheel::Parts parts;
    parts.conversationPickerItemContainer = container;
    parts.itemTemplate = BuildEntry;
    // Must equal the height BuildEntry uses, as the wheel derives its slot distance from it: 120
    // plus the default padding of 20 gives 140. The payline bars at 70 and -70 lie half that
    // distance from the centre and don't follow a changed padding.
    parts.templateHeight = EntryHeight;
    // The arrows are created under the reel, then moved to this parent when the wheel first sets
    // their visibility.
    parts.arrowsParent = arrowsParent;
    parts.upArrowButton = HintButton(root, "UpArrow", {0, 290}, {150, 90}, "\xE2\x96\xB2");
    parts.downArrowButton = HintButton(root, "DownArrow", {0, -290}, {150, 90}, "\xE2\x96\xBC");
    wheel->SetParts(parts);
    return wheel;
}
} // namespace

ConversationPickerMiniGame* ConversationPickerMiniGameSubScene::BuildGame(GameObject* canvasObject) {
    GameObject* root = Rect(canvasObject, "ConversationPickerMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    // Switched off before the game component is added, so it isn't active while its parts are
    // still missing. It is returned inactive, and activating it is left to the caller.
    root->SetActive(false);
    auto* game = root->AddComponent<ConversationPickerMiniGame>();
    ConversationPickerMiniGame::Parts parts;

    Panel(root, "MachineEdge", {-160, -70}, {1010, 800}, {0.85f, 0.65f, 0.15f, 1})->raycastTarget = false;
    GameObject* machine = Panel(root, "Machine", {-160, -70}, {980, 770}, {0.15f, 0.45f, 0.45f, 1})->GetGameObject();
    machine->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    parts.leftWheel = BuildReel(machine, root, "LeftWheel", -310);
    parts.middleWheel = BuildReel(machine, root, "MiddleWheel", 0);
    parts.rightWheel = BuildReel(machine, root, "RightWheel", 310);
    // The payline: two bars either side of the middle entry.
    for (float y : {70.0f, -70.0f})
        Panel(machine, y > 0 ? "PaylineTop" : "PaylineBottom", {0, y}, {940, 8}, {1, 0.3f, 0.4f, 1})->raycastTarget =
            false;

    GameObject* leverRoot = Rect(root, "Lever", {620, -60}, {200, 520})->GetGameObject();
    Panel(leverRoot, "Slot", {0, -20}, {44, 420}, {0.2f, 0.12f, 0.18f, 1})->raycastTarget = false;
    Engine::UI::Image* knob = Panel(leverRoot, "Handle", {0, 150}, {120, 120}, {0.9f, 0.15f, 0.25f, 1});
    knob->sprite = CircleSprite();
    BoldText(knob->GetGameObject(), "Caption", {0, 0}, {110, 50}, 26, {1, 1, 1, 1})->SetText(Model::GameText::GetString("#leverPull"));
    auto* lever = leverRoot->AddComponent<ConversationPickerLever>();
    lever->SetHandle(knob->GetGameObject()->GetComponent<Engine::UI::RectTransform>());
    // The scene's wiring of the lever to the spin.
    Engine::ObjectRef<ConversationPickerMiniGame> ref(game);
    // The listener holds an object reference rather than the raw pointer, so a pull after the game
    // is gone does nothing.
    lever->OnLeverPulled.AddListener([ref] {
        if (auto* live = ref.Get()) live->Spin();
    });
    parts.lever = lever;
    parts.belvyMessageTitle = Title(root, "BelvyMessageTitle", {0, -30});
    game->SetParts(parts);
    game->SetTuning(ConversationPickerTuning::Load());
    return game;
}

// Has to run before SceneLoaded, which uses the reference found here. The search passes true
// because BuildGame leaves the game's object inactive.
void ConversationPickerMiniGameSubScene::Awake() {
    _miniGame = GetComponentInChildren<ConversationPickerMiniGame>(true);
}

void ConversationPickerMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    MiniGameStandAlone::SetUpEasy(_miniGame.Get(), false);
}

void ConversationPickerMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    MiniGameStandAlone::BuildOnRestaurantCanvas<ConversationPickerMiniGameSubScene>(scene);
}

} // namespace QOVA

// Names the same path as the default address of ConversationPickerTuning::Load, which BuildGame
// relies on; change both together.
QOVA_MINI_GAME(ConversationPickerMiniGameSubScene, ConversationPickerTuning, "tuning/ConversationPickerMiniGame.json")
