#pragma once
#include "engine/ObjectRef.h"
#include "minigames/appearance/AppearanceGameSubScene.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class SpotTheDifferenceMiniGame;

// Plays the change game on its own with a random candidate.
class SpotTheDifferenceMiniGameSubScene : public AppearanceGameSubScene {
public:
    static constexpr const char* SceneName = "SpotTheDifferenceMiniGameSubScene";

    // With the candidate shown first, the tap that starts the game also changes the look.
    void SceneLoaded(int flow) override;
    SpotTheDifferenceMiniGame* Game() const { return _game.Get(); }
    // The candidate shown before the game and the tap that starts it.
    void SetOnScreenCandidate(SceneCharacter* rig, UICharacter* mirror, UIFullscreenButton* button) {
        SetIntro(rig, mirror, button);
    }

    // The game's placeholder layout under a 1920x1080 canvas object.
    static SpotTheDifferenceMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static void BuildScene(Engine::Scene& scene);
    static void RegisterScene();

protected:
    void Awake() override;

private:
    Engine::ObjectRef<SpotTheDifferenceMiniGame> _game;
};

} // namespace QOVA
