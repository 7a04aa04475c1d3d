#pragma once
#include "engine/EngineMath.h"

namespace Engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// A contact as one side sees it: `collider` is the other side, `otherCollider` the receiver's
// own. The point is the first contact point; the normal points from the other side into the receiver.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Vector2 point;
    Vector2 normal;
    Vector2 relativeVelocity;
    bool hasPoint = false;
};

} // namespace Engine
