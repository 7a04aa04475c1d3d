#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/EnumInfo.h"

namespace QOVA::Model {

QOVA_ENUM(BelvyPinRarity, Free = 0, Common = 1, Uncommon = 2, Rare = 3, Epic = 4, Legendary = 5, Mythic = 6)

QOVA_ENUM(PurchasePinResult, Success = 0, AlreadyOwned = 1, SetNotAvailable = 2, SetLocked = 3, TierLocked = 4,
          InsufficientPearls = 5, PinNotFound = 6, NotPurchasable = 7)

// One row of "belvy_pins".
struct BelvyPinData {
    std::string PinID;
    std::string PinName;
    std::string SpriteName;
    std::string SetID;
    std::int32_t Tier = 1;
    std::int32_t UnlockLevel = 0;
    BelvyPinRarity Rarity = BelvyPinRarity::Common;

    int PearlCost() const { return GetPearlCost(Rarity); }
    static int GetPearlCost(BelvyPinRarity rarity);
};

// One row of "belvy_pins_sets".
struct BelvyPinSetData {
    std::string LocSetID;
    std::string SetID;
    std::string SetName;
    std::int32_t GlobalPinsThreshold = 0;
    // Pins of the tier below needed to open tiers 2, 3 and 4; -1 for tier 4 means all pins of tiers 1 to 3.
    std::array<std::int32_t, 3> TierUnlockCounts{};
    bool IsAvailable = false;

    bool Tier4RequiresAllPins() const { return TierUnlockCounts[2] == -1; }
    // The count that opens tier n + 1, for n = 1..3; 0 otherwise.
    int GetTierUnlockCount(int n) const { return n >= 1 && n <= 3 ? TierUnlockCounts[n - 1] : 0; }
};

} // namespace QOVA::Model
