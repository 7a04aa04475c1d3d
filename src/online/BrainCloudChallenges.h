/*
 * Declares a wrapper that adds a single request to its base and inherits the base's constructor
 * unchanged.
 */
#pragma once
#include "online/BrainCloudSystemBase.h"
#include "online/OnlineManager.h"

namespace QOVA {

// Fetches the day's challenges.
class BrainCloudChallenges : public BrainCloudSystemBase {
public:
    using BrainCloudSystemBase::BrainCloudSystemBase;

    void GetDailyChallenges(OnlineManager::DailyChallengesCallback callback);
};

} // namespace QOVA
