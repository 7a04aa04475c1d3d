/*
 * Runs the blink timer and moves two pupils toward their targets. LateUpdate passes the frame time
 * to Tick, which closes the eyes after a random wait, reopens them after a random duration and
 * then draws both times anew. LookInDirection derives the targets from the tuning ranges, and
 * UpdateEyesPosition eases the pupils there frame by frame. Both paths return the eyes to
 * _lastOpenEyesShape, which Closed does not overwrite.
 */
#include "characters/EyesController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "characters/CharacterRandom.h"
#include "engine/Time.h"

namespace QOVA {

namespace {

// The tolerance is a millionth of the larger magnitude, with a tiny floor so that two zeros still
// pass the strict comparison.
bool Approximately(float a, float b) {
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

} // namespace

void EyesController::Start() {
    SetupBlinkRandomization();
    if (_tuning.startBlinking) _canBlink = true;
}

void EyesController::StartBlinking() {
    SetupBlinkRandomization();
    _canBlink = true;
}

void EyesController::SetupBlinkRandomization() {
    auto& random = CharacterRandom();
    _blinkDuration = random.Range(_tuning.minMaxBlinkDuration.x, _tuning.minMaxBlinkDuration.y);
    _timeBetweenBlinks = random.Range(_tuning.minMaxBetweenBlinks.x, _tuning.minMaxBetweenBlinks.y);
}

void EyesController::LateUpdate() { Tick(Engine::Time::DeltaTime()); }

void EyesController::Tick(float deltaTime) {
    if (_canBlink) {
        _blinkTimer += deltaTime;
        if (!_areEyesClosedFromBlinking && _blinkTimer >= _timeBetweenBlinks) BlinkClose();
        // The timer runs on through the closed phase: with a wait of 3 s and a duration of 0.1 s
        // the eyes close at 3.0 and reopen at 3.1. A step that passes both limits closes and
        // reopens them in one call.
        if (_blinkTimer >= _timeBetweenBlinks + _blinkDuration) {
            ChangeEyes(_lastOpenEyesShape);
            SetupBlinkRandomization();
        }
    }
    UpdateEyesPosition(deltaTime);
}

void EyesController::BlinkClose() {
    // Set before the check, so Tick does not come back here and repeat the warning while the flag
    // stays up.
    _areEyesClosedFromBlinking = true;
    if (!_currentSetData) {
        RigWarning("Do not change eyes before applying it with CharacterCustomizer.", GetGameObject());
        return;
    }
    ShowShape(EyesShape::Closed);
}

void EyesController::LookInDirection(EyesDirection direction, bool snapToPosition, bool openEyes) {
    auto value = static_cast<int>(direction);
    if (value < 0 || value > 12) {
        RigError("Argument out of range: direction " + std::to_string(value), GetGameObject());
        return;
    }
    const auto fh = _tuning.frontEyeHorizontalMinMax, bh = _tuning.backEyeHorizontalMinMax;
    const auto fv = _tuning.frontEyeVerticalMinMax, bv = _tuning.backEyeVerticalMinMax;
    using P = Platform::Vector2;
    P front{0, 0}, back{0, 0};
    switch (direction) {
    case EyesDirection::Default:
        break;
    case EyesDirection::Forwards:
        // With the default range of -0.05 to 0.05 this aims at 0.025, half the maximum, while
        // Backwards goes to the full minimum of -0.05.
        front = {fh.y / 2, 0};
        back = {bh.y / 2, 0};
        break;
    case EyesDirection::Backwards:
        front = {fh.x, 0};
        back = {bh.x, 0};
        break;
    case EyesDirection::Player:
        front = {_tuning.frontEyeLookAtPlayerHorizontal, 0};
        back = {bh.x / 2, 0};
        break;
    case EyesDirection::ForwardsUp:
        front = {fh.y, fv.y};
        back = {bh.y, bv.y};
        break;
    case EyesDirection::ForwardsDown:
        front = {fh.y, fv.x};
        back = {bh.y, bv.x};
        break;
    case EyesDirection::Down:
        front = {0, fv.x};
        back = {0, bv.x};
        break;
    case EyesDirection::Up:
        front = {0, fv.y};
        back = {0, bv.y};
        break;
    case EyesDirection::BackwardsUp:
        front = {fh.x, fv.y};
        back = {bh.x, bv.y};
        break;
    case EyesDirection::BackwardsDown:
        front = {fh.x, fv.x};
        back = {bh.x, bv.x};
        break;
    case EyesDirection::Crossed:
        front = {fh.y, 0};
        back = {bh.x, 0};
        break;
    case EyesDirection::Spread:
        front = {fh.x, 0};
        back = {bh.y, 0};
        break;
    case EyesDirection::Behind:
        front = {fh.y, 0};
        back = {bh.y, 0};
        break;
    }
    _frontEyeTargetPosition = front;
    _backEyeTargetPosition = back;
    // Without a snap the pupils keep their place and ease over in later frames. A snap also sets
    // local z to 0, which easing leaves as it is.
    if (snapToPosition) {
        if (_frontEye) _frontEye->SetLocalPosition({front.x, front.y, 0});
        if (_backEye) _backEye->SetLocalPosition({back.x, back.y, 0});
    }
    // A gaze change during a blink ends the blink even when openEyes is false.
    if (openEyes || _areEyesClosedFromBlinking) ChangeEyes(_lastOpenEyesShape);
}

void EyesController::UpdateEyesPosition(float deltaTime) {
    // At speed 8 a step of 0.016 s covers 0.128 of the remaining distance. A step of 0.2 s would
    // give 1.6 and overshoot, so the clamp lands it on the target.
    float t = std::clamp(_tuning.eyeMoveSpeed * deltaTime, 0.0f, 1.0f);
    auto ease = [t](Engine::Transform* eye, Platform::Vector2 target) {
        if (!eye) return;
        auto p = eye->LocalPosition();
        if (!Approximately(p.x, target.x)) p.x += t * (target.x - p.x);
        if (!Approximately(p.y, target.y)) p.y += t * (target.y - p.y);
        eye->SetLocalPosition(p);
    };
    ease(_frontEye, _frontEyeTargetPosition);
    ease(_backEye, _backEyeTargetPosition);
}

} // namespace QOVA
