/*
 * Turns a list of points into a strip of quads, two vertices per point. BuildMesh does all the
 * work, and both Bounds and Submit run it afresh, so the box always fits the triangles drawn and
 * changed points need no notice.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace Engine {

using Platform::Vector2;

void LineRenderer::SetPosition(int index, Platform::Vector3 p) {
    if (index < 0) return;
    // Writing past the end grows the list, and the skipped indices become default points that are
    // part of the line too.
    if (index >= static_cast<int>(points.size())) points.resize(index + 1);
    points[index] = p;
}

void LineRenderer::BuildMesh(std::vector<MeshVertex>& vertices, std::vector<int>& indices) const {
    vertices.clear();
    indices.clear();
    std::vector<Vector2> p;
    Affine2D world = useWorldSpace ? Affine2D{} : WorldAffine();
    for (auto& q : points) {
        Vector2 w = world.Apply(q.XY());
        // Repeated points are dropped because a segment without length has no direction to take a
        // normal from.
        if (p.empty() || Vector2::Distance(p.back(), w) > 1e-6f) p.push_back(w);
    }
    // A loop repeats its first point at the end, so three points become four; that is why `closed`
    // below asks for more than three.
    if (loop && p.size() > 2) p.push_back(p.front());
    if (p.size() < 2) return;
    float total = 0;
    std::vector<float> along(p.size(), 0);
    for (size_t i = 1; i < p.size(); ++i) along[i] = total += Vector2::Distance(p[i - 1], p[i]);
    for (size_t i = 0; i < p.size(); ++i) {
        auto normalOf = [&](size_t a, size_t b) {
            Vector2 d = (p[b] - p[a]).Normalized();
            return Vector2(-d.y, d.x);
        };
        Vector2 n;
        float scale = 1;
        bool closed = loop && p.size() > 3;
        if (i == 0 && !closed)
            n = normalOf(0, 1);
        else if (i + 1 == p.size() && !closed)
            n = normalOf(i - 1, i);
        else {
            // The last point of a loop is a copy of the first, so the neighbour before point 0 is
            // the one at size - 2, and the one after the last is point 1.
            size_t prev = i == 0 ? p.size() - 2 : i - 1;
            size_t next = i + 1 == p.size() ? 1 : i + 1;
            Vector2 n0 = normalOf(prev, i == 0 ? 0 : i), n1 = normalOf(i, next);
            n = (n0 + n1).Normalized();
            // c is the cosine of half the turn, and dividing by it keeps the line's width through
            // the join: a right-angle turn gives 0.707 and a scale of 1.41.
            float c = Vector2::Dot(n, n1);
            scale = c > 0.25f ? 1 / c : 4; // long spikes at sharp turns are cut short
            // Where the line doubles straight back the two normals cancel, so the next segment's
            // normal is used at plain width.
            if (n.Length() < 0.5f) n = n1, scale = 1;
        }
        float t = total > 0 ? along[i] / total : 0;
        float half = (startWidth + (endWidth - startWidth) * t) * 0.5f * scale;
        Platform::Color c = ApplyMaterial(Platform::Color::Lerp(startColor, endColor, t));
        vertices.push_back({p[i] + n * half, c, {0, 0}});
        vertices.push_back({p[i] - n * half, c, {0, 0}});
    }
    for (int i = 0; i + 1 < static_cast<int>(p.size()); ++i) {
        int a = i * 2;
        // Segment 1 has a = 2 and gives triangles 2, 3, 5 and 2, 5, 4.
        indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

Platform::Rect LineRenderer::Bounds() const {
    std::vector<MeshVertex> v;
    std::vector<int> idx;
    BuildMesh(v, idx);
    BoundsBuilder bounds;
    for (auto& m : v) bounds.Add(m.position);
    return bounds.Result();
}

void LineRenderer::Submit(RenderQueue& queue, const CameraView&) {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    BuildMesh(vertices, indices);
    // The vertices are already in world space, hence the identity transform.
    queue.AddMesh(nullptr, vertices, indices, Affine2D{}, Key());
}

} // namespace Engine
