#pragma once
#include "engine/Component.h"
#include "engine/render/ISpriteDisplay.h"
#include "engine/render/Sprite.h"

namespace Engine {

// A shape that clips the sprite renderers set to show inside (or outside) it: its sprite's alpha,
// placed by its object's transform like a sprite renderer's picture. A mask that is off, or has
// no sprite, is an empty shape.
class SpriteMask : public Component, public ISpriteDisplay {
public:
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    SpritePtr DisplayedSprite() const override { return _sprite; }
    void SetDisplayedSprite(const SpritePtr& sprite) override { _sprite = sprite; }

private:
    SpritePtr _sprite;
};

} // namespace Engine
