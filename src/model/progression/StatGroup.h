#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "platform/serialization/DataTreeValue.h"
#include <tsl/ordered_map.h>

namespace QOVA::Model {

enum class StatValueType { None, Int, Float };

// A stat keeps the kind of its first value: a whole number or a float.
using StatValue = std::variant<std::int32_t, float>;

// One named group of counters.
class StatGroup {
public:
    tsl::ordered_map<std::string, StatValue> statDict;

    void UpdateStat(const std::string& statId, std::int32_t amount);
    void UpdateStat(const std::string& statId, float amount);
    std::int32_t GetIntStat(const std::string& statId) const;
    float GetFloatStat(const std::string& statId) const;
    StatValueType GetStatValueType(const std::string& statId) const;
    void Clear() { statDict.clear(); }

    static void Describe(Platform::DataTreeSchema<StatGroup>& s) { s.Member("statDict", &StatGroup::statDict); }

    static StatValueType TypeOf(const StatValue& value);
    // The stored kind as the save file names it.
    static const char* TypeName(StatValueType type);
};

} // namespace QOVA::Model
