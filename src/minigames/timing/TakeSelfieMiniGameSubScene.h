#pragma once
#include <memory>

#include "engine/ObjectRef.h"
#include "platform/Math.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine
namespace QOVA::Model {
class Character;
}

namespace QOVA {

class TakeSelfieMiniGame;

// Plays the selfie game on its own, with a random client and candidate.
class TakeSelfieMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "TakeSelfieMiniGameSubScene";
    // Where the date's handler puts the render camera, in the restaurant.
    static constexpr Platform::Vector3 RenderCameraPosition{0, 0.1f, -10};

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    TakeSelfieMiniGame* Game() const { return _game.Get(); }

    // The game's placeholder layout: its posing people under `parent`, its phone on its own canvas.
    static TakeSelfieMiniGame* BuildGame(Engine::GameObject* parent);
    // A restaurant of shapes around the world's origin, for the phone's camera to show.
    static void BuildRestaurant(Engine::GameObject* parent);
    static void BuildScene(Engine::Scene& scene);

protected:
    void Awake() override;

private:
    Engine::ObjectRef<TakeSelfieMiniGame> _game;
    std::shared_ptr<Model::Character> _client, _candidate;
};

} // namespace QOVA
