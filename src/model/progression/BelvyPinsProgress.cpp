/*
 * Tracks which pins the player owns and wears, and decides which can be bought. Purchases and
 * prestige awards both end in SavePurchase, which records the pin and brings the player's counter
 * up to date. The unlock checks compare owned pins with the thresholds from the tables. Pins of
 * the prestige set are not sold but awarded by level.
 */
#include "model/progression/BelvyPinsProgress.h"

#include <algorithm>

#include <fmt/format.h>

#include "model/progression/BelvyPinsDatabase.h"
#include "model/progression/CurrentPlayer.h"
#include "model/progression/Player.h"
#include "model/progression/PlayerPearlsController.h"
#include "model/progression/StatStrings.h"
#include "platform/Log.h"

namespace QOVA::Model {

bool BelvyPinsProgress::SavePurchase(const std::string& pinID) { return SavePurchase(pinID, CurrentPlayer::Get()); }

bool BelvyPinsProgress::SavePurchase(const std::string& pinID, Player* player) {
    // The insert is also the duplicate check: a pin already owned returns false before the counter
    // is touched. Without a player the pin is still recorded.
    if (!PurchasedPinIDs.insert(pinID).second) return false;
    if (player) {
        // The counter follows the owned pins; it is never lowered.
        int owned = TotalPurchasedCount();
        int counted = player->Stats.GetIntStatValue(StatStrings::belvyPinsCollected);
        // The difference is passed, not the total: with 5 owned and a counter of 3 it adds 2, and
        // with a counter of 7 it does nothing.
        if (counted < owned) player->Stats.UpdateStat(StatStrings::belvyPinsCollected, owned - counted);
    }
    return true;
}

// The pin is cleared from its old slot first, so it is not worn twice: A, B, C with B equipped
// becomes B, empty, C. The former main pin is replaced, not moved. Ownership is not checked here.
void BelvyPinsProgress::EquipMainPin(const std::string& pinID) {
    while (EquippedPinIDs.size() < EquippedSlots) EquippedPinIDs.emplace_back();
    for (auto& slot : EquippedPinIDs)
        if (slot == pinID) slot.clear();
    EquippedPinIDs[0] = pinID;
    OnEquippedPinsChanged.Invoke();
}

bool BelvyPinsProgress::IsPinEquipped(const std::string& pinID) const {
    return std::find(EquippedPinIDs.begin(), EquippedPinIDs.end(), pinID) != EquippedPinIDs.end();
}

int BelvyPinsProgress::GetPurchasedCountForSet(const std::string& setID) const {
    int count = 0;
    // Goes through the pins of the table, so an owned ID without a readable row is not counted.
    for (const auto& pin : BelvyPinsDatabase::GetPinsForSet(setID))
        if (HasPurchasedPin(pin.PinID)) ++count;
    return count;
}

int BelvyPinsProgress::GetPurchasedCountForTier(const std::string& setID, int tier) const {
    int count = 0;
    for (const auto& pin : BelvyPinsDatabase::GetPinsForSetAndTier(setID, tier))
        if (HasPurchasedPin(pin.PinID)) ++count;
    return count;
}

// Gives the total that GetPurchasedCountExcludingTier is measured against; both leave out the same
// tier.
int BelvyPinsProgress::GetPinCountExcludingTier(const std::string& setID, int tier) const {
    int count = 0;
    for (const auto& pin : BelvyPinsDatabase::GetPinsForSet(setID))
        if (pin.Tier != tier) ++count;
    return count;
}

int BelvyPinsProgress::GetPurchasedCountExcludingTier(const std::string& setID, int tier) const {
    int count = 0;
    for (const auto& pin : BelvyPinsDatabase::GetPinsForSet(setID))
        if (pin.Tier != tier && HasPurchasedPin(pin.PinID)) ++count;
    return count;
}

bool BelvyPinsProgress::IsSetUnlocked(const BelvyPinSetData& set) const {
    if (!set.IsAvailable) return false;
    // The prestige set opens with its first owned pin, whereas other sets look at the pins owned
    // in total.
    if (IsPrestigeSet(set.SetID)) return GetPurchasedCountForSet(set.SetID) >= 1;
    return TotalPurchasedCount() >= set.GlobalPinsThreshold;
}

// From tier 2 up this does not look at the set itself, so callers check that the set is open as
// well.
bool BelvyPinsProgress::IsTierUnlocked(const std::string& setID, int tier, const BelvyPinSetData& set) const {
    if (tier < 2) return IsSetUnlocked(set);
    if (IsPrestigeSet(setID)) return GetPurchasedCountForTier(setID, tier - 1) >= 1;
    // Has to come before the general test: there the count would be -1, which owning no pins at
    // all already meets.
    if (tier == 4 && set.Tier4RequiresAllPins())
        return GetPurchasedCountExcludingTier(setID, 4) >= GetPinCountExcludingTier(setID, 4);
    // Tier 3, for example, needs as many owned tier 2 pins as GetTierUnlockCount(2) says.
    return GetPurchasedCountForTier(setID, tier - 1) >= set.GetTierUnlockCount(tier - 1);
}

bool BelvyPinsProgress::IsPinAvailableToPurchase(const BelvyPinData& pin, const BelvyPinSetData& set) const {
    return !HasPurchasedPin(pin.PinID) && IsSetUnlocked(set) && IsTierUnlocked(pin.SetID, pin.Tier, set);
}

// The order of the checks decides which reason the caller gets when several apply. Both a missing
// pin and a missing set are reported as PinNotFound.
PurchasePinResult BelvyPinsProgress::TryPurchasePin(const std::string& pinID, Player& player) {
    auto pin = BelvyPinsDatabase::GetPin(pinID);
    if (!pin) {
        Platform::Log::Error("[BelvyPins] TryPurchasePin: pin not found in spreadsheet: '" + pinID + "'");
        return PurchasePinResult::PinNotFound;
    }
    if (IsPrestigeSet(pin->SetID)) return PurchasePinResult::NotPurchasable;
    auto set = BelvyPinsDatabase::GetSet(pin->SetID);
    if (!set) {
        Platform::Log::Error("[BelvyPins] TryPurchasePin: set '" + pin->SetID + "' not found for pin '" + pinID + "'");
        return PurchasePinResult::PinNotFound;
    }
    if (HasPurchasedPin(pinID)) return PurchasePinResult::AlreadyOwned;
    if (!set->IsAvailable) return PurchasePinResult::SetNotAvailable;
    // The same rule as in IsSetUnlocked, tested separately so that a closed set and an unavailable
    // one give different results.
    if (TotalPurchasedCount() < set->GlobalPinsThreshold) return PurchasePinResult::SetLocked;
    if (!IsTierUnlocked(pin->SetID, pin->Tier, *set)) return PurchasePinResult::TierLocked;
    int price = pin->PearlCost();
    // Saving is handed to TrySpend as a callback, so it is part of the spending step. A false
    // result is reported as too few pearls.
    if (!PlayerPearlsController::TrySpend(player, price, [&] { SavePurchase(pinID, &player); }))
        return PurchasePinResult::InsufficientPearls;
    Platform::Log::Message(
        fmt::format("[BelvyPins] Purchased '{0}' ({1}) for {2} pearl(s). ", pin->PinName, pinID, price) +
        fmt::format("Player now has {0} pearl(s) and {1} total pin(s).", player.Pearls(), TotalPurchasedCount()));
    return PurchasePinResult::Success;
}

void BelvyPinsProgress::CheckAndAwardPrestigePins(Player& player) {
    int totalLevel = player.GetLevel();
    for (const auto& pin : BelvyPinsDatabase::GetPinsForSet(Constants::PrestigeSetID)) {
        // An unlock level of 0 or less is not awarded. Owned pins are skipped, so repeated calls
        // do no harm, and one call can award several: at level 12, pins for 5 and 10 are given and
        // one for 15 is not.
        if (pin.UnlockLevel <= 0 || HasPurchasedPin(pin.PinID) || totalLevel < pin.UnlockLevel) continue;
        SavePurchase(pin.PinID, &player);
        Platform::Log::Message(fmt::format("[BelvyPins] Prestige pin awarded: '{0}' ({1}) at total level {2}.",
                                           pin.PinName, pin.PinID, totalLevel));
    }
}

bool BelvyPinsProgress::HasNewAvailablePins() const {
    // Read once up front, since GetSet would read the whole table again for each pin.
    auto sets = BelvyPinsDatabase::GetAllSets();
    for (const auto& pin : BelvyPinsDatabase::GetAllPins()) {
        // Prestige pins are left out because they cannot be bought.
        if (HasPurchasedPin(pin.PinID) || HasBeenSeenAsAvailable(pin.PinID) || IsPrestigeSet(pin.SetID)) continue;
        auto set = std::find_if(sets.begin(), sets.end(),
                                [&](const BelvyPinSetData& s) { return s.SetID == pin.SetID; });
        if (set == sets.end() || !set->IsAvailable) continue;
        if (IsSetUnlocked(*set) && IsTierUnlocked(pin.SetID, pin.Tier, *set)) return true;
    }
    return false;
}

} // namespace QOVA::Model
