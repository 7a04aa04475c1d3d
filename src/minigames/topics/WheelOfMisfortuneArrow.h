#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/physics/PhysicsCallbacks2D.h"

namespace Engine {
class GameObject;
class Rigidbody2D;
} // namespace Engine

namespace QOVA {

// The pointer at the top: a spring turns it back to rest, and each new peg it touches clicks.
class WheelOfMisfortuneArrow : public Engine::Component, public Engine::PhysicsCallbacks2D {
public:
    // How far it may swing from straight down, in degrees, and how hard it is held there.
    void SetSwing(float maxAngle, float forceStrength) {
        _maxAngle = maxAngle;
        _forceStrength = forceStrength;
    }
    float MaxAngle() const { return _maxAngle; }
    void SetRigidbody(Engine::Rigidbody2D* body) { _rigidbody = body; }
    Engine::GameObject* LastCollisionPeg() const { return _lastCollisionPeg.Get(); }

    // The pointer's deviation from hanging straight down, in degrees, counter-clockwise positive.
    float SignedAngleFromDown() const;
    // The spring's torque for one physics step.
    float RestoringTorque() const;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

protected:
    void FixedUpdate() override;

private:
    float _maxAngle = 50;
    float _forceStrength = 10;
    Engine::ObjectRef<Engine::Rigidbody2D> _rigidbody;
    Engine::ObjectRef<Engine::GameObject> _lastCollisionPeg;
};

} // namespace QOVA
