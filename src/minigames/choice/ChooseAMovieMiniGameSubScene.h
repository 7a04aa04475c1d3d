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

class ChooseAMovieMiniGame;

// Plays the film game on its own, outside a date.
class ChooseAMovieMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "ChooseAMovieMiniGameSubScene";

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    ChooseAMovieMiniGame* Game() const { return _game.Get(); }

    // The game's placeholder layout under a 1920x1080 canvas parent; the client's rig is the
    // portrait's source (may be none).
    static ChooseAMovieMiniGame* BuildGame(Engine::GameObject* canvasObject, SceneCharacter* clientRig);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<ChooseAMovieMiniGame> _game;
    std::shared_ptr<Model::Character> _clientCharacter;
};

} // namespace QOVA
