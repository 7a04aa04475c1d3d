#pragma once
#include "engine/ObjectRef.h"
#include "minigames/appearance/AppearanceGameSubScene.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class FindInTheDarkMiniGame;

// Plays the dark line-up on its own with a random candidate.
class FindInTheDarkMiniGameSubScene : public AppearanceGameSubScene {
public:
    static constexpr const char* SceneName = "FindInTheDarkMiniGameSubScene";

    void SceneLoaded(int flow) override;
    FindInTheDarkMiniGame* Game() const { return _game.Get(); }
    void SetOnScreenCandidate(SceneCharacter* rig, UICharacter* mirror, UIFullscreenButton* button) {
        SetIntro(rig, mirror, button);
    }

    // The game's placeholder layout under a 1920x1080 canvas object.
    static FindInTheDarkMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static void BuildScene(Engine::Scene& scene);
    static void RegisterScene();

protected:
    void Awake() override;

private:
    Engine::ObjectRef<FindInTheDarkMiniGame> _game;
};

} // namespace QOVA
