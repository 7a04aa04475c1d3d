#pragma once
#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class ChocolateBoxMiniGame;
class SceneCharacter;

// Plays the chocolate box on its own, with a random candidate beside it.
class ChocolateBoxMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "ChocolateBoxMiniGameSubScene";

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    ChocolateBoxMiniGame* Game() const { return _game.Get(); }
    void SetCandidateCharacter(SceneCharacter* character);

    // The game's placeholder layout under a 1920x1080 canvas.
    static ChocolateBoxMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<ChocolateBoxMiniGame> _game;
    Engine::ObjectRef<SceneCharacter> _candidateCharacter;
};

} // namespace QOVA
