#include "minigames/kit/StripMesh.h"

#include "engine/physics/Polygon2D.h"
#include "engine/render/MeshRenderer.h"

namespace QOVA::StripMesh {

namespace {
// Every corner turns the same way (straight runs allowed) and the outline goes round once: x changes
// direction at most twice, so a star that turns one way all along is not taken for convex.
bool StripConvex(const std::vector<Platform::Vector2>& p) {
    if (!Engine::Polygon2D::IsConvex(p)) return false;
    const std::size_t n = p.size();
    int turns = 0, last = 0;
    for (std::size_t i = 0; i <= n; ++i) {
        const float dx = p[(i + 1) % n].x - p[i % n].x;
        if (dx == 0) continue;
        const int d = dx > 0 ? 1 : -1;
        if (last != 0 && d != last) ++turns;
        last = d;
    }
    return turns <= 2;
}
} // namespace

std::vector<int> Triangles(const std::vector<Platform::Vector2>& outline) {
    std::vector<int> indices;
    if (!StripConvex(outline)) return indices;
    int low = 0, high = static_cast<int>(outline.size()) - 1;
    // From the first point, one triangle on each side in turn, meeting across the far side.
    for (bool lowSide = true; high - low >= 2; lowSide = !lowSide) {
        if (lowSide) {
            indices.insert(indices.end(), {low, low + 1, high});
            ++low;
        } else {
            indices.insert(indices.end(), {low, high - 1, high});
            --high;
        }
    }
    return indices;
}

void Restrip(Engine::MeshRenderer& mesh) {
    std::vector<Platform::Vector2> outline;
    outline.reserve(mesh.vertices.size());
    for (const Engine::MeshVertex& v : mesh.vertices) outline.push_back(v.position);
    std::vector<int> strip = Triangles(outline);
    if (!strip.empty()) mesh.triangles = std::move(strip);
}

} // namespace QOVA::StripMesh
