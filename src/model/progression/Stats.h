#pragma once
#include <cstdint>
#include <string>

#include <tsl/ordered_map.h>

#include "model/progression/Event.h"
#include "model/progression/StatGroup.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

// The player's counters in named groups: "master" over the whole save, "currentPrestige" over
// the current game, "minigameTracking" for first discoveries.
class Stats {
public:
    tsl::ordered_map<std::string, StatGroup> statGroupDict;

    // (group, stat id) for the master group; (group name, group, stat id) for any other.
    // The group reference is valid for the duration of the call only.
    Event<StatGroup&, const std::string&> OnMasterGroupStatChanged;
    Event<const std::string&, StatGroup&, const std::string&> OnGroupStatChanged;

    Stats();

    StatGroup& MasterStatGroup();
    // The master group for an empty name; the named group, created empty when missing.
    StatGroup& GetStatGroup(const std::string& groupName);

    void UpdateStat(const std::string& statId, std::int32_t amount, const std::string& groupName = "");
    void UpdateStat(const std::string& statId, const std::string& groupName = "") { UpdateStat(statId, 1, groupName); }
    void UpdateStat(const std::string& statId, float amount, const std::string& groupName = "");

    std::int32_t GetIntStatValue(const std::string& statId, const std::string& groupName = "") const;
    float GetFloatStatValue(const std::string& statId, const std::string& groupName = "") const;

    void ClearStatGroup(const std::string& groupName);

    static void Describe(Platform::DataTreeSchema<Stats>& s) { s.Member("statGroupDict", &Stats::statGroupDict); }

private:
    const StatGroup* FindGroup(const std::string& groupName) const;
    template <typename T>
    void Update(const std::string& statId, T amount, const std::string& groupName);
};

} // namespace QOVA::Model
