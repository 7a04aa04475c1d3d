/*
 * Keeps the list of unlocked achievements and unlocks some of them when a stat reaches its target.
 * After Init, each reported change of a master-group stat goes to CheckAndUpdateStatAchievement,
 * which finds the achievement for the stat, compares value and target, and either unlocks it or
 * reports progress. Other achievements come in through UnlockAchievement and
 * UpdateAchievementProgress. Listeners learn of both outcomes through the two events.
 */
#include "model/progression/Achievements.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/toolbox/StringToolbox.h"
#include "model/progression/ModelLog.h"
#include "model/progression/ProgressionTables.h"
#include "model/progression/StatGroup.h"
#include "model/progression/Stats.h"
#include "platform/Log.h"

namespace QOVA::Model {

namespace {
// The stat-driven achievements, in lookup order.
constexpr std::array<std::pair<const char*, const char*>, 12> StatAchievements{{
    {"#achievement2", "chemistryPointsCollected"},
    {"#achievement9", "cherubsCaught"},
    {"#achievement10", "coinsCaught"},
    {"#achievement11", "friendsWithSuccessfulDates"},
    {"#achievement14", "lostItemsReunited"},
    {"#achievement15", "spiderOutcomesFound"},
    {"#achievement16", "uniqueMovieGenresGuessed"},
    {"#achievement17", "uniqueKnickersFound"},
    {"#achievement20", "flirtingTechniquesUsed"},
    {"#achievement27", "worstFail"},
    {"#achievement29", "giftsGifted"},
    {"#achievement30", "belvyPinsCollected"},
}};

// The whole-number value of a stat of either kind: a float counts by its whole part, NaN as 0, and
// beyond the integer range as the range's end.
int WholeStatValue(const StatGroup& group, const std::string& statId) {
    if (group.GetStatValueType(statId) != StatValueType::Float) return group.GetIntStat(statId);
    float value = group.GetFloatStat(statId);
    // NaN has to be caught before the clamp, which would pass it through to a cast with no defined
    // result.
    if (std::isnan(value)) return 0;
    // Rounds down, so 9.9 does not reach a target of 10. The work is done in double because a
    // float cannot hold the largest 32-bit integer exactly and would round it up past the range.
    double whole = std::floor(static_cast<double>(value));
    return static_cast<int>(std::clamp(whole, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                       static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}
} // namespace

void Achievements::Init(Stats& stats) {
    // The callback captures this object, so the subscription serves this instance alone.
    _statSubscription = stats.OnMasterGroupStatChanged.Subscribe(
        [this](StatGroup& group, const std::string& statId) { CheckAndUpdateStatAchievement(group, statId); });
}

bool Achievements::UnlockAchievement(const std::string& key) {
    if (IsUnlocked(key)) return false;
    // The key is stored before the event fires, so a listener already sees it as unlocked, and
    // unlocking it again from there returns false.
    _achievementsUnlocked.push_back(key);
    OnAchievementUnlocked.Invoke(key);
    return true;
}

bool Achievements::IsUnlocked(const std::string& key) const {
    return std::find(_achievementsUnlocked.begin(), _achievementsUnlocked.end(), key) != _achievementsUnlocked.end();
}

int Achievements::GetBaseSetUnlockedCount() const {
    // tableRef keeps the shared table alive while the plain reference below is in use.
    auto tableRef = ProgressionTables::Get(TableName);
    const auto& table = *tableRef;
    int count = 0;
    for (const auto& key : _achievementsUnlocked) {
        // Unlocked keys without a row are not counted, so this can be lower than AmountUnlocked.
        if (table.GetRowIndexByKey(key) < 0) continue;
        bool baseSet = false;
        if (VXToolbox::StringToolbox::TryParseBool(table.GetValue(key, "Base Set"), baseSet) && baseSet) ++count;
    }
    return count;
}

std::string Achievements::GetStatIDForAchievement(const std::string& key) {
    for (auto& [achievement, stat] : StatAchievements)
        if (key == achievement) return stat;
    return "";
}

std::string Achievements::GetAchievementKeyFromStatID(const std::string& statId) {
    // Each stat occurs once in the list, so the first hit is the only one.
    for (auto& [achievement, stat] : StatAchievements)
        if (statId == stat) return achievement;
    return "";
}

int Achievements::GetAchievementTarget(const std::string& key) {
    auto tableRef = ProgressionTables::Get(TableName);
    const auto& table = *tableRef;
    if (table.GetRowIndexByKey(key) < 0) return -1;
    int target = -1;
    if (!VXToolbox::StringToolbox::TryParseInt(table.GetValue(key, "Target"), target, false)) return -1;
    return target;
}

void Achievements::UpdateAchievementProgress(const std::string& key, int current, int target) {
    // Progress of stat-driven achievements is reported by CheckAndUpdateStatAchievement alone. For
    // the others the numbers are just passed on: nothing is stored, and reaching the target here
    // does not unlock.
    if (!GetStatIDForAchievement(key).empty()) {
        Platform::Log::Error("Cannot update achievement progress for " + key +
                             " as it's progress is updated by stat tracking.");
        return;
    }
    OnAchievementProgressChanged.Invoke(key, current, target);
}

void Achievements::CheckAndUpdateStatAchievement(StatGroup& group, const std::string& statId) {
    std::string key = GetAchievementKeyFromStatID(statId);
    if (key.empty()) return;
    int value = WholeStatValue(group, statId);
    int target = GetAchievementTarget(key);
    // A negative number in the table ends up here too, while a target of 0 is valid and is met by
    // any value from 0 up.
    if (target < 0) {
        // Without a readable target the achievement stays locked rather than unlocking at once.
        ModelLog::Warning("Achievement " + key + " has no whole-number Target; it cannot be unlocked by " + statId +
                          ".");
        return;
    }
    // With a target of 10, a value of 9 reports progress 9 of 10, and 10 unlocks without a
    // progress event. Later changes above the target are silent, because UnlockAchievement ignores
    // a key it already has.
    if (value >= target)
        UnlockAchievement(key);
    else
        OnAchievementProgressChanged.Invoke(key, value, target);
}

} // namespace QOVA::Model
