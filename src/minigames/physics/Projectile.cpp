/*
 * Turns drags, taps and stick deflections into a shot velocity and fires the body with it. A press
 * that passes the touch test starts the aim, pointer moves update the velocity and the arc, and a
 * release fires, reports readiness or cancels. The handlers do nothing until SetCanShoot(true),
 * and nothing again once _shot is set. One static selection is shared by all projectiles, so that
 * overlapping touch circles give the press to the nearest one.
 */
#include "minigames/physics/Projectile.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"
#include "minigames/physics/TrajectoryAim.h"
#include "platform/Log.h"

namespace QOVA {

namespace {
using Platform::RadToDeg;
constexpr float DegToRad = 0.01745329252f;
// A stick deflection is tiny next to a drag in world units.
constexpr float StickPullScale = -10;
} // namespace

InputType Projectile::CurrentInputType() {
    InputManager* manager = InputRoot::CurrentInputManager();
    // Without an input manager the pointer rules apply.
    return manager ? manager->CurrentInputType() : InputType::MouseKeyboard;
}

TrajectoryAim* Projectile::GetTrajectoryAim() const { return _trajectoryAim.Get(); }

void Projectile::SetTrajectoryAim(TrajectoryAim* aim) { _trajectoryAim = aim; }

// Runs at start and overwrites whatever useTouchRadius was set to before; a pad has no touch point
// to measure from.
void Projectile::Start() { useTouchRadius = CurrentInputType() != InputType::Gamepad; }

void Projectile::OnDestroy() {
    // The handlers capture this object, so they must be gone before it is.
    UnsubscribeInput();
    if (_selectedProjectile.Get() == GetGameObject()) _selectedProjectile.Reset();
}

void Projectile::SubscribeInput() {
    InputRoot* root = InputRoot::Current();
    InputReader* reader = root ? root->GetInputReader() : nullptr;
    if (!reader) return;
    _holdStarted = reader->OnPrimaryHoldStarted.Subscribe([this] { OnDragStart(); });
    _holdEnded = reader->OnPrimaryHoldEnded.Subscribe([this] { OnDragEnd(); });
    _pointerMoved = reader->OnPointerMoved.Subscribe([this](Vector2 value, bool) { OnPointerMoved(value); });
    _tap = reader->OnPrimaryTap.Subscribe([this](Vector2 position) { OnTap(position); });
}

void Projectile::UnsubscribeInput() {
    _holdStarted.Reset();
    _holdEnded.Reset();
    _pointerMoved.Reset();
    _tap.Reset();
}

Projectile::Vector2 Projectile::ScreenToWorld(Vector2 screen) const {
    Engine::Camera* camera = mainCamera.Get();
    if (!camera) camera = Engine::Camera::Main();
    // With no camera at all the screen position passes through unchanged, in pixels.
    if (!camera) return screen;
    // A camera drawing into a picture shown over the whole screen maps the screen's share of it.
    if (camera->TargetTexture() && Engine::Screen::Width() > 0 && Engine::Screen::Height() > 0) {
        // The picture's size may differ from the screen's, so the position goes in as a fraction:
        // x = 480 on a screen 1920 wide becomes 0.25 of the view.
        Platform::Vector3 world = camera->ViewportToWorldPoint({screen.x / static_cast<float>(Engine::Screen::Width()),
                                                                screen.y / static_cast<float>(Engine::Screen::Height()),
                                                                0});
        return {world.x, world.y};
    }
    Platform::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y};
}

Projectile::Vector2 Projectile::BodyPosition() const {
    Platform::Vector3 p = GetTransform().Position();
    return {p.x, p.y};
}

float Projectile::SignedAngle(Vector2 v) {
    if (v.Length() <= 0) return 0;
    float angle = std::atan2(v.y, v.x) * RadToDeg;
    // atan2 can give -180 for a vector along -x with a negative zero y; folding it to 180 keeps
    // one value for that direction.
    return angle <= -180.0f ? 180.0f : angle;
}

bool Projectile::IsInsideAngleWindow(Vector2 v) const {
    const float angle = SignedAngle(v);
    // The lower bound is inside and the upper one outside: with 0 to 90, a flat shot passes and a
    // vertical one fails. A zero vector counts as 0 degrees.
    return angle >= minAngle && angle < maxAngle;
}

