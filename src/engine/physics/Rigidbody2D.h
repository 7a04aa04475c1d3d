#pragma once
#include "engine/Component.h"
#include "engine/EngineMath.h"

class b2Body;

namespace Engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// Bit flags; FreezePosition freezes x and y.
namespace RigidbodyConstraints2D {
constexpr int None = 0;
constexpr int FreezePositionX = 1;
constexpr int FreezePositionY = 2;
constexpr int FreezePosition = 3;
constexpr int FreezeRotation = 4;
constexpr int FreezeAll = 7;
} // namespace RigidbodyConstraints2D

// A body of the physics world at its object's world position and z rotation. The colliders on
// its object and below it move with it. Its object's transform follows the body after each step;
// moving the transform by hand moves the body before the next one.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D BodyType() const { return _type; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return _type == RigidbodyType2D::Kinematic; }
    // Kinematic, or back to dynamic.
    void SetKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    // Degrees per second, counter-clockwise positive.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    float Speed() const { return Velocity().Length(); }

    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale);
    int Constraints() const { return _constraints; }
    void SetConstraints(int constraints);
    float Mass() const { return _mass; }
    void SetMass(float mass);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);

    Vector2 Position() const;
    float Rotation() const;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // The forces (and impulses) of the latest push: the sum of those given since the step
    // before the first of them. Kept after the step, so a caller can tell which way it was pushed.
    Vector2 TotalForce() const { return _lastForce; }
    float TotalTorque() const { return _lastTorque; }

    bool IsAwake() const;
    void WakeUp();

    // Engine use.
    b2Body* Body() const;
    b2Body* EnsureBody();
    bool IsGoingAway() const { return _goingAway; }
    void BeforeStep();
    void AfterStep();

    ~Rigidbody2D() override;

protected:
    void Awake() override { EnsureBody(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplyMass();
    void DestroyBody();
    friend class Collider2D;

    b2Body* _body = nullptr;
    int _generation = 0;
    RigidbodyType2D _type = RigidbodyType2D::Dynamic;
    float _gravityScale = 1;
    int _constraints = RigidbodyConstraints2D::None;
    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    Vector2 _lastForce;
    float _lastTorque = 0;
    bool _forceStepped = true;
    bool _goingAway = false;
    Vector2 _beforeStep;
    Vector3 _writtenPosition;
    float _writtenAngle = 0;
    bool _written = false;
};

} // namespace Engine
