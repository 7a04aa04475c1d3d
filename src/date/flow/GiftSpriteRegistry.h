#pragma once
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace QOVA {

// The gift sprites by asset name, shared by the restaurant's gift box and the gift shop.
class GiftSpriteRegistry {
public:
    struct SpriteEntry {
        std::string AssetName;
        Engine::SpritePtr Sprite;
    };
    std::vector<SpriteEntry> entries;

    // The first entry of that name; none, with a warning, when there is no such entry.
    Engine::SpritePtr GetSprite(const std::string& assetName) const;
};

} // namespace QOVA
