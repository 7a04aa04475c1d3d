#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// What a leaderboard place wins.
QOVA_ENUM(LeaderboardRewardType, Pearls = 0)

} // namespace QOVA::Model
