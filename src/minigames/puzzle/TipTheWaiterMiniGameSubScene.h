#pragma once
#include <string>

#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class TipTheWaiterMiniGame;

// Plays the tip game on its own, outside a date.
class TipTheWaiterMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "TipTheWaiterMiniGameSubScene";
    std::string _foodKey = "#food_american_01";
    std::string _clientFoodKey = "#food_american_02";
    std::string _dessertKey = "#food_american_05";

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    TipTheWaiterMiniGame* Game() const { return _game.Get(); }

    // The game's placeholder layout under a 1920x1080 canvas parent.
    static TipTheWaiterMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<TipTheWaiterMiniGame> _game;
};

} // namespace QOVA
