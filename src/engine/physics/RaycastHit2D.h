#pragma once
#include "engine/EngineMath.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// One hit of a cast. For a circle sweep `centroid` is the circle's centre at the hit; for a ray
// it is the hit point. Empty (false) when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    Vector2 point;
    Vector2 normal;
    Vector2 centroid;
    float distance = 0;
    float fraction = 0;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace Engine
