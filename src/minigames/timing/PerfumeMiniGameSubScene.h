#pragma once
#include <memory>

#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class Camera;
class GameObject;
class Scene;
} // namespace Engine
namespace QOVA::Model {
class Character;
}

namespace QOVA {

class PerfumeMiniGame;

// Plays the perfume game on its own, outside a date.
class PerfumeMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "PerfumeMiniGameSubScene";

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    PerfumeMiniGame* Game() const { return _game.Get(); }

    // The game's placeholder layout in the world beside `parent`, with its own overlay camera
    // and interface canvas; `mainCamera` (when given) draws that camera in its stack.
    static PerfumeMiniGame* BuildGame(Engine::GameObject* parent, Engine::Camera* mainCamera);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<PerfumeMiniGame> _game;
    std::shared_ptr<Model::Character> _client;
};

} // namespace QOVA
