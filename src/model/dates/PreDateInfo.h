#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

// The choices made at the agency before a date: salon changes, the gift and the arrival time.
class PreDateInfo {
public:
    // Appearance keys the salon changed ("hair", "hairColor", "facialHair" ...).
    std::vector<std::string> AppearanceChanges;
    // Key of the gift chosen in the gift shop.
    std::optional<std::string> SelectedGiftID;
    // Negative when the client arrives late.
    std::int32_t MinutesUntilDate = 60;

    bool WasLate() const { return MinutesUntilDate < 0; }
    bool WasLateEnoughForWalkout() const { return MinutesUntilDate <= -30; }

    static void Describe(Platform::DataTreeSchema<PreDateInfo>& s) {
        s.Member("AppearanceChanges", &PreDateInfo::AppearanceChanges)
            .Member("SelectedGiftID", &PreDateInfo::SelectedGiftID)
            .Member("MinutesUntilDate", &PreDateInfo::MinutesUntilDate);
    }
};

} // namespace QOVA::Model
