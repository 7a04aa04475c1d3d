#pragma once
#include <functional>
#include <memory>

#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "engine/ObjectRef.h"
#include "shell/SubSceneRoot.h"
#include "ui/UIFullscreenButton.h"

namespace QOVA {

namespace Model {
class Character;
}

// What the look games' stand-alone scenes share: a random candidate for their test data, and a person
// shown on screen before the game until a tap.
class AppearanceGameSubScene : public SubSceneRoot {
public:
    // Shows the person first until a tap; otherwise the game starts at once.
    bool _showCharacterBeforeGame = true;

    bool IsLoaded() override { return true; }
    void CreateTestData() override;

protected:
    void SetIntro(SceneCharacter* rig, UICharacter* mirror, UIFullscreenButton* button) {
        _introSceneCharacter = rig;
        _introMirror = mirror;
        _fullscreenButton = button;
    }
    // The candidate of the test data, or else the one the game state holds.
    void TakeStateCandidate();
    // With the person to show first: the rig dressed as the candidate and mirrored. False to start at once.
    bool ShowCandidateFirst();
    // Hides the person (the object `levels` above the mirror) and the tap.
    void HideIntro(int levels);
    // The tap hides the person and then runs `start`, unless the scene is gone by then.
    void HideIntroOnTap(int levels, std::function<void(AppearanceGameSubScene&)> start);

    Engine::ObjectRef<SceneCharacter> _introSceneCharacter;
    Engine::ObjectRef<UICharacter> _introMirror;
    Engine::ObjectRef<UIFullscreenButton> _fullscreenButton;
    std::shared_ptr<Model::Character> _candidate;
};

} // namespace QOVA
