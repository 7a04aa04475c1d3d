/*
 * Builds a playable layout for the dessert trolley game out of plain panels, discs and labels, and
 * runs it alone with made-up characters. BuildGame creates the widgets, gathers them in one parts
 * struct and hands that, the dessert factory, the cheat button and the tuning to the game. Awake
 * finds the game in the tree, CreateTestData makes the people, and SceneLoaded passes them to
 * Setup and starts the show. The characters travel between those last two steps in members, so the
 * data has to be created before the scene is loaded.
 */
#include "minigames/choice/DessertTrolleyMiniGameSubScene.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/ShapePainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/choice/DessertTrolleyMiniGame.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/kit/MemoryGameKit.h"
#include "model/characters/generation/WaiterCharacterCreator.h"
#include "model/state/GameState.h"
#include "ui/BelvyMessageSpeechClickthrough.h"
#include "ui/UIButton.h"
#include "ui/UIWidgetTemplates.h"
#include "model/text/GameText.h"

namespace QOVA {

using Engine::GameObject;
namespace Kit = MemoryGameKit;

namespace {
Engine::UI::Image* TrolleyDisc(GameObject* parent, const std::string& name, Platform::Vector2 position,
                               Platform::Vector2 size, Platform::Color colour) {
    Engine::UI::Image* image = Kit::Panel(parent, name, position, size, colour);
    // A white circle of radius 31 centred in 64 x 64 leaves a margin of one pixel, and white lets
    // the image's own colour tint it. Every disc uses the same registered name, so the drawing
    // must not depend on a call's arguments; size and colour belong on the image.
    image->sprite = Engine::ShapePainter::Registered("TrolleyDisc", 64, 64, {}, [](Engine::ShapePainter& p) {
        p.Circle(32, 32, 31, {1, 1, 1, 1});
    });
    // Discs also lie on top of buttons, where they must not catch the click meant for the button.
    image->raycastTarget = false;
    return image;
}
} // namespace

DessertTrolleyDessert* DessertTrolleyMiniGameSubScene::BuildDessert(GameObject* trolley) {
    GameObject* root = Kit::Rect(trolley, "DessertSlot", {0, 0}, {180, 180})->GetGameObject();
    // Plate and dessert overlap so that the dessert seems to stand on it: the plate's top edge is
    // at -70 + 25 = -45 and the dessert's bottom edge at -10 - 65 = -75, which is 30 units lower.
    TrolleyDisc(root, "Plate", {0, -70}, {200, 50}, {0.96f, 0.96f, 0.96f, 1});
    TrolleyDisc(root, "Dessert", {0, -10}, {150, 130}, {1, 1, 1, 1});
    return root->AddComponent<DessertTrolleyDessert>();
}

DessertTrolleyMiniGame* DessertTrolleyMiniGameSubScene::BuildGame(GameObject* canvasObject) {
    GameObject* root = Kit::Rect(canvasObject, "DessertTrolleyMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    // The object stays inactive when BuildGame returns, so Awake has to include inactive objects
    // in its search.
    root->SetActive(false);
    auto* game = root->AddComponent<DessertTrolleyMiniGame>();
    DessertTrolleyMiniGame::Parts parts;

    // The trolley rolls along the middle of the screen; its stretchable top sits between two ends.
    parts.trolley = Kit::Rect(root, "Trolley", {0, -170}, {10, 10});
    GameObject* trolley = parts.trolley->GetGameObject();
    parts.trolleyMiddle = Engine::UI::RectTransform::Of(
        Kit::Panel(trolley, "TrolleyMiddle", {0, 140}, {100, 40}, {0.55f, 0.35f, 0.2f, 1})->GetGameObject());
    Kit::Panel(trolley, "TrolleyShelf", {0, 20}, {10, 10}, {0, 0, 0, 0});
    parts.trolleyLeft = Engine::UI::RectTransform::Of(
        Kit::Panel(trolley, "TrolleyLeft", {0, 60}, {40, 200}, {0.4f, 0.25f, 0.15f, 1})->GetGameObject());
    parts.trolleyRight = Engine::UI::RectTransform::Of(
        Kit::Panel(trolley, "TrolleyRight", {0, 60}, {40, 200}, {0.4f, 0.25f, 0.15f, 1})->GetGameObject());
    // The waiter pushing it: a drawn stand-in.
    parts.waiter = Kit::Rect(trolley, "Waiter", {0, 120}, {200, 420});
    // The waiter is a child of the trolley, so moving the trolley carries him along.
    GameObject* waiter = parts.waiter->GetGameObject();
    Kit::Panel(waiter, "Body", {0, -40}, {170, 300}, {0.1f, 0.1f, 0.12f, 1})->raycastTarget = false;
    Kit::Panel(waiter, "Shirt", {0, 0}, {60, 220}, {0.97f, 0.97f, 0.97f, 1})->raycastTarget = false;
    TrolleyDisc(waiter, "Head", {0, 170}, {130, 140}, {0.93f, 0.76f, 0.62f, 1});

    parts.dessertNameText = Kit::Text(root, "DessertName", {0, 250}, {1200, 130}, 90, {1, 0.9f, 0.4f, 1}, true);
    parts.dessertNameText->outlineWidth = 4;
    parts.dessertNameText->outlineColor = {0.35f, 0.1f, 0.2f, 1};
    parts.dessertNameText->GetGameObject()->SetActive(false);

    // The choice: up to ten desserts in two rows, then the confirm button.
    GameObject* buttons = Kit::Rect(root, "Buttons", {0, -250}, {1800, 420})->GetGameObject();
    parts.buttonsContainer = buttons;
    for (int i = 0; i < 10; ++i) {
        // Five columns 360 apart in two rows 170 apart. For i = 7 the column is 2, so x = 0, and
        // the row is the second, so y = -90. Buttons of 330 x 140 keep a gap of 30 both ways.
        const float x = -720.0f + 360.0f * static_cast<float>(i % 5);
        const float y = i < 5 ? 80.0f : -90.0f;
        UIButton* button = Kit::Button(buttons, "Choice" + std::to_string(i + 1), {x, y}, {330, 140},
                                       {0.99f, 0.95f, 0.88f, 1}, {0.45f, 0.25f, 0.3f, 1}, 30);
        // Relies on Kit::Button making the face as the button's first child.
        GameObject* face = button->GetGameObject()->GetTransform().GetChild(0)->GetGameObject();
        TrolleyDisc(face, "Dessert", {-115, 0}, {80, 80}, {1, 1, 1, 1});
        auto* label = Engine::UI::RectTransform::Of(button->Label()->GetGameObject());
        // The label makes room for the disc. The disc spans -115 - 40 = -155 to -75, and a label
        // 230 wide centred on 40 spans -75 to 155, so the two meet without overlapping.
        label->SetAnchoredPosition({40, 0});
        label->SetSizeDelta({230, 130});
        parts.buttons.push_back(button);
    }
    parts.confirmButton = Kit::Button(root, "Confirm", {0, -450}, {320, 90}, {0.45f, 0.85f, 0.5f, 1},
                                      {0.1f, 0.4f, 0.15f, 1}, 40);
    parts.confirmButton->Label()->SetText(Model::GameText::GetString("#trolleyOrder"));
    // The bare pointer is enough here because the button is a descendant of the object that
    // carries the game.
    parts.confirmButton->AssignOnClick([game] { game->OnChoiceConfirmed(); });

    Engine::UI::Image* pointer = Kit::Panel(root, "TutorialPointer", {0, 0}, {120, 60}, {1, 0.4f, 0.7f, 1});
    pointer->raycastTarget = false;
    Kit::Text(pointer->GetGameObject(), "PointerLabel", {0, 0}, {120, 60}, 30, {1, 1, 1, 1}, true)->SetText(Model::GameText::GetString("#trolleyPointer"));
    parts.tutorialPointer = Engine::UI::RectTransform::Of(pointer->GetGameObject());
    parts.belvyMessage = Kit::Title(root, {0, -110});
    GameObject* speechObject = Kit::Rect(root, "BelvySpeech", {0, 0}, {1920, 1080})->GetGameObject();
    parts.belvySpeechClickthrough = UIWidgetTemplates::BuildBelvyMessageSpeechClickthrough(*speechObject);

    game->SetParts(parts);
    game->SetDessertTemplate(&DessertTrolleyMiniGameSubScene::BuildDessert);
    game->SetCheatButton(Kit::CheatButton(root, {760, -450}));
    game->SetTuning(DessertTrolleyTuning::Load());
    return game;
}

void DessertTrolleyMiniGameSubScene::Awake() { _game = GetComponentInChildren<DessertTrolleyMiniGame>(true); }

void DessertTrolleyMiniGameSubScene::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    // Without a state both characters stay null, and SceneLoaded passes them on like that.
    if (!state) return;
    state->SetClient(Kit::MakeRandomCharacter());
    _candidateCharacter = Kit::MakeRandomCharacter();
    state->SetCandidate(_candidateCharacter);
    state->StartDate(_testVenue);
    _waiterCharacter = Model::Character::Create(state->GenerateID());
    Model::WaiterCharacterCreator::SetupWaiter(*_waiterCharacter, _testVenue);
}

void DessertTrolleyMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    DessertTrolleyMiniGame* game = _game.Get();
    if (!game) return;
    game->OnSceneLoaded();
    DessertTrolleyMiniGameParams params;
    params.Difficulty = Model::Difficulty::Easy;
    params.Waiter = _waiterCharacter;
    params.Candidate = _candidateCharacter;
    params.Venue = Model::DateVenue::British;
    game->Setup(params);
    // The callback is stored in the game itself, so it holds a reference that can be tested rather
    // than a bare pointer.
    Engine::ObjectRef<DessertTrolleyMiniGame> ref(game);
    game->OnTrolleyComplete = [ref] {
        if (ref) ref->ShowChoiceButtons();
    };
    game->Show(false);
}

void DessertTrolleyMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    MiniGameStandAlone::BuildOnRestaurantCanvas<DessertTrolleyMiniGameSubScene>(scene);
}

} // namespace QOVA

// The address repeats the default of DessertTrolleyTuning::Load, which BuildGame relies on.
// Changing one alone would leave the registration and the game naming different files.
QOVA_MINI_GAME(DessertTrolleyMiniGameSubScene, DessertTrolleyTuning, "tuning/DessertTrolleyMiniGame.json")
