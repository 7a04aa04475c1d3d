#pragma once
#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class SpiderMiniGame;

// Plays the spider game on its own: easy, a bowl, the descent and then the glass.
class SpiderMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "SpiderMiniGameSubScene";

    bool IsLoaded() override { return true; }
    void SceneLoaded(int flow) override;
    SpiderMiniGame* Game() const { return _game.Get(); }

    // The game's placeholder table, walls, spider and glass, with its interface on a canvas of
    // its own, under `parent` (inactive until shown).
    static SpiderMiniGame* BuildGame(Engine::GameObject* parent);
    // The scene's camera under a harness, as a date's restaurant has.
    static Engine::GameObject* BuildHarness(Engine::GameObject* parent);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<SpiderMiniGame> _game;
};

} // namespace QOVA
