/*
 * Draws the day's marks and a countdown on the menu button while it is enabled. OnEnable draws the
 * marks, starts a routine that ticks once a second and subscribes to claims and completions;
 * OnDisable stops all of that. Refresh redraws the marks from the model, while Tick writes the
 * remaining time and asks for new challenges when the UTC date changes.
 */
#include "menus/challenges/UIDailyChallengesButton.h"

#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/challenges/DailyChallengesRules.h"
#include "model/progression/DailyChallenges.h"
#include "model/progression/ProgressionClock.h"
#include "model/state/GameState.h"
#include "online/DailyChallengesManager.h"
#include "shell/Top.h"

namespace QOVA {

namespace {
using DailyChallengesRules::Challenges;
} // namespace

void UIDailyChallengesButton::SetParts(const Parts& parts) { _parts = parts; }

// Every time read in this class comes through here, so a clock set with SetClock governs both the
// date check and the countdown.
Platform::DateTime UIDailyChallengesButton::Now() const {
    return _clock ? _clock() : Model::ProgressionClock::UtcNow();
}

void UIDailyChallengesButton::OnEnable() {
    Refresh();
    // Stops a routine left from an earlier enable, so two never tick side by side.
    if (_countdown.IsValid()) _countdown.Stop();
    // Must be set before the routine starts: its first step is Tick, which would take an unset
    // date for a new day and fetch.
    _lastSeenDate = Now().Date();
    _countdown = StartRoutine(Countdown());
    _subscriptions.clear();
    // Plain progress is not listened for, because a mark shows only the state and not the amount.
    if (Model::DailyChallenges* challenges = Challenges()) {
        Engine::ObjectRef<UIDailyChallengesButton> self(this);
        _subscriptions.push_back(challenges->OnChallengeClaimed.Subscribe([self](const std::string&, int) {
            if (auto* button = self.Get()) button->Refresh();
        }));
        _subscriptions.push_back(challenges->OnChallengeCompleted.Subscribe([self](const std::string&) {
            if (auto* button = self.Get()) button->Refresh();
        }));
    }
}

void UIDailyChallengesButton::OnDisable() {
    StopMarks();
    if (_countdown.IsValid()) _countdown.Stop();
    _countdown = {};
    _subscriptions.clear();
}

// A pulse can be stopped at a scale anywhere between 1 and 1.25, so the scale is put back by hand.
void UIDailyChallengesButton::StopMarks() {
    for (Engine::UI::Image* mark : _parts.checkmarks) {
        if (!mark) continue;
        Engine::Tweens::Kill(mark->GetGameObject());
        mark->GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
    }
}

void UIDailyChallengesButton::Refresh() {
    // Comes first because a mark may change state: one just claimed would otherwise go on pulsing
    // as a tick.
    StopMarks();
    Model::DailyChallenges* challenges = Challenges();
    const bool hasData = challenges && !challenges->GetChallenges().empty();
    if (_parts.noDataIndicator) _parts.noDataIndicator->SetActive(!hasData);
    if (_parts.checkboxesContainer) _parts.checkboxesContainer->SetActive(hasData);
    if (_parts.countdownLabel) _parts.countdownLabel->GetGameObject()->SetActive(hasData);
    if (!hasData) {
        for (Engine::UI::Image* mark : _parts.checkmarks)
            if (mark) {
                mark->SetEnabled(false);
                mark->SetAlpha(1);
            }
        return;
    }
    const auto marks = DailyChallengesRules::MarkStates(*challenges);
    using Model::DailyChallengeState;
    // Ends at the shorter of the two lists. With four marks and three images the fourth is not
    // drawn; in-progress marks are sorted last, so they drop out first.
    for (std::size_t i = 0; i < marks.size() && i < _parts.checkmarks.size(); ++i) {
        Engine::UI::Image* mark = _parts.checkmarks[i];
        if (!mark) continue;
        Engine::GameObject* object = mark->GetGameObject();
        object->SetActive(true);
        mark->SetColor(Platform::Color::White());
        object->GetTransform().SetLocalScale({1, 1, 1});
        switch (marks[i]) {
        // Turns off the picture but leaves its object active.
        case DailyChallengeState::InProgress: mark->SetEnabled(false); break;
        case DailyChallengeState::Completed:
            mark->SetEnabled(true);
            mark->sprite = _parts.exclamation;
            // Grows for 0.4 seconds and shrinks for 0.4, without end; only StopMarks finishes it.
            Engine::ObjectTweens::Scale(object, {PulseScale, PulseScale, 1}, PulseSeconds)
                ->SetEase(Engine::Ease::InOutSine)
                .SetLoops(-1, Engine::LoopType::Yoyo);
            break;
        case DailyChallengeState::Claimed:
            mark->SetEnabled(true);
            mark->sprite = _parts.checkmark;
            mark->SetAlpha(1);
            break;
        }
    }
}

void UIDailyChallengesButton::Tick() {
    const Platform::DateTime now = Now();
    if (now.Date() != _lastSeenDate) {
        // Stored before the fetch, so a date change asks once and not again every second.
        _lastSeenDate = now.Date();
        Engine::ObjectRef<UIDailyChallengesButton> self(this);
        Top* top = Top::Instance();
        if (DailyChallengesManager* manager = top ? top->GetDailyChallengesManager() : nullptr)
            manager->FetchDailyChallengesIfNeeded([self] {
                if (auto* button = self.Get()) button->Refresh();
            });
    }
    if (_parts.countdownLabel) _parts.countdownLabel->SetText(DailyChallengesRules::TimeLeftText(now));
}

Engine::Routine UIDailyChallengesButton::Countdown() {
    // Has no exit of its own; it runs until the handle kept in _countdown is stopped.
    while (true) {
        Tick();
        co_await Engine::Wait::RealSeconds(1);
    }
}

} // namespace QOVA
