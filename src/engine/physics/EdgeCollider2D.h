#pragma once
#include "engine/physics/Collider2D.h"

namespace Engine {

// An open chain of segments; it blocks but contains no points.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);
    std::vector<Vector2> WorldPoints() const override;

protected:
    void Build(Builder& builder) const override { builder.Edges(WorldPoints()); }
    bool Contains(Vector2) const override { return false; }

private:
    std::vector<Vector2> _points;
};

} // namespace Engine