void Projectile::OnDragStart() {
    if (!_canShoot || _shot) return;
    InputRoot* root = InputRoot::Current();
    InputReader* reader = root ? root->GetInputReader() : nullptr;
    const Vector2 pointer = reader ? reader->CurrentPointerPosition() : Vector2{};
    initialTouchPos = ScreenToWorld(pointer);
    if (CurrentInputType() != InputType::Gamepad && useTouchRadius) {
        const float distance = Vector2::Distance(BodyPosition(), initialTouchPos);
        if (distance > touchRadius) return;
        if (Engine::GameObject* selected = _selectedProjectile.Get(); selected && selected != GetGameObject()) {
            Platform::Vector3 s = selected->GetTransform().Position();
            const float selectedDistance = Vector2::Distance({s.x, s.y}, initialTouchPos);
            // The press goes to whichever projectile is closer to it, whatever order the handlers
            // run in. On a tie the later handler takes over, and the earlier choice is deselected
            // so that two bodies never aim at once.
            if (distance > selectedDistance) return;
            if (auto* other = selected->GetComponent<Projectile>()) other->Deselect();
        }
        _selectedProjectile = GetGameObject();
    }
    StartAim();
}

void Projectile::StartAim() {
    TrajectoryAim* arc = _trajectoryAim.Get();
    // Without an arc no aim starts, which is why OnPointerMoved and AimWithStick test aiming again
    // after this call.
    if (!arc) return;
    aiming = true;
    // Cleared so that the first strong enough pull counts as a change in CheckShotSpeed and shows
    // the arc.
    shotSpeedAboveMin = false;
    if (arc->GetProjectile() != GetGameObject()) arc->SetProjectile(GetGameObject());
    if (freezeOnTouch) Freeze();
}

void Projectile::OnPointerMoved(Vector2 value) {
    if (!_canShoot || _shot) return;
    if (!aiming) {
        // A pad sends no touch to begin with, so its first deflection starts the aim. A mouse or
        // finger must have gone through OnDragStart.
        if (CurrentInputType() != InputType::Gamepad || value.Length() <= 0) return;
        StartAim();
        if (!aiming) return;
    }
    UpdateAim(value);
}

void Projectile::AimWithStick(Vector2 value) {
    if (!_canShoot || _shot) return;
    if (!aiming) {
        if (value.Length() <= 0) return;
        StartAim();
        if (!aiming) return;
    }
    UpdateAim(value, true);
}

float Projectile::StickReach() const {
    const float scale = std::fabs(StickPullScale) * sensitivity;
    // Inverts the stick's scaling in UpdateAim: a maximum pull of 15 at sensitivity 1 needs a
    // deflection of 15 / 10 = 1.5. A sensitivity of zero would divide by zero, so it gives 1.
    return scale > 0 ? maxMoveMagnitude / scale : 1.0f;
}

void Projectile::UpdateAim(Vector2 value) { UpdateAim(value, CurrentInputType() == InputType::Gamepad); }

void Projectile::UpdateAim(Vector2 value, bool stick) {
    Vector2 pull;
    if (stick) {
        // A stick back at its centre ends the aim instead of leaving a shot of zero strength.
        if (value.Length() <= 0) {
            Cancel();
            return;
        }
        pull = value * StickPullScale;
    } else {
        // Points from the pointer back to the touch point, as with a slingshot: dragging down and
        // left aims up and right.
        pull = initialTouchPos - ScreenToWorld(value);
    }
    pull *= sensitivity;
    const float length = pull.Length();
    TrajectoryAim* arc = _trajectoryAim.Get();
    // A pull this short is no shot. The velocity is cleared too, so a release cannot fire the
    // previous one.
    if (length <= minMoveMagnitude) {
        shotSpeedAboveMin = false;
        shotVelocity = {};
        if (arc) arc->Hide();
        return;
    }
    const float range = maxMoveMagnitude - minMoveMagnitude;
    // Maps the pull linearly onto the speed range. With pulls from 5 to 15 and speeds from 0 to
    // 50, a pull of 10 gives t = 0.5 and speed 25. An empty pull range means full strength.
    const float t = range > 0 ? std::clamp((length - minMoveMagnitude) / range, 0.0f, 1.0f) : 1.0f;
    const float speed = minShotSpeed + t * (maxShotSpeed - minShotSpeed);
    shotVelocity = length <= ProjectileEpsilon ? Vector2{} : pull / length * speed;
    _shotStrengthNormalized = t;
    CheckShotSpeed();
    if (shotSpeedAboveMin && arc) {
        arc->UpdateAim(shotVelocity, BodyPosition());
        arc->UpdateTint(IsInsideAngleWindow(shotVelocity) ? Platform::Color{1, 1, 1, 1} : Platform::Color{1, 0, 0, 1});
    }
}

