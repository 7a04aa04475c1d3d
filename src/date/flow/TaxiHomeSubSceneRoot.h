#pragma once
#include <cstdint>
#include <string>

#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "model/dates/DateOutcome.h"
#include "model/dates/WalkoutReason.h"
#include "shell/SubSceneRoot.h"

namespace Engine::UI {
class Label;
}

namespace QOVA {

class SceneCharacter;
class UIButton;

// The ride home, where the date is decided: a walkout before anything is shown, or the player's
// choice for the client (propose, see each other again, part as friends, each confirmed), the
// candidate's answer and, when the candidate is undecided, the plea to meet again. The outcome and
// the walkout reason go into the date's record when the ride ends. Now and then a cat sits on the
// street; catching it pays a few coins.
class TaxiHomeSubSceneRoot : public SubSceneRoot {
public:
    enum class Stage { Walkout, Choose, Confirm, Answer, Beg, Ended };

    struct Parts {
        SceneCharacter* client = nullptr;
        SceneCharacter* candidate = nullptr;
        Engine::UI::Label* header = nullptr;
        // Three option slots, top to bottom, and a fourth for going back.
        UIButton* options[3] = {nullptr, nullptr, nullptr};
        UIButton* back = nullptr;
        UIButton* cat = nullptr;
    };
    void SetParts(const Parts& parts);

    bool IsLoaded() override { return true; }
    void SceneActivatedBeforeBegin() override;
    void SceneBegin() override;

    // Ends the ride: writes the outcome into the date's record and moves the date on. An outcome
    // the ride has not settled leaves one already in the record (set by a test or a tool).
    void Continue();

    // The player picks an option slot (0..2) of the bubble on screen, or the back option.
    void ChooseOption(int slot);
    void ChooseBack();
    void CatchCat();

    Stage CurrentStage() const { return _stage; }
    std::int32_t ClientDecisionScore() const { return _clientScore; }
    std::int32_t CandidateDecisionScore() const { return _candidateScore; }
    Model::DateOutcome ActualOutcome() const { return _actualDateOutcome; }
    Model::WalkoutReason Reason() const { return _walkoutReason; }
    bool IsTutorialDate() const { return _isTutorialDate; }
    bool CatPresent() const { return _catPresent; }
    UIButton* Option(int slot) const { return slot >= 0 && slot < 3 ? _parts.options[slot] : nullptr; }
    UIButton* BackOption() const { return _parts.back; }
    Engine::UI::Label* Header() const { return _parts.header; }

protected:
    void OnDisable() override;

private:
    enum class Action { None, Propose, SeeAgain, Friends, Confirm, Beg, DontBeg, Next };

    void ShowChoose();
    void ShowConfirm(Model::DateOutcome outcome);
    void ShowAnswer();
    void ShowBeg();
    void ShowWalkout();
    void SetOption(int slot, const std::string& text, int style, Action action);
    void HideOptions();
    void Run(Action action);
    void FocusFirstOption();

    Parts _parts;
    Stage _stage = Stage::Choose;
    Action _actions[3] = {Action::None, Action::None, Action::None};
    std::int32_t _clientScore = 0, _candidateScore = 0;
    Model::DateOutcome _clientDateOutcome = Model::DateOutcome::Unknown;
    Model::DateOutcome _actualDateOutcome = Model::DateOutcome::Unknown;
    Model::DateOutcome _confirming = Model::DateOutcome::Unknown;
    Model::WalkoutReason _walkoutReason = Model::WalkoutReason::NotApplicable;
    bool _isTutorialDate = false;
    bool _catPresent = false;
    bool _catCaught = false;
    bool _ended = false;
};

} // namespace QOVA
