/*
 * Runs a timing game in which the player holds to spray and tries to match a target number of
 * seconds. Setup picks the target, Show leads through an optional tutorial to ShowInstructions,
 * and a short routine then opens spraying by setting _canSpray. The hold events start the effects,
 * add frame time to _sprayTimer and stop the effects again, while the pointer position moves the
 * bottle and can end a spray. FinishClicked closes the input, grades the total and starts
 * ResultSequence, which shows the verdict and ends in EndGame. The particle system doubles as
 * state: time counts only while it plays.
 */
#include "minigames/timing/PerfumeMiniGame.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "characters/SceneCharacter.h"
#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Wait.h"
#include "engine/audio/AudioManager.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"
#include "minigames/frame/MiniGameCameraProvider.h"
#include "minigames/frame/MiniGameServices.h"
#include "minigames/frame/MiniGameTuning.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIResultLabel.h"

namespace QOVA {

namespace {
constexpr const char* PerfumePrefix = "[Perfume] ";

using MiniGameHelpers::IsGamepad;
using MiniGameHelpers::ObjectOf;
using MiniGameHelpers::SetActive;

// Left and bottom edges inside, right and top outside.
bool InsideHalfOpen(const Platform::Rect& rect, Platform::Vector2 point) {
    return point.x >= rect.xMin() && point.x < rect.xMax() && point.y >= rect.yMin() && point.y < rect.yMax();
}
} // namespace

// If the file cannot be loaded, the defaults of the struct are returned unchanged.
PerfumeTuning PerfumeTuning::Load(const std::string& address) {
    PerfumeTuning tuning;
    MiniGameTuningReader reader(PerfumePrefix, address);
    if (!reader.IsLoaded()) return tuning;
    using T = PerfumeTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"easyTimes", &T::easyTimes, 1.0f, 60.0f}, {"mediumTimes", &T::mediumTimes, 1.0f, 60.0f},
        {"hardTimes", &T::hardTimes, 1.0f, 60.0f}, {"timesCanCheat", &T::timesCanCheat, -1, 5},
        {"cheatCost", &T::cheatCost, 0, 1000},
    };
    ReadFields(reader, tuning, fields);
    PerfumeResultThresholds& t = tuning.thresholds;
    reader.Number("perfectThreshold", t.Perfect, 0.0f, 10.0f);
    reader.Number("greatThreshold", t.Great, 0.0f, 10.0f);
    reader.Number("goodThreshold", t.Good, 0.0f, 10.0f);
    reader.Number("averageThreshold", t.Average, 0.0f, 10.0f);
    // A worse grade that asked for a closer time than a better one could never be earned.
    if (t.Great < t.Perfect || t.Good < t.Great || t.Average < t.Good) {
        reader.Warn("tuning thresholds are not in order; raised to follow.");
        // Raised from the best grade to the worst, each step using the value just corrected: 0.5,
        // 0.3, 0.4 and 1 become 0.5, 0.5, 0.5 and 1. Another order could leave a gap behind.
        t.Great = std::max(t.Great, t.Perfect);
        t.Good = std::max(t.Good, t.Great);
        t.Average = std::max(t.Average, t.Good);
    }
    return tuning;
}

// The thresholds take effect at once, as they are read when grading. The times matter only at the
// next Setup, which is where the target is chosen.
void PerfumeMiniGame::SetTuning(const PerfumeTuning& tuning) {
    _tuning = tuning;
    SetTimesCanCheat(tuning.timesCanCheat);
    SetCheatCost(tuning.cheatCost);
}

