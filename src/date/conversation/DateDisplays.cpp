/*
 * Shows the state of a date as animated icons: strikes, a red flag and chemistry vials. As the
 * scene loads, the strike row and the chemistry display read the current game state, put their
 * icons in a resting look and subscribe to model events; each event then picks an icon by index
 * and starts its tween. The red flag stands apart and runs as a timed routine whenever it is
 * played. Tween and event callbacks hold ObjectRefs to components, because they may run after the
 * object is gone. The part and list setters must run before the setup calls, which work on what
 * was stored.
 */
#include "date/conversation/DateDisplays.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/helpers/DelayedCall.h"
#include "core/helpers/GameTweenLibrary.h"
#include "core/toolbox/MathToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "model/state/GameState.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

namespace {
// Rewrites alpha alone and keeps the image's red, green and blue. A null image is ignored, so
// callers can pass the result of an ObjectRef directly.
void SetAlpha(Engine::UI::Image* image, float alpha) {
    if (!image) return;
    auto colour = image->GetColor();
    colour.a = alpha;
    image->SetColor(colour);
}
void SetShown(Engine::UI::Image* image, bool shown) {
    if (image) image->GetGameObject()->SetActive(shown);
}
// Returns a reference, so the case without a game state needs an object that outlives the call:
// the static empty pointer. Callers test the result before use, which covers both a missing state
// and a missing date.
const std::shared_ptr<Model::Date>& CurrentDate() {
    static const std::shared_ptr<Model::Date> none;
    const auto& state = Model::GameState::Current();
    return state ? state->Date : none;
}
} // namespace

void UIDateStrike::SetParts(Engine::UI::Image* inactiveImage, Engine::UI::Image* activeImage) {
    _inactiveImage = inactiveImage;
    _activeImage = activeImage;
}

void UIDateStrike::Setup() {
    SetShown(_inactiveImage.Get(), true);
    SetAlpha(_inactiveImage.Get(), 0.5f);
    SetShown(_activeImage.Get(), false);
}

// The two images are swapped before the null check, so the unlit icon is hidden even when there is
// no lit image to animate.
void UIDateStrike::AnimateAddStrike() {
    auto* active = _activeImage.Get();
    SetShown(active, true);
    SetShown(_inactiveImage.Get(), false);
    if (!active) return;
    Engine::GameObject* icon = active->GetGameObject();
    // A tween still running from an earlier add or remove would go on writing the scale and fight
    // the new one, so it is killed before the start scale is set.
    Engine::Tweens::Kill(icon);
    icon->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    Engine::ObjectTweens::Scale(icon, {1, 1, 1}, AddSeconds)->SetEase(Engine::Ease::OutBack).SetOvershoot(AddOvershoot);
}

void UIDateStrike::AnimateRemoveStrike() {
    auto* active = _activeImage.Get();
    Engine::ObjectRef<UIDateStrike> self(this);
    // Shared by both paths below: run at once when there is nothing to animate, or at the end of
    // the bounce. The scale goes back to 1 so that the lit image is not left at whatever size the
    // bounce ended on.
    auto putOut = [self] {
        auto* strike = self.Get();
        if (!strike) return;
        if (auto* lit = strike->_activeImage.Get()) {
            lit->GetGameObject()->GetTransform().SetLocalScale({1, 1, 1});
            SetShown(lit, false);
        }
        SetShown(strike->_inactiveImage.Get(), true);
        SetAlpha(strike->_inactiveImage.Get(), 0.5f);
    };
    // An icon that is already out gets no bounce, but it is still put into the full unlit state.
    if (!active || !active->GetGameObject()->ActiveSelf()) {
        putOut();
        return;
    }
    Engine::GameObject* icon = active->GetGameObject();
    Engine::Tweens::Kill(icon);
    icon->GetTransform().SetLocalScale({1, 1, 1});
    GameTweenLibrary::BounceAttract(icon)->OnComplete(putOut);
}

bool UIDateStrike::IsLit() const {
    auto* active = _activeImage.Get();
    return active && active->GetGameObject()->ActiveSelf();
}

void UIDateStrikes::SetStrikes(std::vector<UIDateStrike*> strikes, bool autoUpdate) {
    _strikes.clear();
    for (auto* strike : strikes) _strikes.emplace_back(strike);
    _autoUpdate = autoUpdate;
}

