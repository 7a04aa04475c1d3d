/*
 * Runs the salon's small widgets: the minutes clock, the range of a treatment's length, the star
 * rating, the treatment timer sequence and the stylist's speech bubble. Nearly every animation
 * goes through one helper that feeds a step function from 0 to 1, and the steps hold object
 * references, so a widget that goes away mid-animation is skipped. The timer sequence drives the
 * clock and the range, and takes the drawn minutes off the shared game state on the way. It
 * reports back through a callback, and the speech bubble does the same when it is tapped away.
 */
#include "agency/salon/SalonWidgets.h"

#include <cmath>

#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "characters/CharacterEmote.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/InputManager.h"
#include "input/InputType.h"
#include "model/dates/PreDateInfo.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"
#include "ui/UIInputPromptText.h"

namespace QOVA {

namespace {
using Model::GameText;
// Fast at the start and slow at the end: t = 0.5 already gives 0.875, while 0 and 1 map to
// themselves.
float EaseOutCubic(float t) { return 1 - std::pow(1 - t, 3.0f); }

// Runs step(t) for t from 0 to 1 over the seconds, then step(1). Callers pass a named step: a
// temporary inside a co_await expression is released twice by this compiler.
Engine::Routine Over(float seconds, const std::function<void(float)>& step) {
    // With 0.25 seconds and frames of 0.1 the steps are t = 0, 0.4, 0.8 and then 1. The closing
    // call makes the end value exact whatever the frame rate, and is the sole call when seconds is
    // zero or less. The step is held by reference, so the caller's function must live until this
    // routine has finished.
    float elapsed = 0;
    while (seconds > 0 && elapsed < seconds) {
        step(elapsed / seconds);
        co_await Engine::Wait::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    step(1);
}

// Accepts null, so steps can pass the result of a reference lookup straight in.
void ScaleOf(Engine::Component* c, float s) {
    if (c) c->GetGameObject()->GetTransform().SetLocalScale({s, s, 1});
}
} // namespace

namespace SalonUi {
void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void SetShown(Engine::Component* component, bool shown) {
    if (component) component->GetGameObject()->SetActive(shown);
}
// Asks for activity in the hierarchy, so a component under a switched-off parent counts as not
// shown.
bool IsShown(const Engine::Component* component) {
    return component && component->GetGameObject()->ActiveInHierarchy();
}
Engine::UI::RectTransform* RectOf(Engine::Component* component) {
    return component ? component->GetGameObject()->GetComponent<Engine::UI::RectTransform>() : nullptr;
}
// Unlike the component overload this one does not check for null; the caller must pass a real
// object.
Engine::UI::RectTransform* RectOf(Engine::GameObject* object) { return object->GetComponent<Engine::UI::RectTransform>(); }
void SaveGame() {
    if (Top* top = Top::Instance()) top->SaveGame();
}
void Select(Engine::GameObject* object) {
    if (auto* events = Engine::UI::EventSystem::Current(); events && object) events->SetSelectedGameObject(object);
}
Engine::Routine Slide(Engine::UI::RectTransform* rect, Platform::Vector2 from, Platform::Vector2 to, float seconds) {
    // If the rectangle goes away during the slide, the routine still runs for its full time but
    // moves nothing, so a caller waiting on it keeps its timing.
    Engine::ObjectRef<Engine::UI::RectTransform> ref(rect);
    const std::function<void(float)> step0 = [ref, from, to](float t) {
        if (auto* r = ref.Get()) {
            const float e = EaseOutCubic(t);
            r->SetAnchoredPosition({from.x + (to.x - from.x) * e, from.y + (to.y - from.y) * e});
        }
    };
    co_await Over(seconds, step0);
}
Engine::Routine Fade(Engine::UI::Image* image, float from, float to, float seconds) {
    Engine::ObjectRef<Engine::UI::Image> ref(image);
    const std::function<void(float)> step1 = [ref, from, to](float t) {
        if (auto* i = ref.Get()) i->SetAlpha(from + (to - from) * t);
    };
    co_await Over(seconds, step1);
}
void Focus(Engine::Component* component) {
    if (!component) return;
    if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(component->GetGameObject());
}
} // namespace SalonUi

// The label never shows a minus sign: -5 reads "5" in the bad colour with the second caption. Zero
// still counts as on time.
void SalonDateTimerUI::SetTime(int minutesToDate) {
    if (timerLabel) {
        timerLabel->SetText(std::to_string(minutesToDate >= 0 ? minutesToDate : -minutesToDate));
        timerLabel->SetColor(minutesToDate >= 0 ? goodColour : badColour);
    }
    if (toDateLabel) toDateLabel->SetText(GameText::GetString(minutesToDate >= 0 ? "#salonClock01" : "#salonClock02"));
}

void SalonTimeRangeUI::Setup(int minTime, int maxTime) {
    if (minLabel) minLabel->SetText(std::to_string(minTime));
    if (maxLabel) maxLabel->SetText(std::to_string(maxTime));
    if (middleLabel) middleLabel->SetText("-");
    // Animate leaves the outer labels at scale 0 and the drawn minutes in the middle one, so a
    // reused widget needs its scales and its dash put back here.
    ScaleOf(minLabel, 1);
    ScaleOf(maxLabel, 1);
    ScaleOf(middleLabel, 1);
}

void SalonTimeRangeUI::AnimateToFinalTime(int finalTime, std::function<void()> onAnimationComplete) {
    StartRoutine(Animate(finalTime, std::move(onAnimationComplete)));
}

// Pulses min, max, min, max for 0.25 seconds each, holds for 0.75, then swaps the range for the
// drawn number, about two seconds in all. The callback comes last, and the treatment timer waits
// for it.
Engine::Routine SalonTimeRangeUI::Animate(int finalTime, std::function<void()> onAnimationComplete) {
    Engine::UI::Label* pulses[4] = {minLabel, maxLabel, minLabel, maxLabel};
    for (int i = 0; i < 4; ++i) {
        Engine::ObjectRef<Engine::UI::Label> label(pulses[i]);
        // Half a sine wave: the scale goes from 1 up to 1.25 at t = 0.5 and back to 1, so no pulse
        // leaves a label enlarged.
        const std::function<void(float)> step2 = [label](float t) { ScaleOf(label.Get(), 1 + 0.25f * std::sin(t * 3.14159f)); };
        co_await Over(0.25f, step2);
    }
    co_await Engine::Wait::Seconds(0.75f);
    Engine::ObjectRef<SalonTimeRangeUI> self(this);
    const std::function<void(float)> step3 = [self](float t) {
        if (auto* r = self.Get()) {
            ScaleOf(r->minLabel, 1 - t);
            ScaleOf(r->maxLabel, 1 - t);
            ScaleOf(r->middleLabel, 1 - t);
        }
    };
    co_await Over(0.15f, step3);
    // The text changes while all three labels are at scale 0, so the dash is never seen turning
    // into the number.
    if (middleLabel) middleLabel->SetText(std::to_string(finalTime));
    const std::function<void(float)> step4 = [self](float t) {
        if (auto* r = self.Get()) ScaleOf(r->middleLabel, t);
    };
    co_await Over(0.15f, step4);
    if (onAnimationComplete) onAnimationComplete();
}

void SalonMakeoverRatingUI::UpdateRating(int rating) {
    if (rating == _currentRating) return;
    const bool up = rating > _currentRating;
    _currentRating = rating;
    for (std::size_t i = 0; i < starImages.size(); ++i) {
        auto* star = starImages[i];
        if (!star) continue;
        // Stars count from 0, so a rating of 3 lights indexes 0, 1 and 2. A rating above the
        // number of stars lights the whole row.
        const bool lit = static_cast<int>(i) < rating;
        if (lit && star->sprite != activeStar) {
            star->sprite = activeStar;
            // The delay follows the star's place in the row: going from 2 to 4 pops indexes 2 and
            // 3 after 0.2 and 0.3 seconds. The sprite has changed by then; the pop is an extra,
            // left out when the row is not on screen.
            if (up && GetGameObject()->ActiveInHierarchy()) StartRoutine(Pop(star, 0.1f * static_cast<float>(i)));
        } else if (!lit && star->sprite == activeStar) {
            star->sprite = inactiveStar;
        }
    }
}

Engine::Routine SalonMakeoverRatingUI::Pop(Engine::UI::Image* star, float delay) {
    Engine::ObjectRef<Engine::UI::Image> ref(star);
    ScaleOf(star, 1);
    co_await Engine::Wait::Seconds(delay);
    OneShotAudio::Event("GenericContinueSFX")();
    // With the defaults each half lasts 0.15 seconds: up to 1.4 slowing towards the peak, then
    // back to 1 gathering speed.
    const float half = animationDuration / 2, pop = popScale;
    const std::function<void(float)> step5 = [ref, pop](float t) { ScaleOf(ref.Get(), 1 + (pop - 1) * (1 - (1 - t) * (1 - t))); };
    co_await Over(half, step5);
    const std::function<void(float)> step6 = [ref, pop](float t) { ScaleOf(ref.Get(), pop + (1 - pop) * t * t); };
    co_await Over(half, step6);
}

int SalonTreatmentTimerGameUI::DrawTreatmentTime(int min, int max) {
    // An empty or reversed range gives min without a random draw, so 20 and 20 is 20 minutes.
    if (max <= min) return min;
    return VXToolbox::RandomToolbox::Range(min, max, true);
}

void SalonTreatmentTimerGameUI::OnDisable() {
    // Switched off in the middle (the scene ending): the input frozen for the treatment comes back.
    if (!_playing) return;
    // Cleared before unfreezing, so a second disable does not release the input again.
    _playing = false;
    if (Top* top = Top::Instance())
        if (auto* input = top->GetInputManager()) input->UnfreezeInput();
}

void SalonTreatmentTimerGameUI::Play(int treatmentTimeMin, int treatmentTimeMax, std::function<void()> onComplete) {
    GetGameObject()->SetActive(true);
    OneShotAudio::Event("SalonTimerStartSequenceSFX")();
    // Marks the treatment as under way; from here until Run clears it, switching the object off
    // counts as an interruption.
    _playing = true;
    _routine = StartRoutine(Run(treatmentTimeMin, treatmentTimeMax, std::move(onComplete)));
}

Engine::Routine SalonTreatmentTimerGameUI::Run(int min, int max, std::function<void()> onComplete) {
    auto* clockRect = SalonUi::RectOf(_parts.dateClock);
    auto* rangeRect = SalonUi::RectOf(_parts.timeRange);
    Engine::Transform* clockParent = clockRect ? clockRect->GetGameObject()->GetTransform().Parent() : nullptr;
    Engine::Transform* rangeParent = rangeRect ? rangeRect->GetGameObject()->GetTransform().Parent() : nullptr;
    // An anchored position is relative to the parent, so two are kept for each rectangle: this one
    // under its own parent, for the final restore, and another read after the move, for the
    // slides.
    const Platform::Vector2 clockHome = clockRect ? clockRect->AnchoredPosition() : Platform::Vector2{};
    const Platform::Vector2 rangeHome = rangeRect ? rangeRect->AnchoredPosition() : Platform::Vector2{};
    // Over the dimmer while the timer plays.
    for (auto* rect : {clockRect, rangeRect})
        if (rect) rect->GetGameObject()->GetTransform().SetParent(&GetGameObject()->GetTransform(), true);
    const Platform::Vector2 clockFrom = clockRect ? clockRect->AnchoredPosition() : Platform::Vector2{};
    const Platform::Vector2 rangeFrom = rangeRect ? rangeRect->AnchoredPosition() : Platform::Vector2{};
    SalonUi::SetShown(_parts.timeRange, true);
    if (_parts.dimmer) _parts.dimmer->SetAlpha(0);
    co_await SalonUi::Fade(_parts.dimmer, 0, 0.75f, 0.25f);
    // Both slides run as separate routines so that they move together; the half-second wait below
    // matches their length.
    StartRoutine(SalonUi::Slide(clockRect, clockFrom, _parts.clockTarget, 0.5f));
    StartRoutine(SalonUi::Slide(rangeRect, rangeFrom, _parts.timeRangeTarget, 0.5f));
    OneShotAudio::Event("SalonTimerMoveInSFX")();
    co_await Engine::Wait::Seconds(0.5f);

    const int time = DrawTreatmentTime(min, max);
    _lastTime = time;
    // Without a range widget nobody would raise this flag, so it starts out true and the wait
    // below falls through.
    _rangeDone = _parts.timeRange == nullptr;
    Engine::ObjectRef<SalonTreatmentTimerGameUI> self(this);
    if (_parts.timeRange)
        _parts.timeRange->AnimateToFinalTime(time, [self] {
            if (auto* timer = self.Get()) timer->_rangeDone = true;
        });
    OneShotAudio::Event("SalonTimerCoutdownSFX")();
    while (!_rangeDone) co_await Engine::Wait::NextFrame();
    OneShotAudio::Event("SalonTimerCountdownCompleteSFX")();
    co_await Engine::Wait::Seconds(0.5f);

    OneShotAudio::Event("SalonTimerClockDisappearSFX")();
    {
        Engine::ObjectRef<Engine::UI::RectTransform> range(rangeRect);
        const Platform::Vector2 from = _parts.timeRangeTarget, to = _parts.clockTarget;
        const std::function<void(float)> step7 = [range, from, to](float t) {
            if (auto* r = range.Get()) {
                // Eases in, so the range speeds up into the clock while shrinking to a quarter of
                // its size.
                const float e = t * t;
                r->SetAnchoredPosition({from.x + (to.x - from.x) * e, from.y + (to.y - from.y) * e});
                const float s = 1 - 0.75f * e;
                r->GetGameObject()->GetTransform().SetLocalScale({s, s, 1});
            }
        };
        co_await Over(0.5f, step7);
    }
    SalonUi::SetShown(_parts.timeRange, false);

    const auto& state = Model::GameState::Current();
    // Without date info the count starts from 60 for display, and the result is not stored.
    const int before = state && state->PreDateInfo ? state->PreDateInfo->MinutesUntilDate : 60;
    const int after = before - time;
    // The stored time changes at once and the clock catches up afterwards: 40 minutes less a draw
    // of 15 stores 25. Values below zero are kept as lateness, so 10 less 25 stores -15.
    if (state && state->PreDateInfo) state->PreDateInfo->MinutesUntilDate = after;
    OneShotAudio::Event("SalonTimerResultUpdateSFX")();
    {
        Engine::ObjectRef<SalonDateTimerUI> clock(_parts.dateClock);
        const std::function<void(float)> step8 = [clock, before, after](float t) {
            // Rounds to whole minutes on the way; the closing step at t = 1 shows exactly the
            // stored result.
            if (auto* c = clock.Get()) c->SetTime(static_cast<int>(std::nearbyint(before + (after - before) * t)));
        };
        co_await Over(0.35f, step8);
    }
    co_await Engine::Wait::Seconds(0.25f);
    StartRoutine(SalonUi::Slide(clockRect, _parts.clockTarget, clockFrom, 0.35f));
    // The range is hidden at this point, so it can jump back without a slide.
    if (rangeRect) rangeRect->SetAnchoredPosition(rangeFrom);
    OneShotAudio::Event("SalonTimerMoveOutSFX")();
    co_await Engine::Wait::Seconds(0.35f);

    // Arriving at exactly 0 minutes is still on time and gets the good ending.
    const bool late = after < 0;
    if (late)
        OneShotAudio::Event("SalonTimerEndingBadSFX")();
    else
        OneShotAudio::Event("SalonTimerEndingGoodSFX")();
    if (_parts.client && state && state->Client()) _parts.client->Setup(state->Client());
    co_await SalonUi::Fade(_parts.dimmer, 0.75f, 0, 0.25f);

    // Hands both rectangles back to their own parents and restores the positions taken at the
    // start. The range also needs its scale reset, since it was shrunk to 0.25.
    if (clockRect && clockParent) {
        clockRect->GetGameObject()->GetTransform().SetParent(clockParent, true);
        clockRect->SetAnchoredPosition(clockHome);
    }
    if (rangeRect && rangeParent) {
        rangeRect->GetGameObject()->GetTransform().SetParent(rangeParent, true);
        rangeRect->SetAnchoredPosition(rangeHome);
        rangeRect->GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
    }
    SalonUi::SetShown(_parts.timeRange, true);
    if (_parts.client)
        _parts.client->PlayAnimation(late ? "characterAnim_worried_player" : "characterAnim_happyPlayer02", true, 1);
    // Must come before the object is switched off: OnDisable then sees a finished treatment and
    // leaves the input freeze alone. The callback runs last, when the clock and range are back in
    // place.
    _playing = false;
    GetGameObject()->SetActive(false);
    if (onComplete) onComplete();
}

void SalonStylistMessageSpeechUI::SetParts(const Parts& parts) {
    _parts = parts;
    Engine::ObjectRef<SalonStylistMessageSpeechUI> self(this);
    if (_parts.tapToContinue)
        _parts.tapToContinue->AssignOnClick([self] {
            if (auto* m = self.Get()) m->TapToContinueClicked();
        });
}

void SalonStylistMessageSpeechUI::Setup(const std::shared_ptr<Model::Character>& character) {
    if (!_parts.stylist || !character) return;
    _parts.stylist->Setup(character);
    // Comes after the stylist's own setup, because the mirror is built from the stylist's
    // customizer.
    if (_parts.mirror) _parts.mirror->Setup(_parts.stylist->GetCharacterCustomizer());
    if (auto* emote = _parts.stylist->Emote()) emote->ChangeExpression("happy player");
}

void SalonStylistMessageSpeechUI::Show(const std::string& speechText, bool tapToContinue) {
    GetGameObject()->SetActive(true);
    _ready = false;
    _text = speechText;
    SalonUi::SetShown(_parts.prompt, false);
    SalonUi::SetShown(_parts.tapToContinue, tapToContinue);
    if (_parts.canvasGroup) _parts.canvasGroup->alpha = 0;
    if (_parts.speech) _parts.speech->SetText(speechText);
    // Stops the previous message's routine, which could otherwise mark the new message as ready
    // too early.
    if (!_routine.IsDone()) _routine.Stop();
    // The prompt names the device in use: click, press the pad's button or tap.
    if (_parts.promptText)
        _parts.promptText->SetWaitText(GameText::GetString("#clicktocontinue"), GameText::GetString("#presstocontinue"),
                                       GameText::GetString("#taptocontinue"));
    _routine = StartRoutine(Appear(tapToContinue));
}

Engine::Routine SalonStylistMessageSpeechUI::Appear(bool tapToContinue) {
    // The bubble stays transparent for two frames after its text is set, then appears in one go.
    co_await Engine::Wait::NextFrame();
    co_await Engine::Wait::NextFrame();
    if (_parts.canvasGroup) _parts.canvasGroup->alpha = 1;
    if (_parts.stylist) _parts.stylist->PlayAnimation("characterAnim_happyPlayer01_speech", true, 1);
    if (tapToContinue) SalonUi::Focus(_parts.tapToContinue);
    co_await Engine::Wait::Seconds(0.15f);
    // A message without a tap ends here: the prompt stays hidden and a click is ignored because
    // the ready flag is never set.
    if (!tapToContinue) co_return;
    co_await Engine::Wait::Seconds(0.35f);
    // The message may have been hidden during the half second of waiting; the prompt and the focus
    // must not come back then.
    if (!GetGameObject()->ActiveInHierarchy()) co_return;
    SalonUi::SetShown(_parts.prompt, true);
    SalonUi::SetShown(_parts.tapToContinue, true);
    SalonUi::Focus(_parts.tapToContinue);
    _ready = true;
}

void SalonStylistMessageSpeechUI::TapToContinueClicked() {
    // A tap before the prompt shows does nothing, so a hurried press cannot skip the advice unread.
    if (!_ready) return;
    // Cleared first so that a double click dismisses once. The bubble is hidden before the
    // callback, so a handler can show the next message without it being switched off again.
    _ready = false;
    GetGameObject()->SetActive(false);
    if (onDismissed) onDismissed();
}

} // namespace QOVA
