#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "platform/Math.h"

namespace Engine {
class Camera;
class GameObject;
class Rigidbody2D;
} // namespace Engine

namespace QOVA {

// A speed or a pull at most this long counts as none.
inline constexpr float ProjectileEpsilon = 0.00001f;

class TrajectoryAim;
enum class InputType : std::int32_t;

// Slingshot aim for one body: a pull back from the touch point (or a stick deflection) becomes a
// shot velocity inside a speed range and an angle window, and fires the body.
class Projectile : public Engine::Component {
public:
    using Vector2 = Platform::Vector2;

    Engine::Event<> OnShootReady;
    // True when the aim's direction was outside the angle window.
    Engine::Event<bool> OnCancelled;

    Engine::ObjectRef<Engine::Camera> mainCamera;
    Vector2 initialTouchPos;
    Vector2 shotVelocity;
    Engine::ObjectRef<Engine::Rigidbody2D> rigidBody;
    float sensitivity = 1;
    float maxShotSpeed = 50;
    float minShotSpeed = 0;
    float minMoveMagnitude = 5;
    float maxMoveMagnitude = 15;
    float minAngle = 0;
    float maxAngle = 90;
    bool useTouchRadius = false;
    float touchRadius = 1;
    bool freezeOnTouch = false;
    Vector2 lastVelocity;
    float lastAngularVelocity = 0;
    bool aiming = false;
    bool shotSpeedAboveMin = false;
    bool shootOnRelease = false;

    bool CanShoot() const { return _canShoot; }
    void SetCanShoot(bool value) { _canShoot = value; }
    bool Shot() const { return _shot; }
    void SetShot(bool value) { _shot = value; }
    TrajectoryAim* GetTrajectoryAim() const;
    void SetTrajectoryAim(TrajectoryAim* aim);
    float ShotStrengthNormalized() const { return _shotStrengthNormalized; }
    static Engine::GameObject* SelectedProjectile() { return _selectedProjectile.Get(); }

    void SubscribeInput();
    void UnsubscribeInput();

    void Shoot();
    void Cancel();
    void NudgeAngle(float degrees);
    void SetSelectable(bool selectable) { SetEnabled(selectable); }
    void Freeze();
    void Unfreeze();
    void Deselect();

    // The input handlers, public so that a screen without the reader can drive them.
    void OnDragStart();
    void OnPointerMoved(Vector2 value);
    void OnDragEnd();
    void OnTap(Vector2 position);
    // Aims as a pad's stick deflection does, whatever the input type (the keyboard's pull).
    void AimWithStick(Vector2 value);
    // The stick deflection that pulls as far as a pull can go.
    float StickReach() const;

    // Degrees from +x, counter-clockwise, in (-180, 180]; 0 for a zero vector.
    static float SignedAngle(Vector2 v);
    bool IsInsideAngleWindow(Vector2 v) const;
    // The body's world position.
    Vector2 BodyPosition() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StartAim();
    void UpdateAim(Vector2 value);
    void UpdateAim(Vector2 value, bool stick);
    void CheckShotSpeed();
    void OnRelease(bool isDragEnd);
    Vector2 ScreenToWorld(Vector2 screen) const;
    static InputType CurrentInputType();

    bool _canShoot = false;
    bool _shot = false;
    Engine::ObjectRef<TrajectoryAim> _trajectoryAim;
    float _shotStrengthNormalized = 0;
    static inline Engine::ObjectRef<Engine::GameObject> _selectedProjectile;
    Engine::Subscription _holdStarted, _holdEnded, _pointerMoved, _tap;
};

} // namespace QOVA