void UIDateStrikes::OnSceneLoaded() {
    const auto& date = CurrentDate();
    // Without a date the maximum is 0, which hides the whole row below and makes both update
    // methods return early.
    _maxStrikes = date ? date->MaxStrikes : 0;
    for (std::size_t i = 0; i < _strikes.size(); ++i) {
        auto* strike = _strikes[i].Get();
        if (!strike) continue;
        strike->Setup();
        // Icons beyond the date's maximum are hidden. With five icons and a maximum of 3, indices
        // 0 to 2 stay visible.
        strike->GetGameObject()->SetActive(static_cast<int>(i) < _maxStrikes);
    }
    // Old subscriptions are dropped first, so loading again neither doubles the animations nor
    // keeps listening to a previous date.
    _added.Reset();
    _removed.Reset();
    if (_autoUpdate && date) {
        Engine::ObjectRef<UIDateStrikes> self(this);
        _added = date->OnStrikeAdded.Subscribe([self] {
            if (auto* s = self.Get()) s->DoAddStrikeUpdate();
        });
        _removed = date->OnStrikeRemoved.Subscribe([self] {
            if (auto* s = self.Get()) s->DoRemoveStrikeUpdate();
        });
    }
    _currentStrike = nullptr;
}

// Expects the date's count to include the new strike already: going from 1 to 2 strikes gives
// index 1, the second icon. Counts outside the row or above the maximum are ignored and leave the
// current strike as it was.
void UIDateStrikes::DoAddStrikeUpdate() {
    const auto& date = CurrentDate();
    if (!date) return;
    int index = date->Strikes - 1;
    if (index < 0 || index >= _maxStrikes || index >= static_cast<int>(_strikes.size())) return;
    if (auto* strike = _strikes[static_cast<std::size_t>(index)].Get()) {
        strike->AnimateAddStrike();
        _currentStrike = strike;
    }
}

void UIDateStrikes::DoRemoveStrikeUpdate() {
    const auto& date = CurrentDate();
    if (!date) return;
    // The count is expected to be lowered already, so it is itself the index of the icon to put
    // out. Going from 2 strikes to 1 gives index 1, the same icon that the second strike lit.
    int index = date->Strikes;
    if (index < 0 || index >= _maxStrikes || index >= static_cast<int>(_strikes.size())) return;
    if (auto* strike = _strikes[static_cast<std::size_t>(index)].Get()) {
        strike->AnimateRemoveStrike();
        _currentStrike = strike;
    }
}

void UICandidateRedFlagAnimation::SetParts(const Parts& parts) {
    _flagImage = parts.flagImage;
    _glowImage = parts.glowImage;
    // Without a separate parent the component's own object is what moves, turns and scales.
    _animParent = parts.animParent ? parts.animParent : GetGameObject();
    _redFlagUp = parts.redFlagUp;
    _redFlagDown = parts.redFlagDown;
    _flagUpGlow = parts.flagUpGlow;
    _flagDownGlow = parts.flagDownGlow;
}

// Judged by the sprite now on the flag, not by a timer. With no raised sprite set it is false,
// even if the flag has no sprite either.
bool UICandidateRedFlagAnimation::IsRaised() const {
    auto* flag = _flagImage.Get();
    return flag && _redFlagUp && flag->sprite == _redFlagUp;
}

// The object is activated first because the previous sequence hides it at its end. The increased
// play number lets a sequence tell whether it is still the latest.
void UICandidateRedFlagAnimation::Play(std::function<void()> onComplete) {
    GetGameObject()->SetActive(true);
    StopAllRoutines();
    StartRoutine(Sequence(++_plays, std::move(onComplete)));
}

