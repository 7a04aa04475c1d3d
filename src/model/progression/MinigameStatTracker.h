#pragma once
#include <string>

#include "model/progression/MinigameStatType.h"

namespace QOVA::Model {

class Stats;

// Counts a mini-game outcome the first time the player meets it.
class MinigameStatTracker {
public:
    // On the current player's stats; nothing without a current player.
    static void TrackUniqueFlag(const std::string& uniqueKey, MinigameStatType type, const std::string& counterStatId);
    static void TrackUniqueFlag(Stats& stats, const std::string& uniqueKey, MinigameStatType type,
                                const std::string& counterStatId);
    // "Red Lace" -> "redlace".
    static std::string CleanKey(const std::string& uniqueKey);
};

} // namespace QOVA::Model
