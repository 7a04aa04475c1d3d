#pragma once
#include <string>
#include <vector>

#include <tsl/ordered_set.h>

#include "model/progression/BelvyPinData.h"
#include "model/progression/Event.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

class Player;

// The hostess's pins the player owns, has been shown and wears, and what may be bought next.
class BelvyPinsProgress {
public:
    struct Constants {
        static constexpr const char* PrestigeSetID = "Prestige";
        static constexpr const char* FirstPinID = "#pin01";
    };
    static constexpr int EquippedSlots = 5;

    Event<> OnEquippedPinsChanged;

    // Saved.
    tsl::ordered_set<std::string> PurchasedPinIDs;
    tsl::ordered_set<std::string> SeenAvailablePinIDs;
    std::vector<std::string> EquippedPinIDs; // entry 0 is the main pin, "" an empty slot

    int TotalPurchasedCount() const { return static_cast<int>(PurchasedPinIDs.size()); }
    bool HasPurchasedPin(const std::string& pinID) const { return PurchasedPinIDs.count(pinID) > 0; }
    // Adds the pin; false when it was owned already. Raises the current player's pin count stat.
    bool SavePurchase(const std::string& pinID);
    // The same, counting in the given player's stats (none for nullptr).
    bool SavePurchase(const std::string& pinID, Player* player);
    void MarkAsSeen(const std::string& pinID) { SeenAvailablePinIDs.insert(pinID); }
    bool HasBeenSeenAsAvailable(const std::string& pinID) const { return SeenAvailablePinIDs.count(pinID) > 0; }

    std::string MainPin() const { return EquippedPinIDs.empty() ? std::string() : EquippedPinIDs[0]; }
    void EquipMainPin(const std::string& pinID);
    bool IsPinEquipped(const std::string& pinID) const;

    int GetPurchasedCountForSet(const std::string& setID) const;
    int GetPurchasedCountForTier(const std::string& setID, int tier) const;
    int GetPinCountExcludingTier(const std::string& setID, int tier) const;
    int GetPurchasedCountExcludingTier(const std::string& setID, int tier) const;

    bool IsSetUnlocked(const BelvyPinSetData& set) const;
    bool IsTierUnlocked(const std::string& setID, int tier, const BelvyPinSetData& set) const;
    bool IsPinAvailableToPurchase(const BelvyPinData& pin, const BelvyPinSetData& set) const;
    PurchasePinResult TryPurchasePin(const std::string& pinID, Player& player);
    void CheckAndAwardPrestigePins(Player& player);
    bool HasNewAvailablePins() const;

    static void Describe(Platform::DataTreeSchema<BelvyPinsProgress>& s) {
        s.Member("PurchasedPinIDs", &BelvyPinsProgress::PurchasedPinIDs)
            .Member("SeenAvailablePinIDs", &BelvyPinsProgress::SeenAvailablePinIDs)
            .Member("EquippedPinIDs", &BelvyPinsProgress::EquippedPinIDs);
    }

private:
    static bool IsPrestigeSet(const std::string& setID) { return setID == Constants::PrestigeSetID; }
};

} // namespace QOVA::Model