Engine::Routine UICandidateRedFlagAnimation::Sequence(int play, std::function<void()> onComplete) {
    // A later play takes the flag over; this one still reports its end, when its time is up.
    struct Report {
        std::function<void()> done;
        // Covers a routine whose frame is destroyed before its last lines: the callback is then
        // handed to DelayedCall with no delay, so it does not run inside the destructor. At a
        // normal end the callback has been taken out already and nothing happens here.
        ~Report() {
            if (done) DelayedCall::AfterSeconds(0, std::move(done));
        }
    };
    Report report{std::move(onComplete)};
    Engine::GameObject* parent = _animParent.Get();
    auto* flag = _flagImage.Get();
    auto* glow = _glowImage.Get();
    // A UI object is placed by its anchored position and any other object by its local position.
    // The rise further down makes the same choice, so start and movement use the same coordinates.
    auto place = [](Engine::GameObject* object, float y) {
        if (auto* rect = Engine::UI::RectTransform::Of(object)) rect->SetAnchoredPosition({0, y});
        else object->GetTransform().SetLocalPosition({0, y, 0});
    };
    // Start pose: centred, upright and scaled to nothing in x and y. Running tweens are killed
    // first, since an interrupted play may have left some that would overwrite this pose.
    if (parent) {
        Engine::Tweens::Kill(parent);
        place(parent, 0);
        parent->GetTransform().SetLocalRotation(0);
        parent->GetTransform().SetLocalScale({0, 0, 1});
    }
    if (flag && _redFlagDown) flag->sprite = _redFlagDown;
    if (glow) {
        Engine::Tweens::Kill(glow->GetGameObject());
        if (_flagDownGlow) glow->sprite = _flagDownGlow;
        SetAlpha(glow, 0);
    }

    if (parent) {
        auto rise = Engine::UI::RectTransform::Of(parent)
                        ? Engine::ObjectTweens::AnchoredY(parent, startMovePosYAmount, startMoveTime)
                        : Engine::ObjectTweens::MoveLocalY(parent, startMovePosYAmount, startMoveTime);
        rise->SetEase(Engine::Ease::OutCubic);
        Engine::ObjectTweens::RotateZ(parent, startMoveRotation, startMoveTime);
        Engine::ObjectTweens::Scale(parent, {1, 1, 1}, startMoveTime)->SetEase(Engine::Ease::OutBack).SetOvershoot(2);
    }
    if (glow) Engine::ObjectTweens::Alpha(glow->GetGameObject(), 1, startMoveTime);
    // The tweens run by themselves while the routine waits for the same length of time. With the
    // default times the flag is raised at 0.5 s, starts to shrink at 0.75 s and is gone at 1.25 s,
    // which matches TotalSeconds.
    co_await Engine::Wait::Seconds(startMoveTime);

    if (flag && _redFlagUp) flag->sprite = _redFlagUp;
    if (glow && _flagUpGlow) glow->sprite = _flagUpGlow;
    co_await Engine::Wait::Seconds(holdTime);

    if (glow) Engine::ObjectTweens::Alpha(glow->GetGameObject(), 0, 0.1f);
    if (parent)
        Engine::ObjectTweens::Scale(parent, {0, 0, 1}, disappearTime)->SetEase(Engine::Ease::InBack).SetOvershoot(1.75f);
    co_await Engine::Wait::Seconds(disappearTime);

    // Hidden, and back where the next play starts from.
    if (parent && (parent = _animParent.Get())) {
        Engine::Tweens::Kill(parent);
        place(parent, 0);
        parent->GetTransform().SetLocalRotation(0);
    }
    // A sequence that has been overtaken must not hide the object that the newer play is using.
    if (_plays == play) GetGameObject()->SetActive(false);
    // The callback is moved out and the member cleared before the call, so the destructor cannot
    // report the same end a second time. It runs after the object is hidden, so a callback that
    // starts another play is not undone by this one.
    if (auto done = std::move(report.done)) {
        report.done = nullptr;
        done();
    }
}

void UIChemistryVial::SetParts(Engine::UI::Image* fillImage, Engine::UI::Image* corkImage,
                               Engine::UI::Image* glowImage) {
    _fillImage = fillImage;
    _corkImage = corkImage;
    _glowImage = glowImage;
}

// The clamped value is stored even when there is no fill image, so Fill() stays within 0 to 1 in
// either case. The image is switched to a vertical fill here because the fill amount has no effect
// on other image types.
void UIChemistryVial::Show(float fill) {
    _fill = std::clamp(fill, 0.0f, 1.0f);
    if (auto* image = _fillImage.Get()) {
        image->type = Engine::UI::ImageType::Filled;
        image->fillMethod = Engine::UI::FillMethod::Vertical;
        image->SetFillAmount(_fill);
    }
}

// Jumps to a fill without animation. The fill tween lives on this object and the fade on the
// glow's object, so both are killed; otherwise a running fill would overwrite the new value on its
// next step. The cork follows from the clamped fill.
void UIChemistryVial::Setup(float fillAmount) {
    Engine::Tweens::Kill(GetGameObject());
    if (auto* glow = _glowImage.Get()) Engine::Tweens::Kill(glow->GetGameObject());
    _filling = false;
    Show(fillAmount);
    SetShown(_glowImage.Get(), false);
    SetShown(_corkImage.Get(), _fill >= 1);
}

