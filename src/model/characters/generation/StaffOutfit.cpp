/*
 * Writes an item into a clothing slot, whose keys are the item at 0, two colours at 1 and 2, and
 * the overlay at 3. Each longer overload calls the shorter one and adds one key.
 */
#include "model/characters/generation/StaffOutfit.h"

namespace QOVA::Model {

void StaffOutfit::Wear(CharacterAppearance& a, const CharacterClothingStrings::Keys& slot, std::int32_t item,
                       std::int32_t color1, std::int32_t color2, std::int32_t overlay) {
    Wear(a, slot, item, color1, color2);
    a.Clothing[slot[3]] = overlay;
}

void StaffOutfit::Wear(CharacterAppearance& a, const CharacterClothingStrings::Keys& slot, std::int32_t item,
                       std::int32_t color1) {
    // Whatever the slot held under this key is replaced.
    a.Clothing[slot[0]] = item;
    a.Clothing[slot[1]] = color1;
}

void StaffOutfit::Wear(CharacterAppearance& a, const CharacterClothingStrings::Keys& slot, std::int32_t item,
                       std::int32_t color1, std::int32_t color2) {
    Wear(a, slot, item, color1);
    a.Clothing[slot[2]] = color2;
}

} // namespace QOVA::Model
