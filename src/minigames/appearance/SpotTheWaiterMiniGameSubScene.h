#pragma once
#include <memory>

#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

namespace Model {
class Character;
}
class SpotTheWaiterMiniGame;

// Plays the waiter game on its own: a date at the British venue with its waiter.
class SpotTheWaiterMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "SpotTheWaiterMiniGameSubScene";
    static constexpr std::int32_t WaiterId = -10;

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    SpotTheWaiterMiniGame* Game() const { return _game.Get(); }
    const std::shared_ptr<Model::Character>& Waiter() const { return _waiter; }

    // The game's placeholder layout under a 1920x1080 canvas object.
    static SpotTheWaiterMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<SpotTheWaiterMiniGame> _game;
    std::shared_ptr<Model::Character> _waiter;
};

} // namespace QOVA
