/*
 * Builds the selfie game's whole scene in code and runs it on its own. BuildScene sets up a main
 * camera, a restaurant at the origin and, well off to the side, the game from BuildGame. Once the
 * root is activated, Awake looks up the game, CreateTestData makes the random pair, and
 * SceneLoaded hands that pair to the game and shows it. The two builders are static and accept a
 * null parent, so they do not depend on a subscene instance. Restaurant and game are tied together
 * by RenderCameraPosition, which sends the phone's camera back to the origin.
 */
#include "minigames/timing/TakeSelfieMiniGameSubScene.h"

#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "core/helpers/AspectRatioRenderTextureCamera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/OpaqueRawImage.h"
#include "minigames/timing/TakeSelfieMiniGame.h"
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

// Makes the screen copy of a posing character. The rect is just an anchor at the feet. Both
// callers pass y -420 while the screen ends at -315, so the lowest 105 units fall outside the
// RectMask and the people appear cut off at the picture's lower edge.
UICharacter* Mirror(GameObject* parent, const std::string& name, Platform::Vector2 feet) {
    GameObject* object = MiniGameUi::Rect(parent, name, feet, {10, 10})->GetGameObject();
    object->GetTransform().SetLocalScale({1.8f, 1.8f, 1});
    auto* mirror = object->AddComponent<UICharacter>();
    mirror->BuildImagePool(96);
    mirror->positionScale = 100;
    return mirror;
}
} // namespace

void TakeSelfieMiniGameSubScene::BuildRestaurant(GameObject* parent) {
    GameObject* root = GameObject::Create("Restaurant", parent ? &parent->GetTransform() : nullptr);
    // The sorting orders rise from -1000 to -996, so the wall is drawn first and the tables last.
    // Window and painting can share -998 because they do not overlap: one spans x -3.3 to -1.5,
    // the other 1.6 to 3.2.
    Layout::Block(root, "Wall", {0, 0.6f, 0}, {14, 6}, {0.55f, 0.25f, 0.3f, 1}, -1000);
    Layout::Block(root, "Panelling", {0, -1.7f, 0}, {14, 1.6f}, {0.35f, 0.18f, 0.15f, 1}, -999);
    Layout::Block(root, "Window", {-2.4f, 1.2f, 0}, {1.8f, 2.0f}, {0.6f, 0.8f, 0.95f, 1}, -998);
    Layout::Block(root, "Painting", {2.4f, 1.3f, 0}, {1.6f, 1.1f}, {0.95f, 0.8f, 0.3f, 1}, -998);
    Layout::Block(root, "Lamp", {0, 2.6f, 0}, {0.5f, 0.5f}, {1, 0.95f, 0.7f, 1}, -997);
    Layout::Block(root, "TableLeft", {-3.3f, -1.4f, 0}, {2.0f, 0.4f}, {0.9f, 0.9f, 0.85f, 1}, -996);
    Layout::Block(root, "TableRight", {3.3f, -1.4f, 0}, {2.0f, 0.4f}, {0.9f, 0.9f, 0.85f, 1}, -996);
}

