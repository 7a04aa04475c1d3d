/*
 * Sets the pearl price of a pin by its rarity, from 0 for Free to 2000 for Mythic; a value outside
 * the named rarities costs 5.
 */
#include "model/progression/BelvyPinData.h"

namespace QOVA::Model {

int BelvyPinData::GetPearlCost(BelvyPinRarity rarity) {
    switch (rarity) {
    case BelvyPinRarity::Free:
        return 0;
    case BelvyPinRarity::Common:
        return 50;
    case BelvyPinRarity::Uncommon:
        return 100;
    case BelvyPinRarity::Rare:
        return 300;
    case BelvyPinRarity::Epic:
        return 750;
    case BelvyPinRarity::Legendary:
        return 1000;
    case BelvyPinRarity::Mythic:
        return 2000;
    }
    return 5;
}

} // namespace QOVA::Model
