#pragma once
#include "engine/render/Sprite.h"

namespace Engine {

// Something that shows one sprite: interface images implement it, so helpers that swap sprites
// work on images and sprite renderers alike.
class ISpriteDisplay {
public:
    virtual ~ISpriteDisplay() = default;
    virtual SpritePtr DisplayedSprite() const = 0;
    virtual void SetDisplayedSprite(const SpritePtr& sprite) = 0;
};

} // namespace Engine
