#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace QOVA::Model {

// Dilemma keys (rows of "mid_date_dilemmas" and "end_date_dilemmas") and their integer ids.
class DilemmasHelper {
public:
    static constexpr const char* MenuKey = "#menu";
    static constexpr std::int32_t MenuID = 9999;

    // -1 (with a warning) for a key in neither table.
    static std::int32_t GetIndex(const std::string& key);
    static std::optional<std::string> GetDilemmaKey(std::int32_t id, const std::string& tableName);
    static std::string GetDisplayName(std::int32_t id);
};

} // namespace QOVA::Model
