#pragma once
#include <memory>

#include "characters/SceneCharacter.h"
#include "engine/ObjectRef.h"
#include "model/characters/Character.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class FlirtingMiniGame;
class SceneCharacter;

// Plays the flirting game on its own, outside a date.
class FlirtingMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "FlirtingMiniGameSubScene";

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    FlirtingMiniGame* Game() const { return _game.Get(); }
    void SetSceneCharacters(SceneCharacter* client, SceneCharacter* candidate) {
        _client = client;
        _candidate = candidate;
    }

    // The game's placeholder layout under a 1920x1080 canvas parent.
    static FlirtingMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<FlirtingMiniGame> _game;
    Engine::ObjectRef<SceneCharacter> _client, _candidate;
};

} // namespace QOVA
