/*
 * Turns a first discovery in a mini-game into two stat updates: a flag for that one discovery and
 * a counter named by the caller. The flag in the tracking group is the memory of what was already
 * met, so a repeat stops there and leaves the counter alone.
 */
#include "model/progression/MinigameStatTracker.h"

#include <cctype>

#include <fmt/format.h>

#include "model/progression/CurrentPlayer.h"
#include "model/progression/ModelLog.h"
#include "model/progression/Player.h"
#include "model/progression/StatStrings.h"
#include "model/progression/Stats.h"

namespace QOVA::Model {

std::string MinigameStatTracker::CleanKey(const std::string& uniqueKey) {
    std::string cleaned;
    cleaned.reserve(uniqueKey.size());
    // The unsigned char matters: isspace and tolower are undefined for the negative values a plain
    // char can give for bytes above 127.
    for (unsigned char c : uniqueKey) {
        if (std::isspace(c)) continue;
        cleaned.push_back(static_cast<char>(std::tolower(c)));
    }
    return cleaned;
}

void MinigameStatTracker::TrackUniqueFlag(const std::string& uniqueKey, MinigameStatType type,
                                          const std::string& counterStatId) {
    Player* player = CurrentPlayer::Get();
    if (!player) {
        ModelLog::Warning("[Tracker] No current player to track " + uniqueKey + " for.");
        return;
    }
    TrackUniqueFlag(player->Stats, uniqueKey, type, counterStatId);
}

void MinigameStatTracker::TrackUniqueFlag(Stats& stats, const std::string& uniqueKey, MinigameStatType type,
                                          const std::string& counterStatId) {
    std::string typeName = Platform::EnumInfo<MinigameStatType>::ToString(type);
    std::string cleaned = CleanKey(uniqueKey);
    // With the type name Gifts and the key "Red Lace" the stat is Gifts_redlace, so the same key
    // under another type is a separate discovery.
    std::string statId = typeName + "_" + cleaned;
    int value = stats.GetIntStatValue(statId, StatStrings::minigameTrackingGroup);
    ModelLog::Message(fmt::format("[Tracker] Checking if {0} is already set: {1}", statId, value));
    if (value != 0) return;
    ModelLog::Message(fmt::format("[Tracker] New {0} found: {1}", typeName, cleaned));
    stats.UpdateStat(statId, 1, StatStrings::minigameTrackingGroup);
    stats.UpdateStat(counterStatId, 1, StatStrings::masterGroup);
}

} // namespace QOVA::Model
