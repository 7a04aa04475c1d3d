#pragma once
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/tween/TweenTargets.h"

namespace Engine {

// A polyline of a given width through its points (in the object's local space unless
// useWorldSpace), coloured from start to end, with mitred joins.
class LineRenderer : public Renderer, public ITweenColorTarget {
public:
    std::vector<Platform::Vector3> points;
    bool useWorldSpace = false;
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    Platform::Color startColor = Platform::Color::White(), endColor = Platform::Color::White();

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Platform::Color c) { startColor = endColor = c; }
    int PositionCount() const { return static_cast<int>(points.size()); }
    void SetPosition(int index, Platform::Vector3 p);

    // The triangles it draws, in world space (tests and hit checks read them).
    void BuildMesh(std::vector<MeshVertex>& vertices, std::vector<int>& indices) const;
    Platform::Rect Bounds() const override;
    void Submit(RenderQueue& queue, const CameraView& view) override;

    Platform::Color TweenColor() const override { return startColor; }
    void SetTweenColor(Platform::Color c) override { startColor = endColor = c; }
};

} // namespace Engine
