#pragma once
#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
class Transform;
} // namespace Engine

namespace QOVA {

class SceneCharacter;
class SplitTheBillMiniGame;

// Plays bill splitting on its own with a random client and candidate (no date, so no success is
// reported).
class SplitTheBillMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "SplitTheBillMiniGameSubScene";

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    SplitTheBillMiniGame* Game() const { return _game.Get(); }

    // The board in the world under `parent` (a camera of half-height 5.4 over the origin shows it
    // whole) and its interface under `canvasObject`; the people are optional.
    static SplitTheBillMiniGame* BuildGame(Engine::Transform* parent, Engine::GameObject* canvasObject,
                                           SceneCharacter* client = nullptr, SceneCharacter* candidate = nullptr);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<SplitTheBillMiniGame> _game;
};

} // namespace QOVA
