#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <tsl/ordered_map.h>

#include "model/progression/AgencyProgression.h"
#include "platform/DateTime.h"

namespace QOVA {

// A friend's progress as the backend reports it; also made for the local player's own entry.
class OnlineFriendData {
public:
    explicit OnlineFriendData(bool isLocalPlayer) : _isLocalPlayer(isLocalPlayer) {}

    // The minimum date-time means unknown.
    Platform::DateTime DateAdded = Platform::DateTime::MinValue();
    std::int32_t Level = 1;
    std::int32_t GameCompletedCount = 0;
    std::int32_t ReputationPoints = 0;
    float NormalizedXP = 0.0f;
    // Leaderboard stats by key ("weekly_matches", "all_time_matches", "weekly_rep", "all_time_rep").
    tsl::ordered_map<std::string, std::int32_t> Stats;
    // The friend's agency exterior, once fetched.
    std::optional<Model::AgencyProgression> AgencyProgression;

    bool IsLocalPlayer() const { return _isLocalPlayer; }

private:
    bool _isLocalPlayer;
};

} // namespace QOVA
