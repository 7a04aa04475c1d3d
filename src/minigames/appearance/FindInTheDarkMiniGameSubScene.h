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
class FindInTheDarkMiniGame;

// Plays the dark line-up on its own with a random candidate.
class FindInTheDarkMiniGameSubScene : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "FindInTheDarkMiniGameSubScene";
    // Shows the candidate first until a tap; otherwise the game starts at once.
    bool _showCharacterBeforeGame = true;

    bool IsLoaded() override { return true; }
    void CreateTestData() override;
    void SceneLoaded(int flow) override;
    FindInTheDarkMiniGame* Game() const { return _game.Get(); }
    void SetOnScreenCandidate(SceneCharacter* rig, UICharacter* mirror, UIFullscreenButton* button) {
        _candidateSceneCharacter = rig;
        _candidateMirror = mirror;
        _fullscreenButton = button;
    }

    // The game's placeholder layout under a 1920x1080 canvas object.
    static FindInTheDarkMiniGame* BuildGame(Engine::GameObject* canvasObject);
    static void BuildScene(Engine::Scene& scene);
    static void RegisterScene();

protected:
    void Awake() override;

private:
    Engine::ObjectRef<FindInTheDarkMiniGame> _game;
    Engine::ObjectRef<SceneCharacter> _candidateSceneCharacter;
    Engine::ObjectRef<UICharacter> _candidateMirror;
    Engine::ObjectRef<UIFullscreenButton> _fullscreenButton;
    std::shared_ptr<Model::Character> _candidate;
};

} // namespace QOVA
