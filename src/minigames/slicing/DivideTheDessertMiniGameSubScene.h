#pragma once
#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
class Transform;
} // namespace Engine

namespace QOVA {

class DivideTheDessertMiniGame;

// Plays the dessert game on its own, outside a date.
class DivideTheDessertMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "DivideTheDessertMiniGameSubScene";

    bool IsLoaded() override { return true; }
    void CreateTestData() override { SubSceneRoot::CreateTestData(); }
    void SceneLoaded(int flow) override;
    DivideTheDessertMiniGame* Game() const { return _game.Get(); }

    // The game's placeholder layout: its world parts under `parent` (a camera of 5.4 half-height
    // looks at the origin) and its interface on a canvas of its own.
    static DivideTheDessertMiniGame* BuildGame(Engine::Transform* parent);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<DivideTheDessertMiniGame> _game;
};

} // namespace QOVA
