/*
 * Holds the wheel's pointer near its rest angle and plays a click as pegs pass it. Each physics
 * step first limits the swing and then adds a spring torque against what is left of it. This
 * happens only while the body is dynamic, which the mini-game arranges for the length of a spin.
 */
#include "minigames/topics/WheelOfMisfortuneArrow.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "shell/audio/OneShotAudio.h"

namespace QOVA {

namespace {
// Brings an angle into the range above -180 up to and including 180. fmod keeps the sign, so both
// ends need a check: 270 becomes -90, and -180 becomes 180.
float Wrap180(float degrees) {
    float e = std::fmod(degrees, 360.0f);
    if (e > 180) e -= 360;
    if (e <= -180) e += 360;
    return e;
}
} // namespace

// A world rotation of 180 is rest: 180 + 180 wraps to 0, and 190 gives 10.
float WheelOfMisfortuneArrow::SignedAngleFromDown() const {
    // The pointer hangs from its mount with its up direction pointing at the wheel.
    return Wrap180(GetTransform().Rotation() + 180);
}

// Within 3 degrees of rest there is no torque, which keeps the pointer from being nudged back and
// forth for ever. Beyond that the pull opposes the swing: at 10 degrees, with a strength of 10 and
// a step of 0.02, it is -2. The dead zone uses the local angle and the pull the world angle; the
// two agree when the mount is turned by 180.
float WheelOfMisfortuneArrow::RestoringTorque() const {
    const float e = Wrap180(GetTransform().LocalRotation());
    if (std::fabs(e) < 3) return 0;
    return -_forceStrength * SignedAngleFromDown() * Engine::Time::FixedDeltaTime();
}

void WheelOfMisfortuneArrow::FixedUpdate() {
    Engine::Rigidbody2D* body = _rigidbody.Get();
    if (!body || body->BodyType() != Engine::RigidbodyType2D::Dynamic) return;
    const float e = Wrap180(GetTransform().LocalRotation());
    // The limit is applied first, so the torque below is worked out from the clamped angle: with a
    // limit of 50, a swing of 63 is put back to 50.
    if (std::fabs(e) > _maxAngle) GetTransform().SetLocalRotation(e >= 0 ? _maxAngle : -_maxAngle);
    if (float torque = RestoringTorque(); torque != 0) body->AddTorque(torque);
}

void WheelOfMisfortuneArrow::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    Engine::GameObject* other = collision.collider ? collision.collider->GetGameObject() : nullptr;
    // Pegs are recognised by their object name, so it must stay "Peg". Bouncing on the same peg
    // clicks once, until a different peg has been touched.
    if (!other || other->Name() != "Peg" || other == _lastCollisionPeg.Get()) return;
    OneShotAudio::Event("WheelMisfortuneClickSFX")();
    _lastCollisionPeg = other;
}

} // namespace QOVA
