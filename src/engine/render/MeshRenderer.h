#pragma once
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenTargets.h"

namespace Engine {

// Triangles with per-vertex colours in the object's local space, optionally textured (uv over
// the texture from its top-left). Cut pieces and their shadows are drawn this way.
class MeshRenderer : public Renderer, public ITweenColorTarget {
public:
    std::vector<MeshVertex> vertices;
    std::vector<int> triangles;
    TexturePtr texture;
    Platform::Color color = Platform::Color::White(); // multiplied into every vertex

    // A convex or simple polygon filled as a fan from its first point, in one colour.
    void SetPolygon(const std::vector<Platform::Vector2>& outline, Platform::Color fill);

    Platform::Rect Bounds() const override;
    void Submit(RenderQueue& queue, const CameraView& view) override;

    Platform::Color TweenColor() const override { return color; }
    void SetTweenColor(Platform::Color c) override { color = c; }

private:
    std::vector<MeshVertex> _scratch;
};

} // namespace Engine