TakeSelfieMiniGame* TakeSelfieMiniGameSubScene::BuildGame(GameObject* parent) {
    GameObject* root = GameObject::Create("TakeSelfieMiniGame", parent ? &parent->GetTransform() : nullptr);
    // The root stays inactive while its parts are added and is still inactive when this method
    // returns. Activating the outer scene root does not change that flag.
    root->SetActive(false);
    auto* game = root->AddComponent<TakeSelfieMiniGame>();
    TakeSelfieMiniGame::Parts parts;

    // The posing pair stands here, out of every camera's view: the phone shows their mirrors.
    parts.clientCharacter = SceneCharacterBuilder::Create(&root->GetTransform(), "SelfieClient");
    parts.clientCharacter->GetTransform().SetLocalPosition({-1, 0, 0});
    parts.candidateCharacter = SceneCharacterBuilder::Create(&root->GetTransform(), "SelfieCandidate");
    parts.candidateCharacter->GetTransform().SetLocalPosition({1, 0, 0});

    GameObject* cameraObject = GameObject::Create("SelfieRenderCamera", &root->GetTransform());
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    // Matches the 2.4 that BuildScene gives the main camera, so both frame the restaurant at the
    // same scale.
    camera->orthographicSize = 2.4f;
    camera->backgroundColor = {0.2f, 0.15f, 0.15f, 1};
    auto* renderCamera = cameraObject->AddComponent<AspectRatioRenderTextureCamera>();
    // The ratio has to agree with the screen rect below: 840 / 630 is 4:3, so the picture fills it
    // without being stretched.
    renderCamera->SetAspectRatio(AspectRatioRenderTextureCamera::AspectRatio::Aspect4_3);
    parts.renderTextureCamera = renderCamera;

    GameObject* canvasObject = Layout::Canvas(root, "SelfieCanvas");

    // The phone held sideways: a dark frame round the camera's picture of the restaurant.
    Engine::UI::Image* phone = MiniGameUi::Panel(canvasObject, "Phone", {0, -20}, {1000, 700}, {0.1f, 0.1f, 0.13f, 1});
    parts.phone = Engine::UI::RectTransform::Of(phone->GetGameObject());
    // Shifted 40 to the left, the screen covers x -460 to 380 of a phone that reaches from -500 to
    // 500. That leaves a 120 wide strip on the right for the shutter button, which takes up 400 to
    // 490.
    GameObject* screen = MiniGameUi::Rect(phone->GetGameObject(), "Screen", {-40, 0}, {840, 630})->GetGameObject();
    screen->AddComponent<Engine::UI::RectMask>();
    parts.sceneBackgroundRawImage = screen->AddComponent<Engine::UI::RawImage>();
    // The camera clears the picture to an opaque colour.
    screen->AddComponent<OpaqueRawImage>();
    parts.clientUICharacter = Mirror(screen, "ClientUICharacter", {-190, -420});
    parts.candidateUICharacter = Mirror(screen, "CandidateUICharacter", {190, -420});

    GameObject* focus = MiniGameUi::Rect(screen, "CameraFocus", {0, 0}, {840, 630})->GetGameObject();
    const Platform::Color mark{1, 1, 1, 0.85f};
    // Each corner gets two bars that meet at their outer ends. For x 370, y 255 the flat bar
    // covers x 335 to 405 and y 279 to 287, the upright one x 397 to 405 and y 223 to 287, so both
    // end at (405, 287). Changing a bar's size means changing the 28 or 31 offset as well.
    for (float x : {-370.0f, 370.0f})
        for (float y : {-255.0f, 255.0f}) {
            MiniGameUi::Panel(focus, "FocusH", {x, y + (y > 0 ? 28 : -28)}, {70, 8}, mark)->raycastTarget = false;
            MiniGameUi::Panel(focus, "FocusV", {x + (x > 0 ? 31 : -31), y}, {8, 64}, mark)->raycastTarget = false;
        }
    parts.cameraFocus = focus;

    parts.photoQualityIndicator = MiniGameUi::Text(screen, "PhotoQuality", {0, 250}, {800, 90}, 56, {1, 1, 1, 1});
    parts.photoQualityIndicator->bold = true;
    parts.photoQualityIndicator->GetGameObject()->SetActive(false);

    // Starts fully transparent and covers the whole screen. It must not catch pointer input, since
    // it stays in place even when nothing of it can be seen.
    parts.cameraFlash = MiniGameUi::Panel(screen, "CameraFlash", {0, 0}, {840, 630}, {1, 1, 1, 0});
    parts.cameraFlash->raycastTarget = false;

    // The shutter on the phone's right-hand edge.
    parts.cameraButton = MiniGameUi::Button(phone->GetGameObject(), "CameraButton", {445, 0}, {90, 90},
                                            {0.95f, 0.95f, 0.95f, 1}, {0.5f, 0.5f, 0.55f, 1}, "", 30);
    // The handler keeps an object reference and looks the game up at each click, so a click that
    // comes after the game is gone does nothing.
    Engine::ObjectRef<TakeSelfieMiniGame> gameRef(game);
    parts.cameraButton->AssignOnClick([gameRef] {
        if (TakeSelfieMiniGame* live = gameRef.Get()) live->TakePhoto();
    });
    MiniGameUi::Text(parts.cameraButton->GetGameObject(), "CameraCaption", {0, -85}, {160, 50}, 30, {1, 1, 1, 1})
        ->SetText(Model::GameText::GetString("#selfieTakePhoto"));

    game->SetCheatButton(Layout::HintButton(canvasObject, {760, -440}));
    parts.resultLabel = Layout::ResultLabel(canvasObject, {0, 0});
    parts.belvyMessageTitle = Layout::Title(canvasObject, {0, 470});

    // SetParts stores a copy, so the local struct may go out of scope. Parts and tuning are handed
    // over before OnSceneLoaded, which therefore runs with both in place.
    game->SetParts(parts);
    game->SetTuning(TakeSelfieTuning::Load());
    game->OnSceneLoaded();
    return game;
}

