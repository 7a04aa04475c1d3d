/*
 * Builds the perfume game's object tree in code and lets it run alone with a test client.
 * BuildGame gathers the pieces the game works with in a Parts struct and hands them over before
 * telling the game the scene has loaded. BuildScene wraps that tree, a main camera and this
 * component in a root that stays inactive until it is complete. After that, Awake finds the game,
 * and SceneLoaded sets it up and shows it with the client from the game state or CreateTestData.
 */
#include "minigames/timing/PerfumeMiniGameSubScene.h"

#include "characters/CharacterIdling.h"
#include "characters/SceneCharacterBuilder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameCameraProvider.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/BackdropPanel.h"
#include "minigames/timing/PerfumeMiniGame.h"
#include "minigames/timing/TimingGameLayout.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Layout = TimingGameLayout;

// A wall, a dado rail and a floor in the difficulty's colours.
GameObject* Background(GameObject* parent, const std::string& name, Platform::Color wall, Platform::Color floor) {
    GameObject* root = GameObject::Create(name, &parent->GetTransform());
    Layout::Block(root, name + "Wall", {0, 2.4f, 0}, {12, 6}, wall, -1000);
    // Order -999 against the wall's -1000 draws the floor over the wall wherever the two meet, and
    // both stay far below the bottle's 500.
    Layout::Block(root, name + "Floor", {0, -0.4f, 0}, {12, 1.4f}, floor, -999);
    return root;
}
} // namespace

PerfumeMiniGame* PerfumeMiniGameSubScene::BuildGame(GameObject* parent, Engine::Camera* mainCamera) {
    GameObject* root = GameObject::Create("PerfumeMiniGame", parent ? &parent->GetTransform() : nullptr);
    // The root is off while its parts are attached, and this function does not switch it on again
    // itself, so the caller gets a game that still has to be shown.
    root->SetActive(false);
    auto* game = root->AddComponent<PerfumeMiniGame>();
    PerfumeMiniGame::Parts parts;

    parts.cameraProvider = MiniGameStandAlone::OverlayCamera(root, "PerfumeCamera", {0, 2.2f, -10}, 2.6f, mainCamera);

    parts.easyBackground = Background(root, "EasyBackground", {0.96f, 0.85f, 0.88f, 1}, {0.55f, 0.35f, 0.3f, 1});
    parts.mediumBackground = Background(root, "MediumBackground", {0.85f, 0.88f, 0.98f, 1}, {0.3f, 0.32f, 0.45f, 1});
    parts.hardBackground = Background(root, "HardBackground", {0.92f, 0.8f, 0.6f, 1}, {0.35f, 0.2f, 0.15f, 1});

    parts.sceneCharacter = SceneCharacterBuilder::Create(&root->GetTransform(), "Client");
    parts.sceneCharacter->GetTransform().SetLocalPosition({-1.3f, 0, 0});

    // The bottle: a pink body under a gold cap, the nozzle spraying to the left.
    GameObject* bottle = GameObject::Create("SprayBottle", &root->GetTransform());
    Layout::Block(bottle, "Body", {0, -0.2f, 0}, {0.42f, 0.55f}, {0.95f, 0.45f, 0.7f, 0.95f}, 500);
    Layout::Block(bottle, "Cap", {0, 0.14f, 0}, {0.2f, 0.16f}, {0.85f, 0.7f, 0.2f, 1}, 501);
    GameObject* nozzle = GameObject::Create("Spray", &bottle->GetTransform());
    nozzle->GetTransform().SetLocalPosition({-0.1f, 0.14f, 0});
    nozzle->GetTransform().SetLocalRotation(90);
    auto* spray = nozzle->AddComponent<Engine::ParticleSystem>();
    // The nozzle stays quiet until it is told to play. At 70 particles a second living 0.7 seconds
    // each, a steady spray holds about 49 at once, and the end colour's alpha of 0 fades them out
    // instead of cutting them off.
    spray->playOnAwake = false;
    spray->emissionRate = 70;
    spray->startLifetime = 0.7f;
    spray->startSpeedMin = 1.6f;
    spray->startSpeedMax = 2.6f;
    spray->startSizeMin = 0.06f;
    spray->startSizeMax = 0.16f;
    spray->spreadDegrees = 28;
    spray->startColor = {1, 0.75f, 0.9f, 0.9f};
    spray->endColor = {0.9f, 0.8f, 1, 0};
    spray->SetSortingOrder(502);
    parts.sprayBottle = bottle;
    parts.sprayPS = spray;

    GameObject* canvasObject = Layout::Canvas(root, "PerfumeCanvas");

    // The spray area around the client's neck and shoulders, its caption under the hostess's banner.
    Engine::UI::Image* area = MiniGameUi::SeeThroughPanel(canvasObject, "SprayArea", {-130, 0}, {760, 560},
                                                          {1, 1, 1, 0.18f});
    // The panel only marks the area. Ignoring raycasts keeps it from taking the pointer away from
    // what lies behind it; the game receives its rectangle as backingRect.
    area->raycastTarget = false;
    parts.backingRect = Engine::UI::RectTransform::Of(area->GetGameObject());
    MiniGameUi::Text(area->GetGameObject(), "SprayAreaCaption", {0, 240}, {740, 60}, 34, {0.35f, 0.1f, 0.3f, 1})
        ->SetText(Model::GameText::GetString("#perfumeGame09"));

    // The target, large, in a card at the top right, below the banner.
    GameObject* card = MiniGameUi::SeeThroughPanel(canvasObject, "TargetCard", {690, 130}, {420, 300},
                                                   {0.3f, 0.12f, 0.3f, 0.92f})
                           ->GetGameObject();
    MiniGameUi::Text(card, "TargetCaption", {0, 95}, {400, 80}, 36, {1, 0.9f, 0.95f, 1})
        ->SetText(Model::GameText::GetString("#perfumeGame07"));
    parts.sprayTargetLabel = MiniGameUi::Text(card, "SprayTarget", {0, -30}, {400, 160}, 130, {1, 0.85f, 0.3f, 1});
    parts.sprayTargetLabel->bold = true;

    parts.finalSprayTimeLabel = MiniGameUi::Text(canvasObject, "FinalSprayTime", {-130, -300}, {1100, 110}, 64,
                                                 {1, 1, 1, 1});
    parts.finalSprayTimeLabel->bold = true;
    parts.finalSprayTimeLabel->outlineWidth = 3;
    parts.finalSprayTimeLabel->outlineColor = {0.2f, 0.05f, 0.2f, 1};

    parts.finishButton = MiniGameUi::Button(canvasObject, "FinishButton", {690, -330}, {360, 130},
                                            {0.55f, 0.9f, 0.6f, 1}, {0.1f, 0.4f, 0.15f, 1},
                                            Model::GameText::GetString("#perfumeGame10"), 52);
    // The callback holds a reference that can go empty rather than a raw pointer, so a click after
    // the game is destroyed does nothing.
    Engine::ObjectRef<PerfumeMiniGame> gameRef(game);
    parts.finishButton->AssignOnClick([gameRef] {
        if (PerfumeMiniGame* live = gameRef.Get()) live->FinishClicked();
    });
    game->SetCheatButton(Layout::HintButton(canvasObject, {690, -120}));
    parts.resultLabel = Layout::ResultLabel(canvasObject, {-130, 0});
    parts.belvyMessageTitle = Layout::Title(canvasObject, {0, 420});

    // Parts and tuning go in first so that both are in place when OnSceneLoaded runs.
    game->SetParts(parts);
    game->SetTuning(PerfumeTuning::Load());
    game->OnSceneLoaded();
    return game;
}

