/*
 * A circle whose bounds, physics shape and point test all rest on the same world centre and scaled
 * radius.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius) {
        _radius = radius;
        // While disabled the value is just stored; OnEnable builds with it later.
        if (IsActiveAndEnabled()) Refresh();
    }
    Vector2 WorldCentre() const { return WorldPoint({}); }
    // The radius in world units (times the larger world scale).
    float WorldRadius() const { return _radius * WorldScale(); }
    // One point carries no radius, which is why Bounds is overridden below.
    std::vector<Vector2> WorldPoints() const override { return {WorldCentre()}; }
    Rect Bounds() const override {
        Vector2 c = WorldCentre();
        float r = WorldRadius();
        return {c.x - r, c.y - r, 2 * r, 2 * r};
    }

protected:
    void Build(Builder& builder) const override { builder.Circle(WorldCentre(), WorldRadius()); }
    // A point exactly on the rim counts as inside.
    bool Contains(Vector2 p) const override { return Vector2::Distance(p, WorldCentre()) <= WorldRadius(); }

private:
    float _radius = 0.5f;
};

} // namespace Engine
