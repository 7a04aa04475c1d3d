#pragma once
#include <memory>
#include <string>

#include "shell/social/SocialPlatform.h"

namespace QOVA {

// The game's link to the platform's social service (achievements); a stub platform stands in.
class SocialManager {
public:
    // Installs the stub platform and signs its user in. Once, at start-up.
    static void Initialise();
    static bool Authenticating() { return _authenticating; }
    static SocialPlatform* GetPlatform() { return _platform.get(); }

    static void UnlockAchievement(const std::string& achievementKey);
    static void UpdateAchievement(const std::string& achievementKey, int current, int target);
    static void ShowAchievementUI();
    static std::string GetAchievementKeyForPlatform(const std::string& key) { return key; }
    static bool IsLoggedInForFriendFeatures() { return false; }

private:
    static void OnAuthenticate(bool authenticated);
    // False (with a warning) without a signed-in user.
    static bool CheckAuthenticated();

    static inline std::unique_ptr<SocialPlatform> _platform;
    static inline bool _authenticating = false;
};

} // namespace QOVA
