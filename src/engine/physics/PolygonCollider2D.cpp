/*
 * Keeps the outline in local space and derives world points on every request, so the shape build
 * and the point test share one conversion.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/Polygon2D.h"

namespace Engine {

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    // An inactive collider just stores its points.
    if (IsActiveAndEnabled()) Refresh();
}

std::vector<Vector2> PolygonCollider2D::WorldPoints() const {
    std::vector<Vector2> world;
    world.reserve(_points.size());
    for (const auto& p : _points) world.push_back(WorldPoint(p));
    return world;
}

bool PolygonCollider2D::Contains(Vector2 p) const { return Polygon2D::Contains(WorldPoints(), p); }

} // namespace Engine
