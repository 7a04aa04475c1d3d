/*
 * Builds the taxi game's objects in code and can play the game alone in a scene. BuildScene makes
 * the root, the main camera and a waiter, has BuildGame hang the game below that root, and
 * switches the root on at the end. Awake then looks up the game, CreateTestData gives the waiter a
 * character, and SceneLoaded passes that waiter to Setup before calling Show. BuildGame also works
 * without the scene, under another parent or none, and returns the game with its parts and tuning
 * already set.
 */
#include "minigames/timing/RingTaxiMiniGameSubScene.h"

#include "characters/SceneCharacterBuilder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/timing/RingTaxiMiniGame.h"
#include "minigames/timing/TimingGameLayout.h"
#include "model/characters/Character.h"
#include "model/characters/generation/WaiterCharacterCreator.h"
#include "model/dates/DateVenue.h"
#include "model/state/GameState.h"
#include "ui/UIButton.h"
#include "ui/UISpeechBubble.h"
#include "ui/UIWidgetTemplates.h"
#include "model/text/GameText.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Layout = TimingGameLayout;

} // namespace

RingTaxiMiniGame* RingTaxiMiniGameSubScene::BuildGame(GameObject* parent, Engine::Camera* mainCamera) {
    GameObject* root = GameObject::Create("RingTaxiMiniGame", parent ? &parent->GetTransform() : nullptr);
    // Nothing below switches this root on again, so the game is returned hidden.
    root->SetActive(false);
    auto* game = root->AddComponent<RingTaxiMiniGame>();
    RingTaxiMiniGame::Parts parts;

    MiniGameStandAlone::OverlayCamera(root, "RingTaxiCamera", {0, 2.2f, -10}, 2.6f, mainCamera);

    // The restaurant's reception behind the waiter.
    Layout::Block(root, "Wall", {0, 2.4f, 0}, {12, 6}, {0.93f, 0.88f, 0.78f, 1}, -1000);
    Layout::Block(root, "Counter", {-1.6f, 0.2f, 0}, {3.2f, 1.2f}, {0.45f, 0.28f, 0.18f, 1}, 400);

    // The place carries the position and the waiter hangs below it. characterTransform points at
    // the place, so moving it moves the waiter while the waiter's own local position stays free.
    GameObject* waiterPlace = GameObject::Create("WaiterPlace", &root->GetTransform());
    waiterPlace->GetTransform().SetLocalPosition({-1.6f, 0, 0});
    parts.character = SceneCharacterBuilder::Create(&waiterPlace->GetTransform(), "Waiter",
                                                    SceneCharacter::CharacterType::Waiter);
    parts.characterTransform = &waiterPlace->GetTransform();

    GameObject* canvasObject = Layout::Canvas(root, "RingTaxiCanvas");

    GameObject* bubbleObject = MiniGameUi::Rect(canvasObject, "WaiterSpeech", {-420, 330}, {0, 0})->GetGameObject();
    parts.speechBubble = UIWidgetTemplates::BuildSpeechBubble(*bubbleObject);
    parts.speechBubble->autoMaxWidth = 900;

    // The phone: a dark handset with the number screen, the signal strip and twelve keys.
    Engine::UI::Image* phone = MiniGameUi::Panel(canvasObject, "Phone", {520, -20}, {560, 960},
                                                 {0.12f, 0.12f, 0.16f, 1});
    // The canvas group sits on the handset itself, which is the parent of the screen, the result
    // label and the keys.
    parts.phone = Engine::UI::RectTransform::Of(phone->GetGameObject());
    parts.phoneCanvasGroup = phone->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    GameObject* handset = phone->GetGameObject();
    GameObject* screen =
        MiniGameUi::Panel(handset, "Screen", {0, 320}, {500, 240}, {0.75f, 0.88f, 0.8f, 1})->GetGameObject();
    // Same position and size as the green fill added next, so this grey shows where the fill is
    // cut short.
    MiniGameUi::Panel(screen, "SignalBack", {-150, 80}, {150, 36}, {0.5f, 0.55f, 0.52f, 1});
    parts.signalImage = MiniGameUi::Panel(screen, "Signal", {-150, 80}, {150, 36}, {0.1f, 0.6f, 0.25f, 1});
    parts.signalImage->type = Engine::UI::ImageType::Filled;
    parts.signalImage->fillMethod = Engine::UI::FillMethod::Horizontal;
    // The strip is 150 wide around x = -150, so it runs from -225 to -75. Ticks at -175 and -125
    // cut it into three bars of 50, as many as there are attempts; they have the screen's colour
    // and look like gaps.
    for (float x : {-175.0f, -125.0f})
        MiniGameUi::Panel(screen, "SignalTick", {x, 80}, {5, 36}, {0.75f, 0.88f, 0.8f, 1});
    parts.phoneNumberLabel = MiniGameUi::Text(screen, "Number", {0, -20}, {480, 120}, 54, {0.05f, 0.1f, 0.08f, 1});
    parts.phoneNumberLabel->bold = true;
    parts.resultLabel = Layout::ResultLabel(handset, {0, 320}, {500, 150});

    const char* digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // The key handlers hold this reference and ask it for the game on each click, so a click that
    // comes after the game is gone does nothing.
    Engine::ObjectRef<RingTaxiMiniGame> gameRef(game);
    for (int i = 0; i < 9; ++i) {
        // The remainder gives the column and the whole division the row: "6" has i = 5, so column
        // 2 and row 1, at x = 160 and y = -50. The third row ends at y = -200, and the erase, 0
        // and call keys continue the 150 step at -350.
        const Platform::Vector2 place{-160.0f + 160.0f * (i % 3), 100.0f - 150.0f * (i / 3)};
        UIButton* key = MiniGameUi::Button(handset, std::string("Key") + digits[i], place, {136, 120},
                                           {0.92f, 0.92f, 0.95f, 1}, {0.35f, 0.35f, 0.4f, 1}, digits[i], 60);
        const std::string digit = digits[i];
        key->AssignOnClick([gameRef, digit] {
            if (RingTaxiMiniGame* live = gameRef.Get()) live->AppendNumber(digit);
        });
        if (i == 0) parts.oneButton = key;
    }
    UIButton* erase = MiniGameUi::Button(handset, "KeyErase", {-160, -350}, {136, 120}, {0.95f, 0.6f, 0.5f, 1},
                                         {0.5f, 0.15f, 0.1f, 1}, "<", 60);
    erase->AssignOnClick([gameRef] {
        if (RingTaxiMiniGame* live = gameRef.Get()) live->OnErasePressed();
    });
    UIButton* zero = MiniGameUi::Button(handset, "Key0", {0, -350}, {136, 120}, {0.92f, 0.92f, 0.95f, 1},
                                        {0.35f, 0.35f, 0.4f, 1}, "0", 60);
    zero->AssignOnClick([gameRef] {
        if (RingTaxiMiniGame* live = gameRef.Get()) live->AppendNumber("0");
    });
    UIButton* call = MiniGameUi::Button(handset, "KeyCall", {160, -350}, {136, 120}, {0.45f, 0.85f, 0.45f, 1},
                                        {0.1f, 0.4f, 0.1f, 1}, Model::GameText::GetString("#ringTaxiCall"), 40);
    call->AssignOnClick([gameRef] {
        if (RingTaxiMiniGame* live = gameRef.Get()) live->ConfirmNumber();
    });

    // Parts and tuning are handed over before OnSceneLoaded, so both are in place when that hook
    // runs.
    game->SetCheatButton(Layout::HintButton(canvasObject, {-420, -420}));
    game->SetParts(parts);
    game->SetTuning(RingTaxiTuning::Load());
    game->OnSceneLoaded();
    return game;
}

