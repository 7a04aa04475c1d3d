#pragma once
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/audio/SoundHandle.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class Animation;
class GameObject;
} // namespace Engine
namespace Engine::UI {
class Label;
}

namespace QOVA {

class SceneCharacter;
class UIFullscreenButton;

// The dumped screen: the client alone and distraught under a stormy sky, the thunder flashing now and
// then and the "dumped" banner swelling and squashing; a tap anywhere (or Submit) moves on.
class DateFailedSubSceneRoot : public SubSceneRoot {
public:
    static constexpr const char* AmbienceGroup = "dumped_screen";
    static constexpr const char* ThunderClip = "Thunder";
    static constexpr float PulseSeconds = 0.75f;

    struct Parts {
        SceneCharacter* dumpedCharacter = nullptr;
        Engine::Animation* thunderAnimation = nullptr;
        Engine::GameObject* dumpedLabel = nullptr; // the banner that pulses
        Engine::UI::Label* caption = nullptr;     // its text
        UIFullscreenButton* fullscreenButton = nullptr;
    };
    void SetParts(const Parts& parts);

    bool IsLoaded() override { return true; }
    void SceneLoaded(int flow) override;
    void SceneBegin() override;
    void CreateTestData() override;

    // Moves the date on, once; the full-screen button does this.
    void GoToNextScene();
    void Continue() { GoToNextScene(); }

    SceneCharacter* DumpedCharacter() const { return _dumpedCharacter.Get(); }
    Engine::UI::Label* Caption() const { return _caption.Get(); }
    Engine::GameObject* DumpedLabel() const { return _dumpedLabel.Get(); }
    UIFullscreenButton* ContinueButton() const { return _fullscreenButton.Get(); }
    int ThunderClaps() const { return _thunderClaps; }
    const Engine::SoundHandle& Ambience() const { return _failedAmbienceSFX; }

private:
    Engine::Routine ThunderLoop();

    Engine::ObjectRef<SceneCharacter> _dumpedCharacter;
    Engine::ObjectRef<Engine::Animation> _thunderAnimation;
    Engine::ObjectRef<Engine::GameObject> _dumpedLabel;
    Engine::ObjectRef<Engine::UI::Label> _caption;
    Engine::ObjectRef<UIFullscreenButton> _fullscreenButton;
    Engine::SoundHandle _failedAmbienceSFX;
    int _thunderClaps = 0;
    bool _continued = false;
};

} // namespace QOVA