// Only the distance matters for the four passing grades, and each limit is inclusive. The tests
// run from the tightest limit to the widest, so the thresholds must be in ascending order. With a
// target of 5 and an average limit of 1, a spray of 5.8 passes, 3.5 is NotEnough and 6.5 is
// TooMuch.
PerfumeMiniGameResult PerfumeMiniGame::Grade(float targetTime, float sprayedTime,
                                             const PerfumeResultThresholds& thresholds) {
    const float d = std::fabs(targetTime - sprayedTime);
    if (d <= thresholds.Perfect) return PerfumeMiniGameResult::Perfect;
    if (d <= thresholds.Great) return PerfumeMiniGameResult::Great;
    if (d <= thresholds.Good) return PerfumeMiniGameResult::Good;
    if (d <= thresholds.Average) return PerfumeMiniGameResult::Average;
    return sprayedTime < targetTime ? PerfumeMiniGameResult::NotEnough : PerfumeMiniGameResult::TooMuch;
}

// Yellow for a bare pass and green for the better grades; both failures, and a result not yet
// known, fall through to red.
Platform::Color PerfumeMiniGame::GetColorForResult(PerfumeMiniGameResult result) {
    switch (result) {
    case PerfumeMiniGameResult::Average:
        return {1, 0.9216f, 0.0157f, 1};
    case PerfumeMiniGameResult::Good:
    case PerfumeMiniGameResult::Great:
    case PerfumeMiniGameResult::Perfect:
        return {0, 1, 0, 1};
    default:
        return {1, 0, 0, 1};
    }
}

// Alpha is dropped and channels outside 0 to 1 are clamped, so each always fills two digits. The
// yellow of an average result becomes FFEB04: 0.9216 * 255 rounds to 235, which is EB.
std::string PerfumeMiniGame::ColorHex(Platform::Color colour) {
    auto byte = [](float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b));
}

// A perfect result shows the target itself, so 4.9 seconds against 5 reads as 5 when graded
// perfect. Other results show the sprayed time with one decimal. The number is wrapped in a colour
// tag before it replaces the placeholder.
std::string PerfumeMiniGame::FinalTimeText(PerfumeMiniGameResult result, float sprayedTime, float targetTime) {
    const std::string time = result == PerfumeMiniGameResult::Perfect ? fmt::format("{:.0f}", targetTime)
                                                                      : fmt::format("{:.1f}", sprayedTime);
    std::string text = Model::GameText::GetString("#perfumeGame08");
    VXToolbox::StringToolbox::ReplaceAll(text, "@seconds",
                                         "<color=#" + ColorHex(GetColorForResult(result)) + ">" + time + "</color>");
    return text;
}

// Puts the scene in its resting state: no spray, no bottle, no buttons or labels, and spraying
// closed until AllowSprayingSoon opens it.
void PerfumeMiniGame::OnSceneLoaded() {
    if (auto* ps = _parts.sprayPS) {
        ps->Stop(true, true);
        ps->Clear();
    }
    SetActive(ObjectOf(_parts.finishButton), false);
    SetActive(ObjectOf(_parts.resultLabel), false);
    SetActive(ObjectOf(_parts.finalSprayTimeLabel), false);
    SetActive(ObjectOf(CheatButton()), false);
    SetActive(ObjectOf(_parts.belvyMessageTitle), false);
    SetActive(_parts.sprayBottle, false);
    _canSpray = false;
}

// Clears what the last round left behind, so the same object can be played again. Spraying stays
// closed here; it opens only after the instructions are shown.
void PerfumeMiniGame::Setup(const CharacterMiniGameParams& params) {
    MiniGameObject::Setup(params);
    _sprayTimer = 0;
    _result = PerfumeMiniGameResult::Unknown;
    _canSpray = false;
    // A replay offers the hint again; its button still waits for the first spray.
    SetCanCheatInner(true);
    SetActive(ObjectOf(CheatButton()), false);
    if (SceneCharacter* character = _parts.sceneCharacter) character->Setup(params.Character);
    ChangeExpression("worried player");

    // Points at the tuning's own list rather than copying it. A difficulty other than hard or
    // medium gets the easy times.
    std::vector<float>* times = &_tuning.easyTimes;
    if (params.Difficulty == Model::Difficulty::Hard)
        times = &_tuning.hardTimes;
    else if (params.Difficulty == Model::Difficulty::Medium)
        times = &_tuning.mediumTimes;
    // Compares addresses, not contents, so exactly one background is on even if two lists hold the
    // same times.
    SetActive(_parts.easyBackground, times == &_tuning.easyTimes);
    SetActive(_parts.mediumBackground, times == &_tuning.mediumTimes);
    SetActive(_parts.hardBackground, times == &_tuning.hardTimes);
    // Shuffled in place, so the tuning's list keeps the new order for the next round; its first
    // entry becomes the target.
    VXToolbox::ArrayToolbox::Shuffle(*times, true);
    _targetTime = times->empty() ? 0 : times->front();
    // An empty list is logged but does not stop the game, which goes on with a target of 0.
    if (times->empty()) Platform::Log::Error(std::string(PerfumePrefix) + "no target time for this difficulty.");
    // The label is rounded to whole seconds, while grading uses the target's full value.
    if (auto* label = _parts.sprayTargetLabel) label->SetText(fmt::format("{:.0f}", _targetTime));
}