// The game's root is still inactive here, so the search has to take in inactive children.
void RingTaxiMiniGameSubScene::Awake() { _game = GetComponentInChildren<RingTaxiMiniGame>(true); }

void RingTaxiMiniGameSubScene::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    // Without a game state there is no ID to give out, and the waiter is left without a character.
    if (!state) return;
    _waiter = Model::Character::Create(state->GenerateID());
    state->TemporaryCharacters.push_back(_waiter);
    Model::WaiterCharacterCreator::SetupWaiter(*_waiter, Model::DateVenue::French);
    if (SceneCharacter* waiter = _waiterCharacter.Get()) waiter->Setup(_waiter);
}

void RingTaxiMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    RingTaxiMiniGame* game = _game.Get();
    if (!game) return;
    SceneCharacterMiniGameParams params;
    params.Difficulty = Model::Difficulty::Easy;
    // This is null when no waiter was set or the waiter no longer exists.
    params.SceneCharacter = _waiterCharacter.Get();
    game->Setup(params);
    game->Show(true);
}

void RingTaxiMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    GameObject* root = GameObject::Create(SceneName, scene);
    root->SetActive(false);
    Engine::Camera* main = MiniGameStandAlone::MainCamera(root, {0, 2.2f, -10});
    // The stand-in for the restaurant's waiter, hidden while the game runs.
    SceneCharacter* waiter = SceneCharacterBuilder::Create(&root->GetTransform(), "RestaurantWaiter",
                                                           SceneCharacter::CharacterType::Waiter);
    waiter->GetTransform().SetLocalPosition({-1.6f, 0, 0});
    BuildGame(root, main);
    root->AddComponent<RingTaxiMiniGameSubScene>()->SetWaiterCharacter(waiter);
    // Switched on last, when the game is already a child that Awake can find and the waiter has
    // been set.
    root->SetActive(true);
}

} // namespace QOVA

// The address repeats the default of RingTaxiTuning::Load, so the two must change together.
QOVA_MINI_GAME(RingTaxiMiniGameSubScene, RingTaxiTuning, "tuning/RingTaxiMiniGame.json")
