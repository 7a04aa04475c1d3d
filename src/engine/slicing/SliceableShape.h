#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/EngineMath.h"

namespace Engine {

class MeshRenderer;
class PolygonCollider2D;

// Marks an object whose polygon collider the slicer may cut. Pieces of a cut get one too.
class SliceableShape : public Component {
public:
    // Every enabled shape, in the order they were enabled.
    static const std::vector<SliceableShape*>& All();

    PolygonCollider2D* Collider() const;
    // The collider's outline in world space (empty without a collider).
    std::vector<Vector2> WorldPolygon() const;
    // Fills the object's mesh renderer with the collider's outline (kept uv and colour).
    void RebuildMesh();
    // Triangles of a local outline with uvs laid over `uvBounds` and one colour.
    static void FillMesh(MeshRenderer& mesh, const std::vector<Vector2>& localOutline, Rect uvBounds, Color color);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
};

} // namespace Engine
