#pragma once
#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class WheelOfMisfortuneMiniGame;

// Plays the wheel of misfortune on its own, outside a date, at the first wheel level.
class WheelOfMisfortuneMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "WheelOfMisfortuneMiniGameSubScene";

    bool IsLoaded() override { return true; }
    void SceneLoaded(int flow) override;
    WheelOfMisfortuneMiniGame* Game() const { return _miniGame.Get(); }

    // The wheel's placeholder layout under a 1920x1080 canvas parent.
    static WheelOfMisfortuneMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<WheelOfMisfortuneMiniGame> _miniGame;
};

} // namespace QOVA
