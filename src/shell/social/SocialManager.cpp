/*
 * Routes the game's achievement calls to one platform object held in static state. Initialise has
 * to run first; until then each achievement call ends at CheckAuthenticated with a warning,
 * because no platform exists. A report passes that check, has its key mapped and then goes to the
 * platform as a percentage.
 */
#include "shell/social/SocialManager.h"

#include <fmt/format.h>

#include "platform/Log.h"
#include "shell/social/DummySocialPlatform.h"

namespace QOVA {

void SocialManager::Initialise() {
    _platform = std::make_unique<DummySocialPlatform>();
    Platform::Log::Message("Social platform: " + _platform->Name());
    // Set before Authenticate, because the dummy calls back before it returns; set afterwards, the
    // flag would stay true.
    _authenticating = true;
    _platform->LocalUser().Authenticate([](bool ok) { OnAuthenticate(ok); });
}

void SocialManager::OnAuthenticate(bool authenticated) {
    if (authenticated && _platform)
        Platform::Log::Message("User authenticated = " + _platform->LocalUser().UserName());
    else
        Platform::Log::Error("Failed to authenticate social user.");
    _authenticating = false;
}

bool SocialManager::CheckAuthenticated() {
    if (_platform && _platform->LocalUser().Authenticated()) return true;
    Platform::Log::Warning("Social user is not authenticated");
    return false;
}

void SocialManager::UnlockAchievement(const std::string& achievementKey) {
    if (!CheckAuthenticated()) return;
    const std::string id = GetAchievementKeyForPlatform(achievementKey);
    _platform->ReportProgress(id, 100.0, [id](bool ok) {
        if (ok) Platform::Log::Message("SOCIAL: Achievement unlocked = " + id);
    });
}

void SocialManager::UpdateAchievement(const std::string& achievementKey, int current, int target) {
    if (!CheckAuthenticated()) return;
    // The casts come before the division, so 3 of 4 gives 75 and not an integer 0; a target of 0
    // reports 0 instead of dividing by it.
    const double progress = target == 0 ? 0.0 : static_cast<double>(current) / static_cast<double>(target) * 100.0;
    Platform::Log::Message(fmt::format("{}", progress));
    _platform->ReportProgress(GetAchievementKeyForPlatform(achievementKey), progress, {});
}

void SocialManager::ShowAchievementUI() {
    if (CheckAuthenticated()) _platform->ShowAchievementsUI();
}

} // namespace QOVA
