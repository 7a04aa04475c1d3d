#pragma once
#include <string>
#include <vector>

#include "model/progression/Event.h"

namespace QOVA {

class AchievementDisplay;

// Reports the current game's achievements: unlocks go to the social platform and the pop-up,
// progress to the social platform. One per game state; it holds no state of its own.
class AchievementManager {
public:
    static constexpr const char* FollowUpAchievement = "#achievement31";
    static constexpr int FollowUpBaseSetCount = 28;

    // `display` may be null (nothing is shown).
    explicit AchievementManager(AchievementDisplay* display) : _display(display) {}

    void Initialise();
    void UnlockAchievement(const std::string& achievementKey);
    void UpdateAchievementProgress(const std::string& achievementKey, int current, int target);
    bool IsUnlocked(const std::string& achievementKey) const;
    std::vector<std::string> GetAchievements() const;
    int GetAchievementProgressCount(const std::string& achievementKey) const;
    void SynchronizeWithSocialPlatform() const;

    void SetDisplay(AchievementDisplay* display) { _display = display; }

private:
    AchievementDisplay* _display;
    Model::Subscription _unlockedSubscription;
    Model::Subscription _progressSubscription;
};

} // namespace QOVA
