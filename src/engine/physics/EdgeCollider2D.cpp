/*
 * Holds the chain in local space, converts it to world space on request and rebuilds the shape
 * when the points change while enabled.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace Engine {

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    if (IsActiveAndEnabled()) Refresh();
}

std::vector<Vector2> EdgeCollider2D::WorldPoints() const {
    std::vector<Vector2> world;
    world.reserve(_points.size());
    for (const auto& p : _points) world.push_back(WorldPoint(p));
    return world;
}

} // namespace Engine
