#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ObjectRef.h"
#include "platform/Math.h"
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

// The waiter game's tuning file: the hint, how far the waiters' heights differ and the colours.
struct SpotTheWaiterTuning {
    std::int32_t timesCanCheat = 1, cheatCost = 20;
    Platform::Vector2 heightRange{-30, 30};
    Platform::Color regular{1, 1, 1, 1}, correct{0.55f, 0.9f, 0.55f, 1}, incorrect{0.95f, 0.55f, 0.55f, 1};
    static SpotTheWaiterTuning Load(const std::string& address = "tuning/SpotTheWaiterMiniGame.json");
};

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
