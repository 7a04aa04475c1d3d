#pragma once
#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class FlingFoodMiniGame;
struct FlingFoodObstacleSet;

// Plays food flinging on its own: a random client and candidate at a British date, easy, and
// again a second after each play.
class FlingFoodMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "FlingFoodMiniGameSubScene";
    static constexpr float ReplaySeconds = 1;

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    FlingFoodMiniGame* Game() const { return _game.Get(); }

    // The game's little world (table, fork, condiment, plate and bowl, the candidate and the
    // areas round them), its render camera and its interface, under `parent`, inactive.
    static FlingFoodMiniGame* BuildGame(Engine::GameObject* parent);
    // The seven condiments at one height.
    static FlingFoodObstacleSet ObstacleSet(float height);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    void Play();
    Engine::ObjectRef<FlingFoodMiniGame> _game;
};

} // namespace QOVA
