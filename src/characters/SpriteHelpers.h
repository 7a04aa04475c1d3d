#pragma once
#include "engine/render/Sprite.h"

namespace QOVA {

struct SpriteHelpers {
    // Sprites are compared by identity throughout the rig; two nones are the same.
    static bool IsSprite(const Engine::SpritePtr& thisSprite, const Engine::SpritePtr& sprite) {
        return Engine::IsSameSprite(thisSprite, sprite);
    }
};

} // namespace QOVA
