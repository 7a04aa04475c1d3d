#pragma once
#include <memory>

#include "characters/SceneCharacter.h"
#include "engine/ObjectRef.h"
#include "engine/render/Camera.h"
#include "model/characters/Character.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class CrossTheTilesMiniGame;

// Plays the tile floor on its own, outside a date.
class CrossTheTilesMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "CrossTheTilesMiniGameSubScene";

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    CrossTheTilesMiniGame* Game() const { return _game.Get(); }
    void SetStage(SceneCharacter* client, SceneCharacter* candidate, Engine::Camera* camera) {
        _clientSceneCharacter = client;
        _candidateSceneCharacter = candidate;
        _camera = camera;
    }

    // The game's placeholder layout under a 1920x1080 canvas parent; `forUI` is the rig the piece mirrors.
    static CrossTheTilesMiniGame* BuildGame(Engine::GameObject* canvasObject, SceneCharacter* forUI = nullptr);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<CrossTheTilesMiniGame> _game;
    Engine::ObjectRef<SceneCharacter> _clientSceneCharacter, _candidateSceneCharacter;
    Engine::ObjectRef<Engine::Camera> _camera;
    std::shared_ptr<Model::Character> _client, _candidate;
};

} // namespace QOVA