// Takes a quarter of a second at least; otherwise the target, capped at 1, less three quarters of
// the start. From 0 to 1 takes 1 s, from 0.5 to 0.8 takes 0.8 - 0.375 = 0.425 s, and from 0.8 to
// 0.8 would give 0.2 and is raised to 0.25 s.
float UIChemistryVial::FillSeconds(float previous, float value) {
    return std::max(0.25f, std::min(value, 1.0f) - 0.75f * previous);
}

void UIChemistryVial::PlayMilestones(float value) {
    // Each tenth passed sounds once, in order, however far a frame's step goes.
    constexpr float tenth = 0.1f;
    // The small tolerance absorbs the float error of adding 0.1 repeatedly, so the tenth note is
    // not lost when the sum lands slightly off 1. With the next milestone at 0.3 and a value of
    // 0.52, notes 3, 4 and 5 sound and the milestone moves to 0.6.
    while (_nextMilestone <= 1.0f + 1e-4f && value + 1e-4f >= _nextMilestone) {
        // Rounded rather than truncated, since a sum just under 0.3 divided by a tenth would
        // otherwise give step 2.
        const int step = static_cast<int>(std::lround(_nextMilestone / tenth));
        static const char* const sounds[] = {"ChemistryVialFill1SFX", "ChemistryVialFill2SFX", "ChemistryVialFill3SFX",
                                             "ChemistryVialFill4SFX", "ChemistryVialFill5SFX", "ChemistryVialFill6SFX",
                                             "ChemistryVialFill7SFX", "ChemistryVialFill8SFX", "ChemistryVialFill9SFX",
                                             "ChemistryVialFill10SFX"};
        if (step >= 1 && step <= 10) OneShotAudio::Event(sounds[step - 1])();
        _nextMilestone += tenth;
    }
}

void UIChemistryVial::UpdateValue(float previous, float value, std::function<void()> onAnimationComplete) {
    const float target = std::min(value, 1.0f);
    const float seconds = FillSeconds(previous, value);
    // Tenths that the start has already passed stay silent: a fill from 0.23 first sounds at 0.3.
    _nextMilestone = VXToolbox::MathToolbox::FloorToNearestMultipleOfFactor(previous, 0.1f,
                                                                            VXToolbox::MidpointRounding::AwayFromZero) +
                     0.1f;
    Engine::GameObject* object = GetGameObject();
    // Replaces a fill still in progress, so that two tweens never set the level in turn. The
    // glow's fade is killed for the same reason, then restarted from invisible.
    Engine::Tweens::Kill(object);
    if (auto* glow = _glowImage.Get()) {
        Engine::Tweens::Kill(glow->GetGameObject());
        SetShown(glow, true);
        SetAlpha(glow, 0);
        Engine::ObjectTweens::Alpha(glow->GetGameObject(), 1, 0.05f);
    }
    _filling = true;
    Show(previous);
    Engine::ObjectRef<UIChemistryVial> self(this);
    // The tween ends at the capped target, so a value above 1 fills this vial and goes no further.
    // Each step draws the level first and then plays the notes it has reached.
    Engine::ObjectTweens::Value(object, previous, target, seconds,
                                [self](const float& fill) {
                                    if (auto* vial = self.Get()) {
                                        vial->Show(fill);
                                        vial->PlayMilestones(fill);
                                    }
                                })
        ->OnComplete([self, target, done = std::move(onAnimationComplete)]() mutable {
            auto* vial = self.Get();
            if (!vial) return;
            // Cleared before the callback runs, so code called from there sees the vial as no
            // longer filling.
            vial->_filling = false;
            auto* glow = vial->_glowImage.Get();
            // Below full, the callback runs at once while the glow is still fading; the glow is
            // deactivated after its fade, through a ref because the image may be gone by then.
            if (target < 1) {
                if (glow) {
                    Engine::ObjectRef<Engine::UI::Image> glowRef(glow);
                    Engine::ObjectTweens::Alpha(glow->GetGameObject(), 0, 0.25f)->OnComplete([glowRef] {
                        SetShown(glowRef.Get(), false);
                    });
                }
                if (done) done();
                return;
            }
            // Full: corked, and the glow stays on softly.
            SetShown(vial->_corkImage.Get(), true);
            OneShotAudio::Event("ChemistryVialFullSFX")();
            if (glow) Engine::ObjectTweens::Alpha(glow->GetGameObject(), 0.5f, 0.25f);
            // A full vial reports half a second later, so whoever waits on it starts after the
            // cork has been on view for a moment.
            if (done) DelayedCall::AfterSeconds(0.5f, std::move(done));
        });
}

