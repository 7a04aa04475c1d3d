#pragma once
#include "engine/physics/Collider2D.h"

namespace Engine {

// A box of the given size centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);
    std::vector<Vector2> WorldPoints() const override;

protected:
    void Build(Builder& builder) const override { builder.Polygon(WorldPoints()); }
    bool Contains(Vector2 p) const override;

private:
    Vector2 _size{1, 1};
};

} // namespace Engine
