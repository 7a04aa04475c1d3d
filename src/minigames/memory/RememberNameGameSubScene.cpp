/*
 * Builds and runs a scene for playing the name game by itself. BuildScene lays out the stage, has
 * BuildGame wire the game under the canvas and wakes the root last. Awake then finds the game,
 * CreateTestData fills a state that has no client, and SceneLoaded dresses the client, hands the
 * names to the game and shows it without animation.
 */
#include "minigames/memory/RememberNameGameSubScene.h"

#include "characters/SceneCharacter.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/kit/MemoryGameKit.h"
#include "minigames/memory/RememberNameMiniGame.h"
#include "model/state/GameState.h"
#include "ui/UIChoiceBubble.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA {

using Engine::GameObject;

RememberNameMiniGame* RememberNameGameSubScene::BuildGame(GameObject* canvasObject) {
    GameObject* root = MemoryGameKit::Rect(canvasObject, "RememberNameMiniGame", {0, 0}, {1920, 1080})->GetGameObject();
    root->SetActive(false);
    auto* game = root->AddComponent<RememberNameMiniGame>();
    GameObject* bubbleObject = MemoryGameKit::Rect(root, "ChoiceBubble", {300, 0}, {10, 10})->GetGameObject();
    UIChoiceBubble* bubble = UIWidgetTemplates::BuildChoiceBubble(*bubbleObject, RememberNameMiniGame::NameCount);
    // Set again after the template has built the bubble, so the final place does not depend on
    // what the builder did to the rect.
    Engine::UI::RectTransform::Of(bubbleObject)->SetAnchoredPosition({300, 0});
    game->SetChoiceBubble(bubble);
    game->SetDisabledButtonStyle(bubble->GetButtonStyleData(UIChoiceBubble::ButtonStyle::Disabled));
    game->SetCheatButton(MemoryGameKit::CheatButton(root, {300, -440}));
    game->SetTuning(RememberNameTuning::Load());
    return game;
}

void RememberNameGameSubScene::Awake() { _game = GetComponentInChildren<RememberNameMiniGame>(true); }

void RememberNameGameSubScene::CreateTestData() {
    SubSceneRoot::CreateTestData();
    const auto& state = Model::GameState::Current();
    // A client already in the state is kept; without one, both characters are replaced, the
    // candidate too.
    if (!state || state->Client()) return;
    _client = MemoryGameKit::MakeRandomCharacter();
    _candidate = MemoryGameKit::MakeRandomCharacter();
    state->SetClient(_client);
    state->SetCandidate(_candidate);
}

void RememberNameGameSubScene::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    RememberNameMiniGame* game = _game.Get();
    if (!game) return;
    const auto& state = Model::GameState::Current();
    std::shared_ptr<Model::Character> client = state ? state->Client() : _client;
    std::shared_ptr<Model::Character> candidate = state ? state->Candidate() : _candidate;
    SceneCharacter* clientCharacter = _clientSceneCharacter.Get();
    // The client is dressed before game->Setup, which takes the voice of the header from this
    // scene character.
    if (clientCharacter && client) clientCharacter->Setup(client);
    game->OnSceneLoaded();
    RememberNameMiniGameParams params;
    // Easy makes CreateNames prefer wrong names whose initial differs from the right one.
    params.Difficulty = Model::Difficulty::Easy;
    params.CorrectName = candidate ? candidate->FirstName() : "";
    params.Gender = candidate ? candidate->Gender : Model::Gender::Male;
    params.ClientSceneCharacter = clientCharacter;
    game->Setup(params);
    game->Show(false);
}

void RememberNameGameSubScene::BuildScene(Engine::Scene& scene) {
    MemoryGameKit::StandaloneScene built = MemoryGameKit::BuildStandaloneScene(scene, SceneName);
    GameObject* root = built.root;
    GameObject* canvasObject = built.canvas;
    const MemoryGameKit::DialogueStage& stage = built.stage;
    // The game goes in before the component whose Awake searches the children for it.
    BuildGame(canvasObject);
    auto* sub = root->AddComponent<RememberNameGameSubScene>();
    sub->SetClientSceneCharacter(stage.client);
    root->SetActive(true);
}

} // namespace QOVA

// The path equals the default of RememberNameTuning::Load, so the two must change together.
QOVA_MINI_GAME(RememberNameGameSubScene, RememberNameTuning, "tuning/RememberNameMiniGame.json")
