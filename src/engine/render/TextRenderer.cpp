/*
 * Measures a laid-out text block in world units, anchors it around the object's origin and queues
 * it as one textured quad. LocalRect holds the anchoring, and both Bounds and Submit start from
 * it, so the reported box and the drawn quad agree. The block does its layout and pixels on
 * demand, so even these const measurements can trigger work inside it.
 */
#include "engine/render/TextRenderer.h"

#include "engine/GameObject.h"

namespace Engine {

void TextRenderer::SetColor(Platform::Color color) {
    TextStyle style = _block.Style();
    style.color = color;
    _block.SetStyle(style);
}

Platform::Vector2 TextRenderer::PreferredSize() {
    return {_block.PreferredWidth() / pixelsPerUnit, _block.PreferredHeight() / pixelsPerUnit};
}

// The y axis points up, so Top puts the whole rectangle below the origin. A block of 200 by 50
// pixels at 100 pixels per unit, Center and Middle, gives {-1, -0.25, 2, 0.5}.
Platform::Rect TextRenderer::LocalRect() const {
    Platform::Vector2 size = _block.Size() / pixelsPerUnit;
    float x = 0, y = 0;
    switch (_block.Style().alignment) {
    case TextAlignment::Left:
        x = 0;
        break;
    case TextAlignment::Center:
        x = -size.x / 2;
        break;
    case TextAlignment::Right:
        x = -size.x;
        break;
    }
    switch (verticalAlignment) {
    case TextVerticalAlignment::Top:
        y = -size.y;
        break;
    case TextVerticalAlignment::Middle:
        y = -size.y / 2;
        break;
    case TextVerticalAlignment::Bottom:
        y = 0;
        break;
    }
    return {x, y, size.x, size.y};
}

Platform::Rect TextRenderer::Bounds() const {
    Platform::Rect local = LocalRect();
    Affine2D world = WorldAffine();
    Platform::Vector2 a = world.Apply({local.xMin(), local.yMin()}), b = world.Apply({local.xMax(), local.yMax()});
    // The minimum and the absolute difference keep the size non-negative when the transform
    // mirrors the object and swaps the corners.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void TextRenderer::Submit(RenderQueue& queue, const CameraView&) {
    const TexturePtr& texture = _block.GetTexture();
    if (!texture) return;
    Platform::Rect r = LocalRect();
    // The block's own colours are in its pixels; the material still tints it.
    Platform::Color tint = ApplyMaterial(Platform::Color(1, 1, 1, _block.Alpha()));
    if (tint.a <= 0) return;
    // The v coordinate runs against y: texture rows start at the top, so the lower edge takes v =
    // 1.
    std::vector<MeshVertex> quad = {{{r.xMin(), r.yMin()}, tint, {0, 1}},
                                    {{r.xMax(), r.yMin()}, tint, {1, 1}},
                                    {{r.xMax(), r.yMax()}, tint, {1, 0}},
                                    {{r.xMin(), r.yMax()}, tint, {0, 0}}};
    queue.AddMesh(texture->Native(), quad, {0, 1, 2, 0, 2, 3}, WorldAffine(), Key());
}

} // namespace Engine