void Projectile::CheckShotSpeed() {
    const float speed = shotVelocity.Length();
    const bool passes = minShotSpeed <= 0 || speed >= minShotSpeed;
    if (passes && speed > maxShotSpeed) {
        shotVelocity = shotVelocity / speed * maxShotSpeed;
        _shotStrengthNormalized = 1;
    }
    // The arc is shown or hidden only when the state changes, not on every pointer move.
    if (passes == shotSpeedAboveMin) return;
    shotSpeedAboveMin = passes;
    TrajectoryAim* arc = _trajectoryAim.Get();
    if (passes) {
        if (arc) arc->Show();
    } else {
        if (arc) arc->Hide();
        _shotStrengthNormalized = 0;
    }
}

void Projectile::OnDragEnd() { OnRelease(true); }

void Projectile::OnTap(Vector2) { OnRelease(false); }

void Projectile::OnRelease(bool isDragEnd) {
    if (!_canShoot || _shot || !aiming) return;
    // The speed must exceed the minimum here, while CheckShotSpeed also accepts one equal to it.
    const bool valid = shotVelocity.Length() > minShotSpeed && IsInsideAngleWindow(shotVelocity);
    if (valid) {
        if (shootOnRelease) {
            Shoot();
        } else {
            // The body stays where it is; a listener has to call Shoot to launch it. Setting _shot
            // afterwards blocks further aiming.
            OnShootReady.Invoke();
            _shot = true;
        }
    } else if (isDragEnd) {
        // Only the end of a drag cancels; a tap with an invalid aim leaves the aim running.
        Cancel();
    }
}

void Projectile::Cancel() {
    if (freezeOnTouch) Unfreeze();
    // Judged from the last velocity, which cancelling does not clear.
    const bool outside = !IsInsideAngleWindow(shotVelocity);
    aiming = false;
    if (TrajectoryAim* arc = _trajectoryAim.Get()) arc->Hide();
    _selectedProjectile.Reset();
    OnCancelled.Invoke(outside);
}

// Checks neither speed, angle nor _shot; those tests belong to OnRelease, and a direct caller gets
// the current shotVelocity as it is.
void Projectile::Shoot() {
    if (freezeOnTouch) Unfreeze();
    Engine::Rigidbody2D* body = rigidBody.Get();
    if (body) body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    aiming = false;
    if (body) body->SetVelocity(shotVelocity);
    if (TrajectoryAim* arc = _trajectoryAim.Get()) arc->Hide();
    _selectedProjectile.Reset();
    _shot = true;
    Platform::Log::Message(
        fmt::format("Firing projectile with velocity ({0:.2f}, {1:.2f})", shotVelocity.x, shotVelocity.y));
}

void Projectile::NudgeAngle(float degrees) {
    if (shotVelocity.Length() <= ProjectileEpsilon) return;
    // A plain rotation, counter-clockwise for positive degrees: (10, 0) turned by 30 becomes about
    // (8.66, 5). A result outside the window is dropped and the old aim stays.
    const float c = std::cos(degrees * DegToRad), s = std::sin(degrees * DegToRad);
    Vector2 rotated{shotVelocity.x * c - shotVelocity.y * s, shotVelocity.x * s + shotVelocity.y * c};
    if (!IsInsideAngleWindow(rotated)) return;
    shotVelocity = rotated;
    if (TrajectoryAim* arc = _trajectoryAim.Get()) arc->UpdateAim(shotVelocity, BodyPosition());
    if (shotVelocity.Length() > maxShotSpeed) shotVelocity = shotVelocity.Normalized() * maxShotSpeed;
}

void Projectile::Freeze() {
    Engine::Rigidbody2D* body = rigidBody.Get();
    if (!body) return;
    // Saved before the body is stopped, so that Deselect can give the motion back.
    lastVelocity = body->Velocity();
    lastAngularVelocity = body->AngularVelocity();
    body->SetVelocity({});
    body->SetAngularVelocity(0);
    body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
}

// Restores the body type but not the saved motion: Shoot sets its own velocity, and Deselect puts
// the old one back itself.
void Projectile::Unfreeze() {
    if (Engine::Rigidbody2D* body = rigidBody.Get()) body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
}

// Used when another projectile wins the press: the body resumes its earlier motion and OnCancelled
// is not raised.
void Projectile::Deselect() {
    aiming = false;
    if (!freezeOnTouch) return;
    Unfreeze();
    if (Engine::Rigidbody2D* body = rigidBody.Get()) {
        body->SetVelocity(lastVelocity);
        body->SetAngularVelocity(lastAngularVelocity);
    }
}

} // namespace QOVA