// The instructions come after the tutorial if that message has not been seen, otherwise at once.
// Without services or a game state the tutorial is skipped.
void PerfumeMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    const auto& state = Model::GameState::Current();
    IMiniGameServices* services = MiniGameServices::Current();
    if (services && state && !state->Tutorial.HasSeenMessage(TutorialKey)) {
        // The tutorial may outlast this game, so its callback holds a reference that can be tested
        // instead of a bare pointer.
        Engine::ObjectRef<PerfumeMiniGame> self(this);
        services->ShowTutorial(TutorialKey, [self] {
            if (PerfumeMiniGame* game = self.Get()) game->ShowInstructions();
        });
        return;
    }
    ShowInstructions();
    OneShotAudio::Event("GenericHUDAppearSFX")();
}

void PerfumeMiniGame::ShowInstructions() {
    if (BelvyMessageTitle* title = _parts.belvyMessageTitle) {
        SetActive(title->GetGameObject(), true);
        title->Show(BelvyMessageTitleType::Regular, Model::GameText::GetString("#belvyperfume01"));
    }
    // The tutorial's callback can arrive while the object is hidden, and then the routine is not
    // started.
    if (GetGameObject()->ActiveInHierarchy()) StartRoutine(AllowSprayingSoon());
}

// Until the delay is over, SprayStart ignores a press. The finished check comes after the wait
// because the state may have changed meanwhile.
Engine::Routine PerfumeMiniGame::AllowSprayingSoon() {
    co_await Engine::Wait::Seconds(0.1);
    if (IsFinished()) co_return;
    _canSpray = true;
    SetBottleVisible(true);
}

void PerfumeMiniGame::SubscribeInput() {
    MiniGameObject::SubscribeInput();
    // Dropping the held subscriptions first keeps a repeated call from handling each event twice,
    // which would count spray time double.
    _inputs.clear();
    InputRoot* root = InputRoot::Current();
    InputReader* reader = root ? root->GetInputReader() : nullptr;
    // Without a reader the game simply receives no input of its own.
    if (!reader) return;
    _inputs.push_back(reader->OnPrimaryHoldStarted.Subscribe([this] { SprayStart(); }));
    _inputs.push_back(reader->OnPrimaryHold.Subscribe([this] { Spray(); }));
    _inputs.push_back(reader->OnPrimaryHoldEnded.Subscribe([this] { StopSpraying(); }));
    _inputs.push_back(
        reader->OnPointerPosition.Subscribe([this](Platform::Vector2 position, Platform::Vector2 delta, bool dragging) {
            HandleSprayPosition(position, delta, dragging);
        }));
    _inputs.push_back(reader->OnSecondaryTap.Subscribe([this](Platform::Vector2 point) { HandleSecondaryTap(point); }));
}

void PerfumeMiniGame::UnsubscribeInput() {
    MiniGameObject::UnsubscribeInput();
    // The entries own their subscriptions, so clearing the list is what ends them.
    _inputs.clear();
}

