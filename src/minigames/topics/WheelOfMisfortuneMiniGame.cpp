/*
 * Runs one round of the wheel from charge to result. Setup shuffles the results onto the segments
 * and freezes the bodies, and Show plays the intro and the tutorial before it lets the player
 * spin. The button or a flick then goes through StartPhysicsSpin, FixedUpdate waits for the wheel
 * to slow down, and StopWheel shows whatever result ChangeCurrentResult set last. The flags
 * _wheelStarted and _wheelStopped gate nearly every step. SetParts must come before SetTuning and
 * Setup, which both write into the parts.
 */
#include "minigames/topics/WheelOfMisfortuneMiniGame.h"

#include <algorithm>
#include <cmath>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"
#include "minigames/frame/MiniGameServices.h"
#include "minigames/frame/MiniGameTuning.h"
#include "minigames/topics/WheelOfMisfortuneArrow.h"
#include "minigames/topics/WheelOfMisfortuneLightAnimator.h"
#include "minigames/topics/WheelOfMisfortuneSegment.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageMultilineTitle.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIFullscreenButton.h"

namespace QOVA {

namespace {
constexpr const char* WheelOfMisfortunePrefix = "[WheelOfMisfortune] ";
using Result = WheelOfMisfortuneMiniGameResult;

// The reader works on integers, so the enum list is converted there and back. The current list
// goes in as the starting value, which keeps the defaults if the reader leaves it alone. The
// bounds 0 and 3 limit what is cast back to a result.
void ReadResults(const MiniGameTuningReader& reader, const char* name, std::vector<Result>& list) {
    std::vector<std::int32_t> values;
    for (Result r : list) values.push_back(static_cast<int>(r));
    reader.List(name, values, 0, 3);
    list.clear();
    for (int v : values) list.push_back(static_cast<Result>(v));
}

void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Turns a component that may be null into an object that may be null, so that SetShown can take
// optional parts.
template <class T>
Engine::GameObject* ObjectOf(T* component) {
    return component ? component->GetGameObject() : nullptr;
}
} // namespace

// Each list has 12 entries with one jackpot, and the fails rise from 0 through 2, 4 and 6 to 8.
// The length must equal the number of segments, or SetupWheel refuses the list. The order here
// doesn't matter, because GenerateResults shuffles a copy.
WheelOfMisfortuneTuning::WheelOfMisfortuneTuning() {
    const Result F = Result::Fail, S = Result::Success, B = Result::Bonus, J = Result::Jackpot;
    allSuccessResults = {S, S, B, S, S, J, S, S, B, S, S, S};
    easyResults = {F, S, S, B, S, S, F, S, S, J, S, S};
    mediumResults = {F, S, F, B, S, S, F, S, S, J, S, F};
    hardResults = {F, S, F, B, F, S, F, S, F, J, S, F};
    hardestResults = {F, F, F, B, F, S, F, F, F, J, F, S};
}

WheelOfMisfortuneTuning WheelOfMisfortuneTuning::Load(const std::string& address) {
    WheelOfMisfortuneTuning tuning;
    MiniGameTuningReader reader(WheelOfMisfortunePrefix, address);
    // Without a file the constructor's defaults are returned as they are.
    if (!reader.IsLoaded()) return tuning;
    ReadResults(reader, "allSuccessResults", tuning.allSuccessResults);
    ReadResults(reader, "easyResults", tuning.easyResults);
    ReadResults(reader, "mediumResults", tuning.mediumResults);
    ReadResults(reader, "hardResults", tuning.hardResults);
    ReadResults(reader, "hardestResults", tuning.hardestResults);
    using T = WheelOfMisfortuneTuning;
    // Each value once: its name in the file, its place and its range (the default is the member's).
    static const TuningField<T> fields[] = {
        {"bonusCoins", &T::bonusCoins, 1, 30},
        {"jackpotCoins", &T::jackpotCoins, 1, 30},
        {"minChargeForce", &T::minChargeForce, 100.0f, 1000.0f},
        {"maxChargeForce", &T::maxChargeForce, 500.0f, 2000.0f},
        {"meterSpeed", &T::meterSpeed, 100.0f, 1000.0f},
        {"minimumVelocityToStop", &T::minimumVelocityToStop, 0.01f, 1.0f},
        {"wheelAngularDrag", &T::wheelAngularDrag, 0.1f, 10.0f},
        {"arrowMaxAngle", &T::arrowMaxAngle, 10.0f, 80.0f},
        {"arrowForceStrength", &T::arrowForceStrength, 0.0f, 1e7f},
        {"attractFlashSpeed", &T::attractFlashSpeed, 0.05f, 2.0f},
        {"resultFlashSpeed", &T::resultFlashSpeed, 0.05f, 2.0f},
        {"cheatCost", &T::cheatCost, 1, 1000},
        {"timesCanCheat", &T::timesCanCheat, -1, 10},
    };
    ReadFields(reader, tuning, fields);
    // The two ranges overlap, so a file may give a minimum of 900 and a maximum of 600; the
    // maximum then becomes 901. UpdateForceMeter divides by the difference, which must not be
    // zero.
    if (tuning.maxChargeForce <= tuning.minChargeForce) tuning.maxChargeForce = tuning.minChargeForce + 1;
    return tuning;
}

void WheelOfMisfortuneMiniGame::SetParts(const Parts& parts) { _parts = parts; }

// Keeps a copy and hands the values on to the wheel, the pointer and the lamps. Parts that are not
// set yet miss them.
void WheelOfMisfortuneMiniGame::SetTuning(const WheelOfMisfortuneTuning& tuning) {
    _tuning = tuning;
    _currentForce = tuning.minChargeForce;
    SetCheatCost(tuning.cheatCost);
    SetTimesCanCheat(tuning.timesCanCheat);
    if (_parts.wheelRigidbody) _parts.wheelRigidbody->SetAngularDrag(tuning.wheelAngularDrag);
    if (_parts.arrow) _parts.arrow->SetSwing(tuning.arrowMaxAngle, tuning.arrowForceStrength);
    if (_parts.lightAnimator) _parts.lightAnimator->SetFlashSpeeds(tuning.attractFlashSpeed, tuning.resultFlashSpeed);
}

// Picks the sprites for a result but doesn't show them; ShowResult does that. Bonus and jackpot
// share one icon, and all the results but a fail share the success background.
void WheelOfMisfortuneMiniGame::SetCurrentResult(Result result) {
    _currentResult = result;
    Engine::UI::Image* icon = _parts.resultIconImage;
    Engine::UI::Image* background = _parts.resultBackgroundImage;
    switch (result) {
    case Result::Bonus:
    case Result::Jackpot:
    case Result::Success:
        if (icon) icon->sprite = result == Result::Success ? _parts.successIcon : _parts.bonusIcon;
        if (background) background->sprite = _parts.successBackground;
        break;
    case Result::Fail:
        if (icon) icon->sprite = _parts.failIcon;
        if (background) background->sprite = _parts.failBackground;
        break;
    }
}

const std::vector<Result>& WheelOfMisfortuneMiniGame::ResultsForLevel(WheelOfMisfortuneDifficulty level) const {
    switch (level) {
    case WheelOfMisfortuneDifficulty::NoFail:
        return _tuning.allSuccessResults;
    case WheelOfMisfortuneDifficulty::Level2:
        return _tuning.mediumResults;
    case WheelOfMisfortuneDifficulty::Level3:
        return _tuning.hardResults;
    case WheelOfMisfortuneDifficulty::Level4:
        return _tuning.hardestResults;
    // Any level without a case of its own gets the easy list.
    default:
        return _tuning.easyResults;
    }
}

void WheelOfMisfortuneMiniGame::Setup(const WheelOfMisfortuneMiniGameParams& params) {
    MiniGameObject::Setup(params);
    // OnCheatApplied raises the price during play, so the starting price is kept for its limits
    // and for EndGame to restore.
    _originalCheatCost = CheatCost();
    _difficulty = params.WheelDifficulty;
    if (UIButton* spin = _parts.spinButton) {
        spin->AssignOnClick([this] { LockForceAndSpin(); });
        spin->GetGameObject()->SetActive(true);
    }
    if (UIFullscreenButton* fullscreen = _parts.fullscreenButton) {
        fullscreen->GetGameObject()->SetActive(false);
        Engine::ObjectRef<UIFullscreenButton> ref(fullscreen);
        // EndGame tells its listeners, who may remove the button, so the button is reached through
        // a reference afterwards.
        fullscreen->AssignOnClick([this, ref] {
            EndGame();
            if (auto* live = ref.Get()) live->GetGameObject()->SetActive(false);
        });
    }
    if (UIButton* back = _parts.backButton) {
        back->AssignOnClick([this] { BackButtonPressed(); });
        back->GetGameObject()->SetActive(false);
    }
    // The results must exist before SetupWheel deals them out to the segments.
    GenerateResults();
    SetupWheel();
    SetupRound();
    if (_parts.arrowCollider) _parts.arrowCollider->SetEnabled(false);
    SetBodiesType(false);
    // Leaves the lamps in a state from which the change to Attract in Show takes effect.
    if (_parts.lightAnimator) _parts.lightAnimator->Setup();
}

// Shuffles its own copy, so the tuning's list keeps its order for the next Setup.
void WheelOfMisfortuneMiniGame::GenerateResults() {
    _resultArray = ResultsForLevel(_difficulty);
    VXToolbox::ArrayToolbox::Shuffle(_resultArray, true);
}

void WheelOfMisfortuneMiniGame::SetupWheel() {
    // On a mismatch no segment is set up at all, so results and segments never pair up in part.
    if (_parts.segments.size() != _resultArray.size()) {
        Platform::Log::Error("The number of segments and results do not match!");
        return;
    }
    for (std::size_t i = 0; i < _parts.segments.size(); ++i)
        if (_parts.segments[i]) _parts.segments[i]->Setup(_resultArray[i], this);
}

// Resets only the flags and widgets of a round. OnCheatApplied uses it for another spin, and the
// segments keep the results they were dealt.
void WheelOfMisfortuneMiniGame::SetupRound() {
    SetCanCheatInner(false);
    SetShown(ObjectOf(_parts.fullscreenButton), false);
    SetShown(ObjectOf(_parts.spinButton), true);
    // The result shows once the wheel has given one.
    SetShown(ObjectOf(_parts.resultBackgroundImage), false);
    SetShown(ObjectOf(_parts.resultIconImage), false);
    _wheelStarted = _wheelStopped = false;
}

// Both bodies change together: static holds wheel and pointer still between spins, and the
// pointer's FixedUpdate does nothing unless its body is dynamic.
void WheelOfMisfortuneMiniGame::SetBodiesType(bool dynamic) {
    const auto type = dynamic ? Engine::RigidbodyType2D::Dynamic : Engine::RigidbodyType2D::Static;
    for (Engine::Rigidbody2D* body : {_parts.wheelRigidbody, _parts.arrowRigidbody})
        if (body) body->SetBodyType(type);
}

// The spin button is locked first and unlocked only after the intro tween and then the tutorial
// have finished.
void WheelOfMisfortuneMiniGame::Show(bool animate) {
    MiniGameObject::Show(animate);
    OneShotAudio::Event("WheelMisfortuneAppearSFX")();
    if (_parts.lightAnimator) _parts.lightAnimator->SetState(WheelOfMisfortuneLightAnimator::LightState::Attract);
    if (UIButton* spin = _parts.spinButton)
        if (auto* inner = spin->Button()) inner->SetInteractable(false);
    _isTutorialDone = false;

    // The tween and the tutorial may finish after this object is gone, so their callbacks hold a
    // reference and check it.
    Engine::ObjectRef<WheelOfMisfortuneMiniGame> self(this);
    auto afterTutorial = [self] {
        WheelOfMisfortuneMiniGame* game = self.Get();
        if (!game) return;
        if (UIButton* spin = game->_parts.spinButton)
            if (auto* inner = spin->Button()) inner->SetInteractable(true);
        // Only while no spin has started: the back button leaves without playing.
        if (!game->_wheelStarted) SetShown(ObjectOf(game->_parts.backButton), true);
        game->ShowStartBelvyMessage();
        // The touch handlers test this flag, so a drag has no effect before this point.
        game->_isTutorialDone = true;
    };
    auto arrived = [self, afterTutorial] {
        if (!self.Get()) return;
        // Without services there is no tutorial to wait for, and the unlocking step has to be
        // called directly.
        if (IMiniGameServices* services = MiniGameServices::Current())
            services->ShowTutorial(TutorialKey, afterTutorial);
        else
            afterTutorial();
    };
    Engine::UI::RectTransform* frame = _parts.frameTransform;
    // With no frame to move, the arrival step runs at once, so the game still becomes playable.
    if (!frame) {
        arrived();
        return;
    }
    Engine::GameObject* object = frame->GetGameObject();
    Engine::Tweens::Kill(object);
    // The present height is where the frame will land. It is lowered by IntroDrop and rises back
    // within a second, overshooting slightly through OutBack.
    const Platform::Vector3 at = object->GetTransform().LocalPosition();
    object->GetTransform().SetLocalPosition({at.x, at.y - IntroDrop, at.z});
    Engine::ObjectTweens::MoveLocalY(object, at.y, 1.0f)->SetEase(Engine::Ease::OutBack).OnComplete(arrived);
}

void WheelOfMisfortuneMiniGame::ShowStartBelvyMessage() {
    if (_parts.belvyMultilineMessage)
        _parts.belvyMultilineMessage->Show(Model::GameText::GetString("#belvygame03"),
                                           Model::GameText::GetString("#belvygame03a"));
}

void WheelOfMisfortuneMiniGame::SubscribeInput() {
    MiniGameObject::SubscribeInput();
    // Dragging the wheel is offered on mobile only; elsewhere the spin button is the way to start.
    if (!Engine::Device::IsMobile()) return;
    InputRoot* root = InputRoot::Current();
    InputReader* reader = root ? root->GetInputReader() : nullptr;
    if (!reader) return;
    // The subscriptions are kept in members because their callbacks capture this; UnsubscribeInput
    // resets them.
    _tapInput = reader->OnPrimaryTap.Subscribe([this](Platform::Vector2 at) { HandleTouchStart(at); });
    _moveInput = reader->OnPointerMoved.Subscribe(
        [this](Platform::Vector2 at, bool dragging) { HandleTouchMove(at, dragging); });
    _holdEndInput = reader->OnPrimaryHoldEnded.Subscribe([this] { HandleTouchEnd(); });
}

void WheelOfMisfortuneMiniGame::UnsubscribeInput() {
    MiniGameObject::UnsubscribeInput();
    _tapInput.Reset();
    _moveInput.Reset();
    _holdEndInput.Reset();
}

// Once a spin starts the meter stands still, until SetupRound clears the flag.
void WheelOfMisfortuneMiniGame::Update() {
    if (!_wheelStarted) UpdateForceMeter();
}

// Moves the charge back and forth between the two limits. With limits of 300 and 900, a speed of
// 500 and a frame of 0.02 seconds, 895 would go to 905, is held at 900 and falls to 890 on the
// next frame. The fill is the share of the range, so 600 shows as 0.5.
void WheelOfMisfortuneMiniGame::UpdateForceMeter() {
    _currentForce += Engine::Time::DeltaTime() * _tuning.meterSpeed * _meterDirection;
    if (_currentForce >= _tuning.maxChargeForce) {
        _currentForce = _tuning.maxChargeForce;
        _meterDirection = -1;
    } else if (_currentForce <= _tuning.minChargeForce) {
        _currentForce = _tuning.minChargeForce;
        _meterDirection = 1;
    }
    if (_parts.forceMeter)
        _parts.forceMeter->SetFillAmount((_currentForce - _tuning.minChargeForce) /
                                         (_tuning.maxChargeForce - _tuning.minChargeForce));
}

void WheelOfMisfortuneMiniGame::LockForceAndSpin() {
    // A second press during a spin must not launch the wheel again.
    if (_wheelStarted) return;
    StartPhysicsSpin(_currentForce, true);
    OneShotAudio::Event("WheelMisfortuneRotateStartSFX")();
}

// Measures the angle round the wheel's centre in the space of its parent, which doesn't turn with
// the wheel. A point 100 right of and 100 above the centre gives 45 degrees. On false, degrees is
// left untouched.
bool WheelOfMisfortuneMiniGame::TouchAngle(Platform::Vector2 screenPoint, float& degrees) const {
    Engine::Rigidbody2D* wheel = _parts.wheelRigidbody;
    auto* rect = wheel ? wheel->GetGameObject()->GetComponent<Engine::UI::RectTransform>() : nullptr;
    Engine::UI::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    Platform::Vector2 local;
    if (!parent || !parent->ScreenPointToLocalPoint(screenPoint, local)) return false;
    const Platform::Vector3 centre = rect->GetTransform().LocalPosition();
    degrees = std::atan2(local.y - centre.y, local.x - centre.x) * 180.0f / 3.14159265f;
    return true;
}

void WheelOfMisfortuneMiniGame::HandleTouchStart(Platform::Vector2 screenPoint) {
    if (_wheelStarted || _wheelStopped || !_isTutorialDone) return;
    float angle = 0;
    if (!TouchAngle(screenPoint, angle)) return;
    _previousTouchAngle = angle;
    _lastDragTime = Engine::Time::ScaledTime();
    // Starting from zero means that a tap without a drag can't reach the speed needed for a spin.
    _currentTouchAngularVelocity = 0;
    _isTouchingWheel = true;
}

void WheelOfMisfortuneMiniGame::HandleTouchMove(Platform::Vector2 screenPoint, bool isDragging) {
    if (!_isTouchingWheel || _wheelStarted || _wheelStopped || !_isTutorialDone || !isDragging) return;
    float angle = 0;
    if (!TouchAngle(screenPoint, angle)) return;
    // The angle jumps where the left side is crossed: going from 175 to -175 gives -350, which
    // wraps to the true step of 10.
    float delta = std::fmod(angle - _previousTouchAngle, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta <= -180) delta += 360;
    if (Engine::Rigidbody2D* wheel = _parts.wheelRigidbody) {
        Engine::Transform& t = wheel->GetTransform();
        t.SetLocalRotation(t.LocalRotation() + delta);
    }
    const double now = Engine::Time::ScaledTime();
    // Two moves at the same time stamp would divide by zero. The wheel still turns, but the speed
    // keeps its last value.
    if (now > _lastDragTime) {
        _currentTouchAngularVelocity = delta / static_cast<float>(now - _lastDragTime);
        _lastDragTime = now;
    }
    _previousTouchAngle = angle;
}

void WheelOfMisfortuneMiniGame::HandleTouchEnd() {
    // The speed counts in either direction: with a minimum of 400, both 500 and -500 spin. A
    // slower release leaves the wheel where it was dragged, and the round stays open.
    if (_isTouchingWheel && std::fabs(_currentTouchAngularVelocity) >= _tuning.minChargeForce) {
        OneShotAudio::Event("WheelMisfortuneRotateStartSFX")();
        StartPhysicsSpin(_currentTouchAngularVelocity, false);
    }
    _currentTouchAngularVelocity = 0;
    _isTouchingWheel = false;
}

// Shared by both ways of starting. The button asks for a random direction, while a flick keeps the
// direction of the finger.
void WheelOfMisfortuneMiniGame::StartPhysicsSpin(float angularVelocity, bool randomiseDirection) {
    if (randomiseDirection && !VXToolbox::RandomToolbox::RandomBool(true)) angularVelocity = -angularVelocity;
    if (_parts.lightAnimator) _parts.lightAnimator->SetState(WheelOfMisfortuneLightAnimator::LightState::Spinning);
    _wheelStarted = true;
    // The shapes take the canvas's current scale before the pointer starts reading them.
    if (Engine::Rigidbody2D* wheel = _parts.wheelRigidbody)
        for (Engine::Collider2D* collider : wheel->GetComponentsInChildren<Engine::Collider2D>()) collider->Refresh();
    if (_parts.arrowCollider) {
        _parts.arrowCollider->SetEnabled(true);
        _parts.arrowCollider->Refresh();
    }
    // The bodies become dynamic before the velocity is set below, because a static body doesn't
    // turn.
    SetBodiesType(true);
    SetShown(ObjectOf(_parts.spinButton), false);
    SetShown(ObjectOf(_parts.backButton), false);
    if (auto* message = _parts.belvyMultilineMessage; message && message->GetGameObject()->ActiveSelf())
        message->Hide(true);
    if (Engine::Rigidbody2D* wheel = _parts.wheelRigidbody) {
        wheel->WakeUp();
        // Set in the same call as _wheelStarted, so FixedUpdate doesn't take the wheel at rest for
        // one that has finished.
        wheel->SetAngularVelocity(angularVelocity);
    }
}

void WheelOfMisfortuneMiniGame::FixedUpdate() {
    if (!_wheelStarted || _wheelStopped || !_parts.wheelRigidbody) return;
    // Compares the size of the speed, since the wheel may turn either way.
    if (std::fabs(_parts.wheelRigidbody->AngularVelocity()) < _tuning.minimumVelocityToStop) StopWheel();
}

// The last segment passed in here decides the result of the spin, and it is the only one left
// highlighted. Null keeps the previous choice.
void WheelOfMisfortuneMiniGame::ChangeCurrentResult(WheelOfMisfortuneSegment* segment) {
    if (!segment) return;
    SetCurrentResult(segment->GetResult());
    for (WheelOfMisfortuneSegment* other : _parts.segments)
        if (other) other->SetSprite(other == segment);
}

void WheelOfMisfortuneMiniGame::StopWheel() {
    // Set first, so FixedUpdate can't stop the same spin twice and EndGame is allowed from here
    // on.
    _wheelStopped = true;
    SetBodiesType(false);
    if (_parts.arrowCollider) _parts.arrowCollider->SetEnabled(false);
    if (_parts.lightAnimator) _parts.lightAnimator->SetState(WheelOfMisfortuneLightAnimator::LightState::Result);
    // Another try is offered only after a fail.
    if (_currentResult == Result::Fail) SetCanCheatInner(true);
    ShowResult();
}

void WheelOfMisfortuneMiniGame::ShowResult() {
    // The amount is worked out for every result because the symbol is registered before the texts
    // are looked up, but only bonus and jackpot pay it.
    const std::int32_t coins = _currentResult == Result::Jackpot ? JackpotCoins() : BonusCoins();
    Model::GameText::AddLocalisedStringForSymbol("@Coins", std::to_string(coins));
    std::string text;
    BelvyMessageTitleType look = BelvyMessageTitleType::Positive;
    switch (_currentResult) {
    case Result::Fail:
        text = Model::GameText::GetStringAndReplaceSymbols("#wof02");
        OneShotAudio::Event("WheelMisfortuneFailSFX")();
        look = BelvyMessageTitleType::Negative;
        break;
    case Result::Success:
        text = Model::GameText::GetStringAndReplaceSymbols("#wof01");
        OneShotAudio::Event("WheelMisfortuneSuccessSFX")();
        break;
    case Result::Bonus:
    case Result::Jackpot:
        text = Model::GameText::GetStringAndReplaceSymbols(_currentResult == Result::Bonus ? "#wof03" : "#wof04");
        // The coins are paid as soon as the result shows, not when the player closes the game.
        if (_player) _player->AddCoins(coins);
        OneShotAudio::Event("ReceiveMoneySFX")();
        break;
    }
    // The symbol is needed only for the lookups above and is removed so it doesn't linger for
    // other texts.
    Model::GameText::RemoveSymbolProcessor("@Coins");
    SetShown(ObjectOf(_parts.resultBackgroundImage), true);
    SetShown(ObjectOf(_parts.resultIconImage), true);
    if (_parts.endGameBelvyMessage) _parts.endGameBelvyMessage->Show(look, text);
    SetShown(ObjectOf(_parts.fullscreenButton), true);
}

void WheelOfMisfortuneMiniGame::OnCheatApplied() {
    // Each use doubles the price, up to eight times the starting one: 10 goes to 20, 40, 80 and
    // then stays at 80. The clamp needs a starting price that is not negative.
    const std::int32_t cost = std::clamp(CheatCost() * 2, _originalCheatCost, _originalCheatCost * 8);
    SetCheatCost(cost);
    if (UICheatButton* hint = CheatButton())
        hint->Setup(
            cost, [this] { OnCheat(); }, true);
    // Clears the started and stopped flags, so the meter runs and the spin button shows again.
    SetupRound();
    if (_parts.endGameBelvyMessage) _parts.endGameBelvyMessage->Hide(false);
    ShowStartBelvyMessage();
}

void WheelOfMisfortuneMiniGame::EndGame() {
    // Ignored until the wheel has stopped, so a result is reported only for a finished spin.
    if (!GetGameObject()->ActiveSelf() || !_wheelStopped) return;
    UnsubscribeInput();
    SetCheatCost(_originalCheatCost);
    if (_parts.endGameBelvyMessage) _parts.endGameBelvyMessage->Hide(true);
    // Listeners get the result while this object is still active; it is switched off afterwards.
    OnComplete.Invoke(_currentResult);
    GetGameObject()->SetActive(false);
}

// Leaves without a result, and only before a spin. After that the round has to end through
// EndGame.
void WheelOfMisfortuneMiniGame::BackButtonPressed() {
    if (!GetGameObject()->ActiveSelf() || _wheelStarted) return;
    UnsubscribeInput();
    if (auto* message = _parts.belvyMultilineMessage; message && message->GetGameObject()->ActiveSelf())
        message->Hide(true);
    OnCancelled.Invoke();
    GetGameObject()->SetActive(false);
}

} // namespace QOVA
