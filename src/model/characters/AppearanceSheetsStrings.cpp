/*
 * Maps a clothing item table to its colour-combination table through a map built on the first call
 * and kept from then on.
 */
#include "model/characters/AppearanceSheetsStrings.h"

#include <unordered_map>

namespace QOVA::Model {

const std::string& AppearanceSheetsStrings::GetColorDataSheetNameForClothes(const std::string& itemSheetName) {
    static const std::unordered_map<std::string, std::string> map{
        {innerClothesSheet, colorsInnerClothesSheet},
        {outerClothesSheet, colorsOuterClothesSheet},
        {glassesSheet, colorsGlassesSheet},
        {earringsSheet, colorsEarringsSheet},
        {hatsSheet, colorsHatsSheet},
        {hairAccessoriesSheet, colorsHairAccessoriesSheet},
        {bodyAccessoriesSheet, colorsBodyAccessoriesSheet},
    };
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string empty;
    auto it = map.find(itemSheetName);
    return it == map.end() ? empty : it->second;
}

} // namespace QOVA::Model