// The argument includes inactive children, which matters because BuildGame creates the game's root
// switched off.
void PerfumeMiniGameSubScene::Awake() { _game = GetComponentInChildren<PerfumeMiniGame>(true); }

// Adds a random client only when a game state exists and has none yet, so a client already chosen
// is kept. The new character is held both in _client and in the state.
void PerfumeMiniGameSubScene::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    if (!state || state->Client()) return;
    _client = Model::Character::Create(state->GenerateID());
    Model::CharacterCreator::SetupRandomCharacter(*_client, false);
    state->SetClient(_client);
}

// A present game state decides the client, even when it has none; _client is read only when there
// is no state. Setup must come before Show, and the difficulty played here is fixed at Easy.
void PerfumeMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    PerfumeMiniGame* game = _game.Get();
    if (!game) return;
    const auto& state = Model::GameState::Current();
    CharacterMiniGameParams params;
    params.Difficulty = Model::Difficulty::Easy;
    params.Character = state ? state->Client() : _client;
    game->Setup(params);
    game->Show(false);
}

void PerfumeMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    GameObject* root = GameObject::Create(SceneName, scene);
    root->SetActive(false);
    Engine::Camera* main = MiniGameStandAlone::MainCamera(root, {0, 2.2f, -10});
    // The game stands where the date's host puts it, clear of the restaurant.
    GameObject* place = GameObject::Create("MiniGamePlace", &root->GetTransform());
    // The game must be in place before the component is added and the root switched on, since
    // Awake looks for it just once among the children.
    BuildGame(place, main);
    root->AddComponent<PerfumeMiniGameSubScene>();
    root->SetActive(true);
}

} // namespace QOVA

// The path repeats the default address of PerfumeTuning::Load, so the two have to change together.
QOVA_MINI_GAME(PerfumeMiniGameSubScene, PerfumeTuning, "tuning/PerfumeMiniGame.json")
