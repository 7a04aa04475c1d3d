#pragma once
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextBlock.h"
#include "engine/tween/TweenTargets.h"

namespace Engine {

enum class TextVerticalAlignment { Top, Middle, Bottom };

// Text placed in the world: a rich-text block drawn at the object's transform, pivoted by its
// alignment (left/centre/right, top/middle/bottom). pixelsPerUnit turns font pixels into world units.
class TextRenderer : public Renderer, public ITweenColorTarget {
public:
    void SetText(const std::string& text) { _block.SetText(text); }
    const std::string& Text() const { return _block.Text(); }
    TextStyle Style() const { return _block.Style(); }
    void SetStyle(const TextStyle& style) { _block.SetStyle(style); }
    TextBlock& Block() { return _block; }

    Platform::Color Color() const { return _block.Style().color; }
    void SetColor(Platform::Color color);
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Middle;
    float pixelsPerUnit = 100;

    // Preferred size in world units.
    Platform::Vector2 PreferredSize();
    Platform::Rect Bounds() const override;
    void Submit(RenderQueue& queue, const CameraView& view) override;

    Platform::Color TweenColor() const override { return Color(); }
    void SetTweenColor(Platform::Color c) override { SetColor(c); }

private:
    Platform::Rect LocalRect() const;
    mutable TextBlock _block;
};

} // namespace Engine
