#pragma once
#include <functional>

#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/Scene.h"
#include "minigames/kit/MemoryGameKit.h"
#include "shell/SubSceneRoot.h"
#include "ui/DialoguePlayer.h"

namespace QOVA {

// The stand-alone scene of a game played in conversation with the client: the client seated with a
// dialogue, the game over it, started when the scene loads. `TScene` names the scene and lays its game out.
template <class TScene, class TGame>
class DialogueGameSubScene : public SubSceneRoot {
public:
    bool IsLoaded() override { return true; }
    void CreateTestData() override {
        SubSceneRoot::CreateTestData();
        MemoryGameKit::EnsureClient();
    }
    TGame* Game() const { return _game.Get(); }
    void SetDialoguePlayer(DialoguePlayer* dialogue) { _dialoguePlayer = dialogue; }

    static void BuildScene(Engine::Scene& scene) {
        MemoryGameKit::StandaloneScene built = MemoryGameKit::BuildStandaloneScene(scene, TScene::SceneName);
        TScene::BuildGame(built.canvas);
        built.root->AddComponent<TScene>()->SetDialoguePlayer(built.stage.dialogue);
        built.root->SetActive(true);
    }

protected:
    void Awake() override { _game = GetComponentInChildren<TGame>(true); }

    // Dresses the client, then starts the game at `difficulty`; `seated` runs in between with the
    // client's entry (none when the dialogue has no client).
    void PlayWithClient(Model::Difficulty difficulty, bool animate,
                        const std::function<void(TGame&, ConversationCharacter*)>& seated = {}) {
        TGame* game = _game.Get();
        DialoguePlayer* dialogue = _dialoguePlayer.Get();
        if (!game) return;
        ConversationCharacter* client = MemoryGameKit::SetupClient(dialogue);
        if (seated) seated(*game, client);
        game->OnSceneLoaded();
        MemoryGameKit::StartDialogueGame(game, dialogue, difficulty, animate);
    }

private:
    Engine::ObjectRef<TGame> _game;
    Engine::ObjectRef<DialoguePlayer> _dialoguePlayer;
};

} // namespace QOVA
