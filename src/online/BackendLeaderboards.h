/*
 * Offers one general call and two shorthands that fix its flag, so a caller picks the kind of
 * score by method name instead of a bare true or false.
 */
#pragma once
#include <cstdint>

#include "online/BackendSystemBase.h"
#include "online/OnlineManager.h"

namespace QOVA {

// Posts the player's reputation to the weekly leaderboards.
class BackendLeaderboards : public BackendSystemBase {
public:
    using BackendSystemBase::BackendSystemBase;

    void SendLeaderboardUpdate(std::int32_t reputation, bool updateMatchesMade, OnlineManager::BoolCallback callback);
    void SendPostDateScoreUpdate(std::int32_t reputation, OnlineManager::BoolCallback callback) {
        SendLeaderboardUpdate(reputation, true, std::move(callback));
    }
    // Passes false, which selects "send_rep_score"; true selects "send_post_date_score".
    void SendReputationScoreUpdate(std::int32_t reputation, OnlineManager::BoolCallback callback) {
        SendLeaderboardUpdate(reputation, false, std::move(callback));
    }
};

} // namespace QOVA
