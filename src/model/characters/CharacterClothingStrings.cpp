/*
 * Searches the nine item keys linearly, so colour and overlay keys give false.
 */
#include "model/characters/CharacterClothingStrings.h"

#include <algorithm>

namespace QOVA::Model {

bool CharacterClothingStrings::IsItemKey(const std::string& key) {
    return std::find(allClothing.begin(), allClothing.end(), key) != allClothing.end();
}

} // namespace QOVA::Model
