/*
 * Swaps an image's sprite by looking its name up in an atlas.
 */
#include "ui/UIImage.h"

#include "engine/render/Sprites.h"

namespace QOVA {

void UIImage::ChangeSprite(const std::string& spriteName) {
    if (_atlas.empty()) return;
    sprite = Engine::Sprites::Find(_atlas, spriteName);
}

} // namespace QOVA
