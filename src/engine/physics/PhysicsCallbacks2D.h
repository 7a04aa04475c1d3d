#pragma once
#include "engine/physics/Collision2D.h"

namespace Engine {

class Collider2D;

// Implemented by components that want contact and trigger messages. They are delivered on the
// main thread after each physics step, to the active components on the collider's object and on
// its body's object. Stay messages come every step after the enter while the pair still touches.
class PhysicsCallbacks2D {
public:
    virtual ~PhysicsCallbacks2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
};

} // namespace Engine