bool UIChemistryVial::HasCork() const {
    auto* cork = _corkImage.Get();
    return cork && cork->GetGameObject()->ActiveSelf();
}

void UIChemistryDisplay::SetVials(std::vector<UIChemistryVial*> vials) {
    _vials.clear();
    for (auto* vial : vials) _vials.emplace_back(vial);
}

// Indices outside the list give null rather than an error. Callers rely on this when they ask for
// the vial below the first or above the last.
UIChemistryVial* UIChemistryDisplay::Vial(int index) const {
    return index >= 0 && index < static_cast<int>(_vials.size()) ? _vials[static_cast<std::size_t>(index)].Get()
                                                                   : nullptr;
}

void UIChemistryDisplay::OnSceneLoaded() {
    const auto& state = Model::GameState::Current();
    if (state && state->Progression.DateChemistryUnlocked)
        Setup();
    else
        GetGameObject()->SetActive(false);
}

// Stores the anchored position together with the anchors, because the position has a meaning only
// relative to them. Without a RectTransform nothing is recorded and the return slide later just
// reports its end.
void UIChemistryDisplay::RecordPlacement() {
    auto* rect = Engine::UI::RectTransform::Of(GetGameObject());
    if (!rect) return;
    _originalAnchoredPosition = rect->AnchoredPosition();
    _originalAnchorMin = rect->AnchorMin();
    _originalAnchorMax = rect->AnchorMax();
    _placementRecorded = true;
}

// Takes the present placement as the one to return to, so it should be called while the display
// stands in its own place. Calling it again moves the subscriptions to the current pair's history;
// they are dropped before the null check so that an old pair cannot keep driving the vials.
void UIChemistryDisplay::Setup() {
    RecordPlacement();
    const auto& state = Model::GameState::Current();
    auto history = state ? state->CurrentClientCandidateHistory() : nullptr;
    _valueChanged.Reset();
    _pointRemoved.Reset();
    if (!history) return;
    const int points = history->ChemistryPoints();
    // Vials below the point count are full, the one at the count shows the partial progress and
    // the rest are empty. With 1 point and a normalized value of 0.4 the three vials show 1, 0.4
    // and 0.
    for (int i = 0; i < static_cast<int>(_vials.size()); ++i)
        if (auto* vial = Vial(i))
            vial->Setup(i < points ? 1.0f : i == points ? history->NormalizedChemistryValue() : 0.0f);
    _currentPoints = points;
    Engine::ObjectRef<UIChemistryDisplay> self(this);
    _valueChanged = history->OnChemistryValueChanged.Subscribe([self](float previous, float value) {
        if (auto* display = self.Get()) display->OnValueChanged(previous, value);
    });
    _pointRemoved = history->OnChemistryPointRemoved.Subscribe([self](std::int32_t remaining) {
        if (auto* display = self.Get()) display->OnPointRemoved(remaining);
    });
}

// With three points there is no vial left to fill, so further changes are ignored.
void UIChemistryDisplay::OnValueChanged(float previous, float value) {
    if (_currentPoints >= 3) return;
    StartRoutine(ValueChanged(previous, value));
}

// A routine, because a completed vial has to finish before the next one starts. Suppose the value
// goes from 0.8 to 0.1 as the points rise from 0 to 1: vial 0 fills from 0.8 to 1, the routine
// waits for it, and vial 1 then fills from 0 to 0.1.
Engine::Routine UIChemistryDisplay::ValueChanged(float previous, float value) {
    const auto& state = Model::GameState::Current();
    auto history = state ? state->CurrentClientCandidateHistory() : nullptr;
    const int vialIndex = history ? history->ChemistryPoints() : _currentPoints;
    // A vial completed: the value wrapped round, or a point came while this vial was still filling.
    if (value < previous || vialIndex > _currentPoints) {
        // A vial that is already full and at rest needs no top-up, so the wait is skipped.
        if (auto* below = Vial(vialIndex - 1); below && (below->Fill() < 1 || below->IsFilling())) {
            // The flag is shared because the vial's callback may outlive this routine. The raw
            // pointer used for waiting stays valid, since this local keeps the flag alive across
            // the wait.
            auto done = std::make_shared<bool>(false);
            below->UpdateValue(below->Fill(), 1, [done] { *done = true; });
            const bool* finished = done.get();
            co_await Engine::Wait::Until([finished] { return *finished; });
        }
        // Rises by at least one, and further if the history has gained more points, including any
        // that came during the wait. The new vial starts from empty, hence previous becomes 0.
        _currentPoints = history ? std::max(_currentPoints + 1, history->ChemistryPoints()) : _currentPoints + 1;
        previous = 0;
    }
    // A value of exactly 0 leaves the next vial untouched, without glow or sound.
    if (value > 0 && _currentPoints <= 2)
        if (auto* vial = Vial(vialIndex)) vial->UpdateValue(previous, value);
}

