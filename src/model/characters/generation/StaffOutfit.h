#pragma once
#include <cstdint>

#include "model/characters/CharacterAppearance.h"
#include "model/characters/CharacterClothingStrings.h"

namespace QOVA::Model {

// Puts a fixed item of a staff outfit into a clothing slot.
class StaffOutfit {
public:
    // The item with the colours given (a -1 colour is stored as it is); the other colour keys
    // of the slot are left alone.
    static void Wear(CharacterAppearance& appearance, const CharacterClothingStrings::Keys& slot, std::int32_t item,
                     std::int32_t color1, std::int32_t color2, std::int32_t overlay);
    static void Wear(CharacterAppearance& appearance, const CharacterClothingStrings::Keys& slot, std::int32_t item,
                     std::int32_t color1);
    static void Wear(CharacterAppearance& appearance, const CharacterClothingStrings::Keys& slot, std::int32_t item,
                     std::int32_t color1, std::int32_t color2);
};

} // namespace QOVA::Model
