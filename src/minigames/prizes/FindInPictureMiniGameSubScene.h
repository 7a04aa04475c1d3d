#pragma once
#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class FindInPictureMiniGame;
class SceneCharacter;

// Plays the crowd picture on its own with a random candidate; it shows once the crowd is made.
class FindInPictureMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "FindInPictureMiniGameSubScene";

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    FindInPictureMiniGame* Game() const { return _game.Get(); }

    // The phone and its picture under a 1920x1080 canvas; `rig` draws the people (none: empty seats).
    static FindInPictureMiniGame* BuildGame(Engine::GameObject* canvasObject, SceneCharacter* rig = nullptr);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<FindInPictureMiniGame> _game;
};

} // namespace QOVA
