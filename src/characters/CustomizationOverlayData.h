#pragma once
#include <memory>
#include <vector>

#include "characters/CustomizationSprite.h"

namespace QOVA {

// One overlay variant of a data asset (lip gloss on a mouth, a print on a shirt).
class CustomizationOverlayData {
public:
    CustomizationOverlayData() = default;
    explicit CustomizationOverlayData(std::vector<CustomizationSprite> sprites)
        : _customizationSprites(std::move(sprites)) {}

    const std::vector<CustomizationSprite>& Sprites() const { return _customizationSprites; }
    bool IsEmpty() const { return _customizationSprites.empty(); }
    void SetSprites(std::vector<CustomizationSprite> sprites) { _customizationSprites = std::move(sprites); }

private:
    std::vector<CustomizationSprite> _customizationSprites;
};

using CustomizationOverlayDataPtr = std::shared_ptr<CustomizationOverlayData>;

} // namespace QOVA