// The remaining count is the index of the vial just lost: dropping from 2 points to 1 bounces vial
// 1. Its level changes after the bounce, and the history is read at that moment so that the latest
// progress is shown.
void UIChemistryDisplay::OnPointRemoved(int remaining) {
    _currentPoints = remaining;
    auto* vial = Vial(remaining);
    if (!vial) return;
    Engine::ObjectRef<UIChemistryDisplay> self(this);
    Engine::ObjectRef<UIChemistryVial> vialRef(vial);
    GameTweenLibrary::BounceAttract(vial->GetGameObject())->OnComplete([self, vialRef, remaining] {
        auto* display = self.Get();
        auto* spent = vialRef.Get();
        if (!display || !spent) return;
        const auto& state = Model::GameState::Current();
        auto history = state ? state->CurrentClientCandidateHistory() : nullptr;
        // The lost vial is simply emptied when it is the last of three or when there is no
        // progress to carry over.
        if (remaining > 1 || !history || history->ChemistryValue() <= 0) {
            spent->Setup(0);
            return;
        }
        // The partial progress moves down one vial.
        spent->Setup(history->NormalizedChemistryValue());
        // The progress was shown one vial higher until now. With 1 point remaining and 0.4 of
        // progress, vial 1 takes the 0.4 and vial 2 is emptied.
        if (auto* above = display->Vial(remaining + 1)) above->Setup(0);
    });
}

void UIChemistryDisplay::AnimateToNarrowAspectPosition(float duration, std::function<void()> onComplete) {
    AnimateToCenterPos(NARROW_ASPECT_TARGET_X, duration, std::move(onComplete));
}

void UIChemistryDisplay::AnimateToCenterPos(float targetX, float duration, std::function<void()> onComplete) {
    Engine::GameObject* object = GetGameObject();
    auto* rect = Engine::UI::RectTransform::Of(object);
    Engine::Tweens::Kill(object);
    // Without a RectTransform there is nothing to slide, but the callback still runs so that a
    // waiting caller goes on.
    if (!rect) {
        if (onComplete) onComplete();
        return;
    }
    // Needed when the slide comes before any setup; otherwise the recorded placement is kept, so
    // repeated slides do not replace it with the moved one.
    if (!_placementRecorded) RecordPlacement();
    // The anchors change before the position is read, so both the target x and the unchanged y are
    // measured from the top centre.
    rect->SetAnchorsKeepingPlace({0.5f, 1}, {0.5f, 1});
    Engine::ObjectTweens::AnchoredPosition(object, {targetX, rect->AnchoredPosition().y}, duration)
        ->SetEase(Engine::Ease::OutBack)
        .OnComplete([done = std::move(onComplete)] {
            if (done) done();
        });
}

void UIChemistryDisplay::AnimateToOriginalPosition(float duration, std::function<void()> onComplete) {
    Engine::GameObject* object = GetGameObject();
    auto* rect = Engine::UI::RectTransform::Of(object);
    Engine::Tweens::Kill(object);
    if (!rect || !_placementRecorded) {
        if (onComplete) onComplete();
        return;
    }
    // The original anchors come back first, since the recorded position is relative to them; the
    // tween then covers the remaining distance.
    rect->SetAnchorsKeepingPlace(_originalAnchorMin, _originalAnchorMax);
    Engine::ObjectTweens::AnchoredPosition(object, _originalAnchoredPosition, duration)
        ->SetEase(Engine::Ease::OutCubic)
        .OnComplete([done = std::move(onComplete)] {
            if (done) done();
        });
}

// Ends the event subscriptions and the slide, so neither goes on working for a destroyed display.
void UIChemistryDisplay::OnDestroy() {
    _valueChanged.Reset();
    _pointRemoved.Reset();
    Engine::Tweens::Kill(GetGameObject());
}

} // namespace QOVA
