#pragma once
#include <string>

#include "date/analysis/PostDateAnalysisSubSceneRoot.h"
#include "date/flow/TaxiHomeSubSceneRoot.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "model/dates/DateOutcome.h"
#include "shell/SubSceneRoot.h"

namespace Engine::UI {
class Label;
}

namespace QOVA {

class UIButton;

// Stand-ins for the date's later screens (the restaurant conversation and the two result screens) until each is built: a caption saying what belongs here and one
// Continue button that moves the date on, so a whole date can be played. Each keeps the type name
// the date root looks for.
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

    void OnDisable() override;

private:
    Engine::Subscription _padSubmit;
    Engine::ObjectRef<Engine::UI::Label> _caption;
    Engine::ObjectRef<UIButton> _continueButton;
};

class SceneCharacter;

// Seats the couple at the venue's table.
class RestaurantSubSceneRoot : public DateStandInSubSceneRoot {
public:
    void SetCouple(SceneCharacter* client, SceneCharacter* candidate);
    void SceneActivatedBeforeBegin() override;
    SceneCharacter* ClientCharacter() const { return _client.Get(); }
    SceneCharacter* CandidateCharacter() const { return _candidate.Get(); }

protected:
    std::string Describe() const override;

private:
    Engine::ObjectRef<SceneCharacter> _client;
    Engine::ObjectRef<SceneCharacter> _candidate;
};

class DateFailedSubSceneRoot : public DateStandInSubSceneRoot {
protected:
    std::string Describe() const override;
};

class DateSuccessSubSceneRoot : public DateStandInSubSceneRoot {
protected:
    std::string Describe() const override;
};

} // namespace QOVA
