/*
 * Keeps the shared list of enabled shapes that the slicer walks, and turns polygon outlines into
 * coloured, textured triangles.
 */
#include "engine/slicing/SliceableShape.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Polygon2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {
namespace {
std::vector<SliceableShape*> g_shapes;
}

const std::vector<SliceableShape*>& SliceableShape::All() { return g_shapes; }

void SliceableShape::OnEnable() {
    if (std::find(g_shapes.begin(), g_shapes.end(), this) == g_shapes.end()) g_shapes.push_back(this);
}

// Does nothing for a shape already off the list, so OnDestroy may call it after a disable.
void SliceableShape::OnDisable() {
    g_shapes.erase(std::remove(g_shapes.begin(), g_shapes.end(), this), g_shapes.end());
}

PolygonCollider2D* SliceableShape::Collider() const { return GetComponent<PolygonCollider2D>(); }

std::vector<Vector2> SliceableShape::WorldPolygon() const {
    PolygonCollider2D* collider = Collider();
    return collider ? collider->WorldPoints() : std::vector<Vector2>{};
}

void SliceableShape::RebuildMesh() {
    auto* mesh = GetComponent<MeshRenderer>();
    PolygonCollider2D* collider = Collider();
    if (!mesh || !collider) return;
    // The colour has to be read first, since FillMesh clears the vertices it comes from.
    Color color = mesh->vertices.empty() ? Color::White() : mesh->vertices.front().color;
    FillMesh(*mesh, collider->Points(), Polygon2D::Bounds(collider->Points()), color);
}

void SliceableShape::FillMesh(MeshRenderer& mesh, const std::vector<Vector2>& outline, Rect uvBounds, Color color) {
    mesh.vertices.clear();
    mesh.triangles.clear();
    for (const auto& p : outline) {
        // With bounds from x = 2 and 4 wide, a point at x = 3 gets u = 0.25. v runs the other way,
        // 1 at the lowest y, and a side of no size gives 0 instead of a division by zero.
        Vector2 uv{uvBounds.width > 0 ? (p.x - uvBounds.x) / uvBounds.width : 0,
                   uvBounds.height > 0 ? 1 - (p.y - uvBounds.y) / uvBounds.height : 0};
        mesh.vertices.push_back({p, color, uv});
    }
    for (const auto& triangle : Polygon2D::Triangulate(outline))
        mesh.triangles.insert(mesh.triangles.end(), triangle.begin(), triangle.end());
}

} // namespace Engine
