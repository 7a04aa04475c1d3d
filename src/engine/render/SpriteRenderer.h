#pragma once
#include <string>
#include <vector>

#include "engine/ObjectRef.h"
#include "engine/render/ISpriteDisplay.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteSkin.h"
#include "engine/tween/TweenTargets.h"

namespace Engine {

enum class SpriteDrawMode { Simple, Sliced };

// Draws one sprite (or nothing) at its object's transform, tinted by `color` (alpha included)
// and the material, mirrored by the flips around the pivot.
// How a sprite renderer relates to its mask (SpriteMasking draws the cut).
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Renderer, public ITweenColorTarget, public ISpriteDisplay {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr sprite) : _sprite(std::move(sprite)) {}

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    // By name through the sprite library (a placeholder when missing; empty clears).
    void SetSprite(const std::string& name);

    Platform::Color color = Platform::Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    ObjectRef<SpriteMask> mask; // the shape a masked sprite is cut to; none draws it whole
    // Sliced draws the sprite nine-sliced to `size` (world units).
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Platform::Vector2 size{1, 1};

    Platform::Rect Bounds() const override;
    void Submit(RenderQueue& queue, const CameraView& view) override;

    Platform::Color TweenColor() const override { return color; }
    void SetTweenColor(Platform::Color c) override { color = c; }
    SpritePtr DisplayedSprite() const override { return _sprite; }
    void SetDisplayedSprite(const SpritePtr& sprite) override { _sprite = sprite; }

private:
    SpritePtr _sprite;
    SpriteSkin::Drawing _skinned; // what a bent skin draws, kept between frames
    SpritePtr _cut;               // a masked sprite's cut picture, held while it is drawn
};

} // namespace Engine
