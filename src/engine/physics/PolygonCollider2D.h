#pragma once
#include "engine/physics/Collider2D.h"

namespace Engine {

// A simple polygon (convex or not) in the object's local space; concave outlines are split
// into triangles for the world.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);
    // The one outline, as a path list of one (callers ask for "the first path").
    int PathCount() const { return _points.empty() ? 0 : 1; }
    const std::vector<Vector2>& GetPath(int) const { return _points; }
    std::vector<Vector2> WorldPoints() const override;

protected:
    void Build(Builder& builder) const override { builder.Polygon(WorldPoints()); }
    bool Contains(Vector2 p) const override;

private:
    std::vector<Vector2> _points;
};

} // namespace Engine
