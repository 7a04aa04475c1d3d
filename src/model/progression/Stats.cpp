/*
 * Routes each counter change or read to one named group, with an empty name standing for the
 * master group. Changes go through Update, which creates the group if needed, applies the amount
 * and then raises an event; reads go through FindGroup and create nothing. A change touches one
 * group only, so a count wanted in two groups takes two calls.
 */
#include "model/progression/Stats.h"

#include "model/progression/StatStrings.h"

namespace QOVA::Model {

Stats::Stats() {
    statGroupDict.emplace(StatStrings::masterGroup, StatGroup());
    statGroupDict.emplace(StatStrings::currentPrestigeGroup, StatGroup());
}

StatGroup& Stats::MasterStatGroup() { return GetStatGroup(StatStrings::masterGroup); }

StatGroup& Stats::GetStatGroup(const std::string& groupName) {
    const std::string& name = groupName.empty() ? std::string(StatStrings::masterGroup) : groupName;
    auto it = statGroupDict.find(name);
    if (it == statGroupDict.end()) it = statGroupDict.emplace(name, StatGroup()).first;
    return it.value();
}

// Lets const reads of an unknown group return zero without adding that group to the map, as
// GetStatGroup would.
const StatGroup* Stats::FindGroup(const std::string& groupName) const {
    auto it = statGroupDict.find(groupName.empty() ? std::string(StatStrings::masterGroup) : groupName);
    return it == statGroupDict.end() ? nullptr : &it->second;
}

template <typename T>
void Stats::Update(const std::string& statId, T amount, const std::string& groupName) {
    bool isMaster = groupName.empty() || groupName == StatStrings::masterGroup;
    StatGroup& group = GetStatGroup(groupName);
    // The amount is applied before the event is raised, so listeners that read the group see the
    // new value.
    group.UpdateStat(statId, amount);
    // Raised even when a kind mismatch left the value unchanged.
    if (isMaster)
        OnMasterGroupStatChanged.Invoke(group, statId);
    else
        OnGroupStatChanged.Invoke(groupName, group, statId);
}

void Stats::UpdateStat(const std::string& statId, std::int32_t amount, const std::string& groupName) {
    Update(statId, amount, groupName);
}

void Stats::UpdateStat(const std::string& statId, float amount, const std::string& groupName) {
    Update(statId, amount, groupName);
}

std::int32_t Stats::GetIntStatValue(const std::string& statId, const std::string& groupName) const {
    const StatGroup* group = FindGroup(groupName);
    return group ? group->GetIntStat(statId) : 0;
}

float Stats::GetFloatStatValue(const std::string& statId, const std::string& groupName) const {
    const StatGroup* group = FindGroup(groupName);
    return group ? group->GetFloatStat(statId) : 0.0f;
}

// Raises no event, and a group that did not exist before is left in the map, empty.
void Stats::ClearStatGroup(const std::string& groupName) { GetStatGroup(groupName).Clear(); }

} // namespace QOVA::Model
