/*
 * Draws a caller-filled triangle list: the vertices stay in local space, and the object's
 * transform is applied when bounds are asked for or the mesh is queued.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/GameObject.h"

namespace Engine {

void MeshRenderer::SetPolygon(const std::vector<Platform::Vector2>& outline, Platform::Color fill) {
    vertices.clear();
    triangles.clear();
    for (auto& p : outline) vertices.push_back({p, fill, {0, 0}});
    // Four points give triangles 0, 1, 2 and 0, 2, 3; fewer than three points give none.
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) triangles.insert(triangles.end(), {0, i, i + 1});
}

Platform::Rect MeshRenderer::Bounds() const {
    if (vertices.empty()) return {};
    Affine2D world = WorldAffine();
    BoundsBuilder bounds;
    for (auto& v : vertices) bounds.Add(world.Apply(v.position));
    return bounds.Result();
}

void MeshRenderer::Submit(RenderQueue& queue, const CameraView&) {
    if (vertices.empty() || triangles.size() < 3) return;
    Platform::Color tint = ApplyMaterial(color);
    // Tinting works on a copy, since multiplying into `vertices` would darken them further each
    // frame.
    _scratch = vertices;
    for (auto& v : _scratch) v.color = v.color * tint;
    queue.AddMesh(texture ? texture->Native() : nullptr, _scratch, triangles, WorldAffine(), Key());
}

} // namespace Engine
