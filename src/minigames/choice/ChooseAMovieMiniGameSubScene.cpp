/*
 * Builds the film-choosing game's widgets in code and runs the game on its own. BuildScene sets up
 * a camera, a client rig and a canvas; BuildGame fills the canvas, gathers the widgets in a Parts
 * struct and gives them to the game together with its tuning. BuildGame also works without a rig,
 * in which case it makes one. In the standalone run CreateTestData has to come before SceneLoaded
 * if there is to be a client, because SceneLoaded passes on the character stored there. The game
 * then goes through OnSceneLoaded, Setup and Show, in that order.
 */
#include "minigames/choice/ChooseAMovieMiniGameSubScene.h"

#include "characters/SceneCharacterBuilder.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapePainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "minigames/choice/ChooseAMovieMiniGame.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameStandAlone.h"
#include "minigames/frame/MiniGameUi.h"
#include "minigames/kit/BackdropPanel.h"
#include "minigames/kit/MemoryGameKit.h"
#include "model/state/GameState.h"
#include "ui/UIButton.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UISpeechBubble.h"
#include "ui/UIWidgetTemplates.h"
#include "model/text/GameText.h"

namespace QOVA {

using Engine::GameObject;
namespace Kit = MemoryGameKit;

ChooseAMovieMiniGame* ChooseAMovieMiniGameSubScene::BuildGame(GameObject* canvasObject, SceneCharacter* clientRig) {
    // Hosted by the date without a rig: the game keeps its own out of sight, so the client the
    // portrait mirrors is a person, not the stand-in.
    if (!clientRig) {
        // Climbs to the outermost parent, so the rig hangs beside the canvas's branch and not
        // inside it. A canvas without a parent becomes the rig's parent itself.
        Engine::Transform* top = &canvasObject->GetTransform();
        while (top->Parent()) top = top->Parent();
        clientRig = SceneCharacterBuilder::Create(top, "ClientRig");
        clientRig->GetTransform().SetPosition({0, -100, 0});
    }
    GameObject* root = Kit::Rect(canvasObject, "ChooseAMovieMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    // Switched off before the game component is added and still off on return, so the parts, the
    // cheat button and the tuning are in place before anything activates the game.
    root->SetActive(false);
    auto* game = root->AddComponent<ChooseAMovieMiniGame>();
    ChooseAMovieMiniGame::Parts parts;

    // The client's portrait, lower left, with a drawn stand-in while no rig is mirrored.
    Engine::UI::RectTransform* portrait = Kit::Rect(root, "Portrait", {-700, -200}, {420, 600});
    GameObject* portraitObject = portrait->GetGameObject();
    MiniGameUi::SeeThroughPanel(portraitObject, "Backing", {0, 0}, {420, 600}, {0.22f, 0.14f, 0.3f, 0.9f})
        ->raycastTarget = false;
    GameObject* standIn = Kit::Rect(portraitObject, "ClientStandIn", {0, 0}, {420, 600})->GetGameObject();
    parts.portraitStandIn = standIn;
    Engine::UI::Image* head = Kit::Panel(standIn, "Head", {0, 80}, {170, 190}, {0.93f, 0.76f, 0.62f, 1});
    // The disc is painted white so that the head's skin colour can tint it. The 170x190 panel
    // stretches the square drawing into an oval.
    head->sprite = Engine::ShapePainter::Registered("MovieDisc", 64, 64, {}, [](Engine::ShapePainter& p) {
        p.Circle(32, 32, 31, {1, 1, 1, 1});
    });
    head->raycastTarget = false;
    Kit::Panel(standIn, "Body", {0, -150}, {280, 280}, {0.3f, 0.55f, 0.8f, 1})->raycastTarget = false;
    Kit::Text(portraitObject, "Caption", {0, 250}, {400, 60}, 40, {1, 0.95f, 0.9f, 1}, true)->SetText(Model::GameText::GetString("#movieClientCaption"));
    auto* mirror = Kit::Rect(portraitObject, "ClientUICharacter", {0, -290}, {400, 580})
                       ->GetGameObject()
                       ->AddComponent<UICharacter>();
    mirror->BuildImagePool(96);
    mirror->positionScale = 100;
    // Big enough to fill the portrait: a rig is about three units from its feet to its crown.
    mirror->GetTransform().SetLocalScale({1.45f, 1.45f, 1});
    parts.portrait = portrait;
    parts.uiClientCharacter = mirror;
    // The parts keep the rig's own proportions whatever the rig is parked under.
    mirror->rootObjectNamesForScaling = {clientRig->GetGameObject()->Name()};
    parts.sceneClientCharacter = clientRig;

    GameObject* bubbleObject = Kit::Rect(root, "ClientBubble", {-520, 260}, {10, 10})->GetGameObject();
    parts.speechBubble = UIWidgetTemplates::BuildSpeechBubble(*bubbleObject);
    // Placed again after the bubble is built on this same object, so this position holds whatever
    // the building step did to it.
    Engine::UI::RectTransform::Of(bubbleObject)->SetAnchoredPosition({-520, 260});

    // The board of film posters.
    Engine::UI::Image* board = MiniGameUi::SeeThroughPanel(root, "ChoiceBoard", {230, -40}, {1380, 520},
                                                           {0.12f, 0.1f, 0.16f, 0.92f});
    board->raycastTarget = false;
    parts.choiceBoard = Engine::UI::RectTransform::Of(board->GetGameObject());
    parts.choiceBoardCanvasGroup = Kit::Group(board->GetGameObject());
    Kit::Text(board->GetGameObject(), "BoardTitle", {0, 215}, {900, 70}, 50, {1, 0.85f, 0.35f, 1}, true)
        ->SetText(Model::GameText::GetString("#movieNowShowing"));
    const Platform::Color edges[] = {{0.7f, 0.15f, 0.2f, 1},
                                     {0.15f, 0.35f, 0.7f, 1},
                                     {0.2f, 0.55f, 0.25f, 1},
                                     {0.55f, 0.2f, 0.6f, 1},
                                     {0.75f, 0.5f, 0.1f, 1}};
    // Five posters cover the largest option count the tuning allows, and each has its own edge
    // colour. Their centres run -540, -270, 0, 270, 540; at 230 wide that leaves gaps of 40, and
    // the row ends at 655 on either side, inside the board's 690.
    for (int i = 0; i < 5; ++i) {
        UIButton* poster = Kit::Button(board->GetGameObject(), "Poster" + std::to_string(i + 1),
                                       {-540.0f + 270.0f * i, -20}, {230, 340}, {0.98f, 0.94f, 0.82f, 1}, edges[i], 34);
        poster->Label()->wordWrapping = true;
        if (i == 0) poster->GetGameObject()->AddComponent<UISelectableCandidate>();
        parts.movieButtons.push_back(poster);
    }
    parts.confirmButton = Kit::Button(root, "Confirm", {230, -400}, {340, 110}, {0.45f, 0.85f, 0.5f, 1},
                                      {0.1f, 0.4f, 0.15f, 1}, 44);
    parts.confirmButton->Label()->SetText(Model::GameText::GetString("#uiConfirm01"));
    parts.belvyMessage = Kit::Title(root, {0, -110});
    parts.fullscreenButton = Kit::FullscreenButton(root);

    // SetParts copies the struct, so it has to come after the last part is filled in; later
    // changes to the local one would not reach the game.
    game->SetParts(parts);
    game->SetCheatButton(Kit::CheatButton(root, {760, -400}));
    game->SetTuning(ChooseAMovieTuning::Load());
    return game;
}

// The argument lets the search include inactive objects, which it must, since BuildGame leaves the
// game's root switched off.
void ChooseAMovieMiniGameSubScene::Awake() { _game = GetComponentInChildren<ChooseAMovieMiniGame>(true); }

// Without a game state no client is made, and SceneLoaded then passes a null character to Setup.
void ChooseAMovieMiniGameSubScene::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    if (!state) return;
    _clientCharacter = Kit::MakeRandomCharacter();
    state->SetClient(_clientCharacter);
}

void ChooseAMovieMiniGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    ChooseAMovieMiniGame* game = _game.Get();
    if (!game) return;
    game->OnSceneLoaded();
    CharacterMiniGameParams params;
    // The standalone run uses the easy difficulty, whose option count is 3 by default.
    params.Difficulty = Model::Difficulty::Easy;
    params.Character = _clientCharacter;
    game->Setup(params);
    game->Show(true);
}

void ChooseAMovieMiniGameSubScene::BuildScene(Engine::Scene& scene) {
    GameObject* root = GameObject::Create(SceneName, scene);
    // Kept off until the game and the sub-scene component are both in place, so that Awake finds
    // the game among the children.
    root->SetActive(false);
    auto* camera = GameObject::Create("Camera", &root->GetTransform())->AddComponent<Engine::Camera>();
    camera->backgroundColor = Platform::Color(0.2f, 0.12f, 0.22f);
    camera->SetMain(true);
    // The rig stays out of the camera's view; the portrait mirrors it.
    SceneCharacter* client = SceneCharacterBuilder::Create(&root->GetTransform(), "Client");
    client->GetTransform().SetPosition({0, -100, 0});
    GameObject* canvasObject = MiniGameStandAlone::Canvas(root);
    BuildGame(canvasObject, client);
    root->AddComponent<ChooseAMovieMiniGameSubScene>();
    root->SetActive(true);
}

} // namespace QOVA

// The address repeats the default argument of ChooseAMovieTuning::Load, so moving the file means
// changing both.
QOVA_MINI_GAME(ChooseAMovieMiniGameSubScene, ChooseAMovieTuning, "tuning/ChooseAMovieMiniGame.json")
