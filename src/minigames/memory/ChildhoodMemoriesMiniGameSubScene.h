#pragma once
#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"
#include "ui/DialoguePlayer.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class ChildhoodMemoriesMiniGame;

// Plays the memory pairs on their own, outside a date.
class ChildhoodMemoriesMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "ChildhoodMemoriesMiniGameSubScene";

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    ChildhoodMemoriesMiniGame* Game() const { return _game.Get(); }
    void SetDialoguePlayer(DialoguePlayer* dialogue) { _dialoguePlayer = dialogue; }

    // The game's placeholder layout under a 1920x1080 canvas parent.
    static ChildhoodMemoriesMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static void BuildScene(Engine::Scene& scene);
    static void RegisterScene();

protected:
    void Awake() override;

private:
    Engine::ObjectRef<ChildhoodMemoriesMiniGame> _game;
    Engine::ObjectRef<DialoguePlayer> _dialoguePlayer;
};

} // namespace QOVA
