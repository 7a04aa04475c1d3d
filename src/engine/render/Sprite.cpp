/*
 * Builds sprites and converts their pixel measures to world units, dividing by a scale the
 * constructor keeps above zero.
 */
#include "engine/render/Sprite.h"

namespace Engine {

Sprite::Sprite(std::string name, TexturePtr texture, Platform::Rect region, Platform::Vector2 pivot,
               float pixelsPerUnit, SpriteBorder border)
    : _name(std::move(name)), _texture(std::move(texture)), _region(region), _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100), _border(border) {}

std::shared_ptr<Sprite> Sprite::FromTexture(std::string name, TexturePtr texture, float pixelsPerUnit,
                                            SpriteBorder border) {
    // Measured before the texture is moved away below; without one the region is 1 by 1.
    float w = texture ? static_cast<float>(texture->Width()) : 1;
    float h = texture ? static_cast<float>(texture->Height()) : 1;
    return std::make_shared<Sprite>(std::move(name), std::move(texture), Platform::Rect(0, 0, w, h),
                                    Platform::Vector2(w / 2, h / 2), pixelsPerUnit, border);
}

// A 200 by 100 region, pivot (100, 50), at 100 pixels per unit gives {-1, -0.5, 2, 1}.
Platform::Rect Sprite::Bounds() const {
    return {-_pivot.x / _pixelsPerUnit, -_pivot.y / _pixelsPerUnit, _region.width / _pixelsPerUnit,
            _region.height / _pixelsPerUnit};
}

} // namespace Engine
