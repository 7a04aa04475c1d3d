#pragma once
#include <memory>

#include "engine/ObjectRef.h"
#include "model/characters/Character.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class RoseOrKnickersMiniGame;

// Plays the gift-box shell game on its own, outside a date.
class RoseOrKnickersMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "RoseOrKnickersMiniGameSubScene";

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    RoseOrKnickersMiniGame* Game() const { return _game.Get(); }

    // The game's placeholder layout under a 1920x1080 canvas parent.
    static RoseOrKnickersMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<RoseOrKnickersMiniGame> _game;
    std::shared_ptr<Model::Character> _candidate;
};

} // namespace QOVA