// The true argument makes the search include inactive objects; BuildGame leaves the game's root
// inactive, so a plain search would miss it.
void TakeSelfieMiniGameSubScene::Awake() { _game = GetComponentInChildren<TakeSelfieMiniGame>(true); }

// Without a current game state this stops early and _client and _candidate are left as they were,
// which is null on a first run. Otherwise each person gets an ID of their own from the state and
// is also registered there as the current client or candidate.
void TakeSelfieMiniGameSubScene::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    if (!state) return;
    _client = Model::Character::Create(state->GenerateID());
    Model::CharacterCreator::SetupRandomCharacter(*_client, false);
    state->SetClient(_client);
    _candidate = Model::Character::Create(state->GenerateID());
    Model::CharacterCreator::SetupRandomCharacter(*_candidate, false);
    state->SetCandidate(_candidate);
}

// Setup comes before Show so that the game has its characters and difficulty when it appears. The
// render camera was built under the game, away from the restaurant, so it has to be moved to
// RenderCameraPosition to have something to picture.
void TakeSelfieMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    TakeSelfieMiniGame* game = _game.Get();
    if (!game) return;
    CharactersMiniGameParams params;
    params.Difficulty = Model::Difficulty::Easy;
    params.Character1 = _client;
    params.Character2 = _candidate;
    game->Setup(params);
    game->Show(true);
    game->SetRenderTextureCameraPosition(RenderCameraPosition);
}

void TakeSelfieMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    GameObject* root = GameObject::Create(SceneName, scene);
    // Kept inactive until the game exists and the subscene component has been added, so that Awake
    // finds the game when the root is switched on at the end.
    root->SetActive(false);
    MiniGameStandAlone::MainCamera(root, RenderCameraPosition)->orthographicSize = 2.4f;
    BuildRestaurant(root);
    // The game stands where the date's host puts it, clear of the restaurant.
    GameObject* place = GameObject::Create("MiniGamePlace", &root->GetTransform());
    // At x 300 the posing pair stands at 299 and 301, far outside what a camera at the origin
    // takes in.
    place->GetTransform().SetLocalPosition({300, 0, 0});
    BuildGame(place);
    root->AddComponent<TakeSelfieMiniGameSubScene>();
    root->SetActive(true);
}

} // namespace QOVA

// The path repeats the default address of TakeSelfieTuning::Load, which BuildGame uses. Change
// both together, or the game will read a different file from the one registered here.
QOVA_MINI_GAME(TakeSelfieMiniGameSubScene, TakeSelfieTuning, "tuning/TakeSelfieMiniGame.json")
