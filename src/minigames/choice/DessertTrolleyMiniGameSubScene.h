#pragma once
#include <memory>

#include "engine/ObjectRef.h"
#include "model/characters/Character.h"
#include "model/dates/DateVenue.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class DessertTrolleyDessert;
class DessertTrolleyMiniGame;

// Plays the dessert trolley on its own, outside a date.
class DessertTrolleyMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "DessertTrolleyMiniGameSubScene";
    Model::DateVenue _testVenue = Model::DateVenue::British;

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    DessertTrolleyMiniGame* Game() const { return _game.Get(); }

    // The game's placeholder layout under a 1920x1080 canvas parent.
    static DessertTrolleyMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static DessertTrolleyDessert* BuildDessert(Engine::GameObject* trolley);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<DessertTrolleyMiniGame> _game;
    std::shared_ptr<Model::Character> _waiterCharacter, _candidateCharacter;
};

} // namespace QOVA
