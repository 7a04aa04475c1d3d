#pragma once
#include <memory>

#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"
#include "ui/UIFullscreenButton.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

namespace Model {
class Character;
}
class SceneCharacter;
class SpotTheDifferenceMiniGame;
class UIFullscreenButton;
class UICharacter;

// Plays the change game on its own with a random candidate.
class SpotTheDifferenceMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "SpotTheDifferenceMiniGameSubScene";
    // Shows the candidate first and changes the look on a tap; otherwise the game starts at once.
    bool _showCharacterBeforeGame = true;

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    SpotTheDifferenceMiniGame* Game() const { return _game.Get(); }
    // The candidate shown before the game and the tap that starts it.
    void SetOnScreenCandidate(SceneCharacter* rig, UICharacter* mirror, UIFullscreenButton* button) {
        _candidateSceneCharacter = rig;
        _candidateMirror = mirror;
        _fullscreenButton = button;
    }

    // The game's placeholder layout under a 1920x1080 canvas object.
    static SpotTheDifferenceMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static void BuildScene(Engine::Scene& scene);
    static void RegisterScene();

protected:
    void Awake() override;

private:
    Engine::ObjectRef<SpotTheDifferenceMiniGame> _game;
    Engine::ObjectRef<SceneCharacter> _candidateSceneCharacter;
    Engine::ObjectRef<UICharacter> _candidateMirror;
    Engine::ObjectRef<UIFullscreenButton> _fullscreenButton;
    std::shared_ptr<Model::Character> _candidate;
};

} // namespace QOVA
