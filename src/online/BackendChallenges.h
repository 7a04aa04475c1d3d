/*
 * Offers the daily challenge request on top of the shared script calls.
 */
#pragma once
#include "online/BackendSystemBase.h"
#include "online/OnlineManager.h"

namespace QOVA {

// Fetches the day's challenges.
class BackendChallenges : public BackendSystemBase {
public:
    using BackendSystemBase::BackendSystemBase;

    // The callback's record is null when its flag is false.
    void GetDailyChallenges(OnlineManager::DailyChallengesCallback callback);
};

} // namespace QOVA
