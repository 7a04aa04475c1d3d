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

class RememberNameMiniGame;

// Plays the name game on its own, outside a date.
class RememberNameGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "RememberNameGameSubScene";

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    RememberNameMiniGame* Game() const { return _game.Get(); }
    void SetClientSceneCharacter(SceneCharacter* character) { _clientSceneCharacter = character; }

    // The game's placeholder layout under a 1920x1080 canvas parent.
    static RememberNameMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<RememberNameMiniGame> _game;
    Engine::ObjectRef<SceneCharacter> _clientSceneCharacter;
    std::shared_ptr<Model::Character> _client, _candidate;
};

} // namespace QOVA
