/*
 * Adds to and reads counters held by id, each fixed as a whole number or a float by the first
 * amount it receives. Updates create a missing counter, while reads report zero and leave the map
 * as it is. Using the other kind for an existing id logs an error: an update then drops its
 * amount, and a read returns zero.
 */
#include "model/progression/StatGroup.h"

#include <limits>

#include "platform/Log.h"

namespace QOVA::Model {

// StatValue has just two alternatives, so whatever is not a whole number is a float; None never
// comes from here.
StatValueType StatGroup::TypeOf(const StatValue& value) {
    return std::holds_alternative<std::int32_t>(value) ? StatValueType::Int : StatValueType::Float;
}

const char* StatGroup::TypeName(StatValueType type) {
    switch (type) {
    case StatValueType::Int:
        return "System.Int32";
    case StatValueType::Float:
        return "System.Single";
    default:
        return "none";
    }
}

void StatGroup::UpdateStat(const std::string& statId, std::int32_t amount) {
    auto it = statDict.find(statId);
    if (it == statDict.end()) {
        // The first amount becomes the value and fixes the kind, so even a first amount of 0
        // creates an entry.
        statDict.emplace(statId, StatValue(amount));
        return;
    }
    if (!std::holds_alternative<std::int32_t>(it->second)) {
        Platform::Log::Error(std::string("Trying to update int stat with incorrect value. Type is ") +
                             TypeName(TypeOf(it->second)));
        return;
    }
    // Counters saturate rather than wrap round to negative values.
    std::int64_t sum = static_cast<std::int64_t>(std::get<std::int32_t>(it->second)) + amount;
    // The sum is taken in 64 bits so that it cannot overflow before this check: 2147483647 plus 1
    // is held at 2147483647.
    if (sum > std::numeric_limits<std::int32_t>::max()) sum = std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) sum = std::numeric_limits<std::int32_t>::min();
    // Iterators of tsl::ordered_map give read-only access through it->second, so the write goes
    // through value().
    it.value() = static_cast<std::int32_t>(sum);
}

void StatGroup::UpdateStat(const std::string& statId, float amount) {
    auto it = statDict.find(statId);
    if (it == statDict.end()) {
        statDict.emplace(statId, StatValue(amount));
        return;
    }
    if (!std::holds_alternative<float>(it->second)) {
        Platform::Log::Error(std::string("Trying to update float stat with incorrect value. Type is ") +
                             TypeName(TypeOf(it->second)));
        return;
    }
    it.value() = std::get<float>(it->second) + amount;
}

std::int32_t StatGroup::GetIntStat(const std::string& statId) const {
    auto it = statDict.find(statId);
    if (it == statDict.end()) return 0;
    if (!std::holds_alternative<std::int32_t>(it->second)) {
        Platform::Log::Error(std::string("Trying to get int stat of the wrong type. Type is ") +
                             TypeName(TypeOf(it->second)));
        return 0;
    }
    return std::get<std::int32_t>(it->second);
}

float StatGroup::GetFloatStat(const std::string& statId) const {
    auto it = statDict.find(statId);
    if (it == statDict.end()) return 0.0f;
    if (!std::holds_alternative<float>(it->second)) {
        Platform::Log::Error(std::string("Trying to get float stat of the wrong type. Type is ") +
                             TypeName(TypeOf(it->second)));
        return 0.0f;
    }
    return std::get<float>(it->second);
}

// None means there is no entry, which GetIntStat and GetFloatStat cannot tell from a stored zero.
StatValueType StatGroup::GetStatValueType(const std::string& statId) const {
    auto it = statDict.find(statId);
    return it == statDict.end() ? StatValueType::None : TypeOf(it->second);
}

} // namespace QOVA::Model
