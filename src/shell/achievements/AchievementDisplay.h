#pragma once
#include <string>

#include "online/ChallengeCompletedDisplay.h"

namespace QOVA {

// The pop-up that announces unlocked achievements and completed challenges, one after another.
class AchievementDisplay : public ChallengeCompletedDisplay {
public:
    virtual void ShowAchievement(const std::string& name, const std::string& description, const std::string& iconName,
                                 int coinAmount) = 0;
};

} // namespace QOVA
