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

class RingTaxiMiniGame;
class SceneCharacter;

// Plays the taxi game on its own, with a French waiter of its own standing in for the restaurant's.
class RingTaxiMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "RingTaxiMiniGameSubScene";

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    RingTaxiMiniGame* Game() const { return _game.Get(); }
    SceneCharacter* WaiterCharacter() const { return _waiterCharacter.Get(); }
    void SetWaiterCharacter(SceneCharacter* waiter) { _waiterCharacter = waiter; }

    // The game's placeholder layout beside `parent`, with its own overlay camera and canvas;
    // `mainCamera` (when given) draws that camera in its stack.
    static RingTaxiMiniGame* BuildGame(Engine::GameObject* parent, Engine::Camera* mainCamera);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<RingTaxiMiniGame> _game;
    Engine::ObjectRef<SceneCharacter> _waiterCharacter;
    std::shared_ptr<Model::Character> _waiter;
};

} // namespace QOVA
