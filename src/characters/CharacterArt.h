#pragma once
#include <string>

#include "engine/render/Sprite.h"

namespace QOVA {

// What the catalogue asks of the art: the slot kind, the asset (its name without shape), the
// expression shape, the part suffix, and the table row's name the drawing is chosen from.
struct ArtRequest {
    std::string kind;
    std::string asset;
    std::string shape;
    std::string part;
    std::string rowName;
    std::string table;
};

// The placeholder character art: every sprite of the rig drawn from simple shapes, in the rig's
// coordinates (the sprite's pivot is its renderer's origin). Tinted parts are drawn light so the
// slot colours show; skin parts are white for the skin colour. Nothing for a part the asset does
// not have (a "none" row, a hairstyle without back hair).
class CharacterArt {
public:
    static constexpr float PixelsPerUnit = 100;
    static Engine::SpritePtr Draw(const ArtRequest& request, const std::string& spriteName);
};

} // namespace QOVA
