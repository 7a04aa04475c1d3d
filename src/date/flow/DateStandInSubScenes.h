#pragma once
#include <memory>
#include <string>

#include "date/analysis/PostDateAnalysisSubSceneRoot.h"
#include "date/flow/TaxiHomeSubSceneRoot.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/audio/SoundHandle.h"
#include "model/characters/CharacterAppearance.h"
#include "model/dates/DateOutcome.h"
#include "shell/SubSceneRoot.h"

namespace Engine::UI {
class Image;
class Label;
} // namespace Engine::UI

namespace QOVA {

class UIButton;

// The result screens' base: a caption and one Continue button that moves the date on; each screen
// keeps the type name the date root looks for.
class DateStandInSubSceneRoot : public SubSceneRoot {
public:
    struct Parts {
        Engine::UI::Label* caption = nullptr;
        UIButton* continueButton = nullptr;
    };
    void SetParts(const Parts& parts);

    bool IsLoaded() override { return true; }
    void SceneBegin() override;
    // Moves the date on, as the button does.
    void Continue();
    UIButton* ContinueButton() const { return _continueButton.Get(); }
    Engine::UI::Label* Caption() const { return _caption.Get(); }

protected:
    // What the caption says about the date so far.
    virtual std::string Describe() const = 0;
    // Called before the date moves on.
    virtual void OnContinue() {}
    // Gives the Continue button the focus, so keys and pad reach it.
    void FocusContinue();
    bool HasContinued() const { return _continued; }

    void OnDisable() override;

private:
    Engine::ObjectRef<Engine::UI::Label> _caption;
    Engine::ObjectRef<UIButton> _continueButton;
    bool _continued = false;
};

class SceneCharacter;

namespace Model {
class Character;
}

// The dumped screen: the client alone under the thunder, the title pulsing; a tap moves on.
class DateFailedSubSceneRoot : public DateStandInSubSceneRoot {
public:
    static constexpr const char* AmbienceGroup = "dumped_screen";

    void SetCharacter(SceneCharacter* client);
    // The flash over the street for the thunder.
    void SetThunder(Engine::UI::Image* flash);
    void SceneBegin() override;
    void Update() override;
    SceneCharacter* DumpedCharacter() const;
    int ThunderClaps() const { return _thunderClaps; }
    const Engine::SoundHandle& Ambience() const { return _failedAmbienceSFX; }

protected:
    std::string Describe() const override;
    void OnContinue() override;

private:
    Engine::Routine ThunderLoop();

    Engine::ObjectRef<SceneCharacter> _client;
    Engine::ObjectRef<Engine::UI::Image> _thunder;
    Engine::SoundHandle _failedAmbienceSFX;
    float _time = 0;
    int _thunderClaps = 0;
};

// The success screen: the new couple stripped to one inner-clothes item, kissing and cheering. Their
// own clothes go back on, exactly as they were, when the player moves on.
class DateSuccessSubSceneRoot : public DateStandInSubSceneRoot {
public:
    static constexpr const char* AmbienceGroup = "congratulations_screen";

    // Seconds before a tap can move on (the banner's arrival).
    float tapDelay = 1.0f;

    void SetCouple(SceneCharacter* client, SceneCharacter* candidate);
    void SceneBegin() override;
    void Update() override;
    bool CanContinue() const { return _time >= tapDelay; }
    const Engine::SoundHandle& Ambience() const { return _successAmbienceSFX; }

protected:
    std::string Describe() const override;
    void OnContinue() override;

private:
    Engine::ObjectRef<SceneCharacter> _client;
    Engine::ObjectRef<SceneCharacter> _candidate;
    std::shared_ptr<Model::Character> _clientModel, _candidateModel;
    Engine::SoundHandle _successAmbienceSFX;
    float _time = 0;
};

} // namespace QOVA
