/*
 * Offers static lookups over the pin and set tables that return records by value and keep no state
 * between calls.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "model/progression/BelvyPinData.h"

namespace QOVA::Model {

// Reads the pin tables afresh on every call.
class BelvyPinsDatabase {
public:
    static constexpr const char* PinsTableName = "belvy_pins";
    static constexpr const char* SetsTableName = "belvy_pins_sets";

    static std::vector<BelvyPinData> GetAllPins();
    // The set ID matches here whatever its case, while GetSet needs it exact.
    static std::vector<BelvyPinData> GetPinsForSet(const std::string& setID);
    static std::vector<BelvyPinData> GetPinsForSetAndTier(const std::string& setID, int tier);
    static std::optional<BelvyPinData> GetPin(const std::string& pinID);
    // Empty when the table has no rows below its header.
    static std::optional<BelvyPinData> GetRandomPin();
    static std::vector<BelvyPinSetData> GetAllSets();
    static std::optional<BelvyPinSetData> GetSet(const std::string& setID);
};

} // namespace QOVA::Model