// The camera comes from the provider if it has one, otherwise the main camera is used. With no
// camera the rectangle is returned in screen units; with no backing it is empty.
Platform::Rect PerfumeMiniGame::GetBackingRectWorldBounds() const {
    Engine::UI::RectTransform* rect = _parts.backingRect;
    if (!rect) return {};
    const Platform::Rect screen = rect->ScreenRect();
    Engine::Camera* camera = _parts.cameraProvider ? _parts.cameraProvider->Camera() : nullptr;
    if (!camera) camera = Engine::Camera::Main();
    if (!camera) return screen;
    // Two opposite corners are enough, since the result is an upright rectangle.
    const Platform::Vector3 low = camera->ScreenToWorldPoint({screen.xMin(), screen.yMin(), 0});
    const Platform::Vector3 high = camera->ScreenToWorldPoint({screen.xMax(), screen.yMax(), 0});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Unlike the bounds themselves, this needs both a reader and a camera; without either the pointer
// counts as outside.
bool PerfumeMiniGame::IsPointerInBounds() const {
    InputRoot* root = InputRoot::Current();
    InputReader* reader = root ? root->GetInputReader() : nullptr;
    Engine::Camera* camera = _parts.cameraProvider ? _parts.cameraProvider->Camera() : nullptr;
    if (!camera) camera = Engine::Camera::Main();
    if (!reader || !camera) return false;
    const Platform::Vector2 screen = reader->CurrentPointerPosition();
    const Platform::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return InsideHalfOpen(GetBackingRectWorldBounds(), {world.x, world.y});
}

void PerfumeMiniGame::SprayStart() {
    if (!_canSpray) return;
    // The gamepad skips this test because HandleSprayPosition already holds its bottle within the
    // area.
    if (!IsGamepad() && !IsPointerInBounds()) return;
    SetBottleVisible(true);
    StartSprayEffects();
}

// The old loop is stopped before the new one starts; otherwise its handle would be overwritten and
// it could no longer be stopped from here.
void PerfumeMiniGame::StartSprayEffects() {
    if (auto* ps = _parts.sprayPS) ps->Play();
    ChangeExpression("ooh player");
    StopLoopSound();
    _sprayLoopSFX = Engine::AudioManager::Play(SprayLoopSound);
}

// Runs for as long as the hold lasts, but counts only while the particles play. After the pointer
// leaves the area they are stopped, so holding on adds nothing until a new SprayStart. A scene
// without the particle system never gathers time.
void PerfumeMiniGame::Spray() {
    if (!_canSpray || IsFinished() || !_parts.sprayPS || !_parts.sprayPS->IsPlaying()) return;
    // The finish and cheat buttons first appear here, so neither is offered before something has
    // been sprayed.
    SetActive(ObjectOf(_parts.finishButton), true);
    if (CanCheat()) SetActive(ObjectOf(CheatButton()), true);
    if (BelvyMessageTitle* title = _parts.belvyMessageTitle; title && title->GetGameObject()->ActiveSelf())
        title->Hide(false);
    // Adds up over separate holds: 1.5 seconds and then 2 give 3.5. One frame is added per call,
    // so the event must come once a frame.
    _sprayTimer += Engine::Time::DeltaTime();
}

// A gamepad moves the bottle by delta and is kept inside the area; a pointer places it directly
// and may leave.
void PerfumeMiniGame::HandleSprayPosition(Platform::Vector2 position, Platform::Vector2 delta, bool) {
    if (!_canSpray || !_parts.sprayBottle) return;
    Engine::Camera* camera = _parts.cameraProvider ? _parts.cameraProvider->Camera() : nullptr;
    if (!camera) camera = Engine::Camera::Main();
    if (!camera) return;
    const Platform::Rect bounds = GetBackingRectWorldBounds();
    Engine::Transform& bottle = _parts.sprayBottle->GetTransform();
    if (IsGamepad()) {
        // The delta is in screen units, so the bottle goes to screen space, is shifted there and
        // comes back to world space.
        Platform::Vector3 screen = camera->WorldToScreenPoint(bottle.Position());
        screen.x += delta.x;
        screen.y += delta.y;
        Platform::Vector3 world = camera->ScreenToWorldPoint(screen);
        // The clamp allows the right and top edges, which the pointer's half-open test would count
        // as outside; this path does not use that test.
        world.x = std::clamp(world.x, bounds.xMin(), bounds.xMax());
        world.y = std::clamp(world.y, bounds.yMin(), bounds.yMax());
        bottle.SetPosition({world.x, world.y, 0});
        return;
    }
    const Platform::Vector3 world = camera->ScreenToWorldPoint({position.x, position.y, 0});
    // The bottle follows even outside the area, where it is then hidden, so it is already in the
    // right place when the pointer returns.
    bottle.SetPosition({world.x, world.y, 0});
    if (!InsideHalfOpen(bounds, {world.x, world.y})) {
        // Leaving the area ends this spray; a new hold is needed to spray again.
        StopSpraying();
        SetBottleVisible(false);
    } else {
        SetBottleVisible(true);
    }
}

// The loop sound stops in any case. The particles and the face change only if a spray was under
// way and spraying is still open, so letting go after the finish leaves the face alone.
void PerfumeMiniGame::StopSpraying() {
    StopLoopSound();
    Engine::ParticleSystem* ps = _parts.sprayPS;
    if (ps && ps->IsPlaying() && _canSpray) {
        ps->Stop();
        ChangeExpression("worried player");
    }
}

void PerfumeMiniGame::HandleSecondaryTap(Platform::Vector2) {
    // The tap counts only once some time has been sprayed, matching the finish button, which is
    // hidden until then.
    if (!IsFinished() && _sprayTimer > 0) FinishClicked();
}

void PerfumeMiniGame::FinishClicked() {
    // The verdict is given once, whichever of the button and the tap came first.
    if (IsFinished()) return;
    SetBottleVisible(false);
    SetActive(ObjectOf(_parts.finishButton), false);
    SetCanCheatInner(false);
    // Closed before the effects stop, so hold events that arrive later find spraying shut.
    _canSpray = false;
    StopLoopSound();
    if (auto* ps = _parts.sprayPS) ps->Stop();
    // Capped before grading, so the grade, the log and the label all work from the same number.
    _sprayTimer = std::min(_sprayTimer, MaxSprayTime);
    _result = Grade(_targetTime, _sprayTimer, _tuning.thresholds);
    Platform::Log::Message(fmt::format("{0}Sprayed {1:.2f}s of {2:.0f}s: {3}", PerfumePrefix, _sprayTimer, _targetTime,
                                       Platform::EnumInfo<PerfumeMiniGameResult>::ToString(_result)));
    if (auto* label = _parts.finalSprayTimeLabel) label->SetText(FinalTimeText(_result, _sprayTimer, _targetTime));
    // The routine reads _result, so the grading has to be done before it starts.
    StartRoutine(ResultSequence());
}

// Shows the time first, then the verdict, and ends the game only when the result label has
// reported back and a last second has passed.
Engine::Routine PerfumeMiniGame::ResultSequence() {
    co_await Engine::Wait::Seconds(1);
    SetActive(ObjectOf(_parts.finalSprayTimeLabel), true);
    OneShotAudio::Event("GenericHUDAppearSFX")();
    co_await Engine::Wait::Seconds(1.75);

    struct Verdict {
        const char* key;
        const char* expression;
        bool correct;
    };
    // This starting value is the verdict for too much spray, which has no case of its own below.
    Verdict verdict{"#perfumeGame06", "distraught player", false};
    switch (_result) {
    case PerfumeMiniGameResult::Perfect:
        verdict = {"#perfumeGame01", "happy player", true};
        break;
    case PerfumeMiniGameResult::Great:
        verdict = {"#perfumeGame02", "happy player", true};
        break;
    case PerfumeMiniGameResult::Good:
        verdict = {"#perfumeGame03", "content player", true};
        break;
    case PerfumeMiniGameResult::Average:
        verdict = {"#perfumeGame04", "default player", true};
        break;
    case PerfumeMiniGameResult::NotEnough:
        verdict = {"#perfumeGame05", "disappointed player", false};
        break;
    default:
        break;
    }
    // A member, not a local: the label may call back after this routine was stopped.
    _resultLabelDone = true;
    if (UIResultLabel* label = _parts.resultLabel) {
        // Lowered before the call, so that a label which reports back at once is not overwritten.
        _resultLabelDone = false;
        Engine::ObjectRef<PerfumeMiniGame> self(this);
        auto* rect = Engine::UI::RectTransform::Of(label->GetGameObject());
        label->ShowResultMoveToPositionFadeOut(
            verdict.correct ? ResultLabelType::Correct : ResultLabelType::Wrong, rect->AnchoredPosition(), true,
            [self] {
                if (PerfumeMiniGame* game = self.Get()) game->_resultLabelDone = true;
            },
            Model::GameText::GetString(verdict.key));
    }
    ChangeExpression(verdict.expression);
    // The result label plays the verdict's sound as it moves in; only a scene without one plays it here.
    if (!_parts.resultLabel) {
        if (verdict.correct)
            OneShotAudio::Event("PositiveResultSFX")();
        else
            OneShotAudio::Event("NegativeResultSFX")();
    }
    // Without a label the flag is still true and the wait ends straight away.
    co_await Engine::Wait::Until([this] { return _resultLabelDone; });
    SetActive(ObjectOf(_parts.finalSprayTimeLabel), false);
    co_await Engine::Wait::Seconds(1);
    EndGame();
}

// Input is released and the object hidden before the outcome is passed on. The success is reported
// to the date before OnComplete, so the callback can rely on it.
void PerfumeMiniGame::EndGame() {
    UnsubscribeInput();
    GetGameObject()->SetActive(false);
    // The number behind the enum decides: values above zero are reported as success, so the order
    // of its members matters here.
    if (static_cast<int>(_result) > 0) {
        const auto& state = Model::GameState::Current();
        if (state && state->Date) state->Date->ReportMinigameSuccess(SuccessKey, state->Player);
    }
    if (OnComplete) OnComplete(_result);
}

// Judges the time so far without ending the round, and the player may go on spraying. With a
// target of 6, an average limit of 1 and 2.2 seconds sprayed, the difference of 3.8 gives the "not
// enough" text with 4 filled in.
void PerfumeMiniGame::OnCheatApplied() {
    const float d = std::fabs(_targetTime - _sprayTimer);
    const char* key = "#belvy_perfume_cheat_too_much";
    BelvyMessageTitleType look = BelvyMessageTitleType::Negative;
    // The average limit is the widest of the four, so the "just right" hint covers each passing
    // grade.
    if (d <= _tuning.thresholds.Average) {
        key = "#belvy_perfume_cheat_just_right";
        look = BelvyMessageTitleType::Positive;
    } else if (_sprayTimer < _targetTime) {
        key = "#belvy_perfume_cheat_not_enough";
        look = BelvyMessageTitleType::Regular;
    }
    std::string text = Model::GameText::GetString(key);
    VXToolbox::StringToolbox::ReplaceAll(text, "@perfumeSeconds", fmt::format("{:.0f}", d));
    if (BelvyMessageTitle* title = _parts.belvyMessageTitle) {
        SetActive(title->GetGameObject(), true);
        title->Show(look, text);
    }
}

void PerfumeMiniGame::SetBottleVisible(bool visible) { SetActive(_parts.sprayBottle, visible); }

// The handle is emptied after stopping, so later calls, which also come when nothing was sprayed,
// do not act on the old sound again.
void PerfumeMiniGame::StopLoopSound() {
    _sprayLoopSFX.Stop();
    _sprayLoopSFX = {};
}

// The scene may have no character, or one without an emote; the change is then skipped.
void PerfumeMiniGame::ChangeExpression(const std::string& expression) {
    if (SceneCharacter* character = _parts.sceneCharacter)
        if (CharacterEmote* emote = character->Emote()) emote->ChangeExpression(expression);
}

} // namespace QOVA
