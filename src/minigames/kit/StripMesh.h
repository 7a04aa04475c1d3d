#pragma once
#include <vector>

#include "platform/Math.h"

namespace Engine {
class MeshRenderer;
}

namespace QOVA::StripMesh {

// Triangles over a convex outline (indices into it) as a zigzag strip across it, or empty when the
// outline is not convex. The software renderer fills each triangle through a scratch picture the size
// of the triangle's bounds, so a fan of long thin triangles from one corner (what ear clipping gives a
// convex outline) costs several times the shape's area; the strip's bounds add up to about twice it.
// The pixels are the same: the triangles cover the same shape edge to edge.
std::vector<int> Triangles(const std::vector<Platform::Vector2>& outline);

// Refills the mesh's triangles as a strip when its vertices, in order, are a convex outline (a mesh
// filled over an outline has one vertex per point); leaves any other mesh as it is.
void Restrip(Engine::MeshRenderer& mesh);

} // namespace QOVA::StripMesh
