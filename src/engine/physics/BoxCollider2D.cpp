/*
 * Derives four world-space corners from size and offset, and uses them for both the physics shape
 * and the point test.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/Polygon2D.h"

namespace Engine {

void BoxCollider2D::SetSize(Vector2 size) {
    _size = size;
    if (IsActiveAndEnabled()) Refresh();
}

std::vector<Vector2> BoxCollider2D::WorldPoints() const {
    float hx = _size.x * 0.5f, hy = _size.y * 0.5f;
    // Counter-clockwise from the lower left, in local space.
    return {WorldPoint({-hx, -hy}), WorldPoint({hx, -hy}), WorldPoint({hx, hy}), WorldPoint({-hx, hy})};
}

bool BoxCollider2D::Contains(Vector2 p) const { return Polygon2D::Contains(WorldPoints(), p); }

} // namespace Engine
