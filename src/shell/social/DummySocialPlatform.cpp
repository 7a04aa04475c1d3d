/*
 * Stands in for a social service by logging sign-in, progress reports and the achievements screen;
 * sign-in answers its callback at once, while ReportProgress never calls its own.
 */
#include "shell/social/DummySocialPlatform.h"

#include "platform/Log.h"

namespace QOVA {

void DummyUserProfile::Authenticate(std::function<void(bool)> callback) {
    Platform::Log::Message("Dummy Social LocalUser: Auth");
    if (callback) callback(true);
}

void DummySocialPlatform::ReportProgress(const std::string&, double, std::function<void(bool)>) {
    Platform::Log::Message("Dummy Social: Report Progress");
}

void DummySocialPlatform::ShowAchievementsUI() { Platform::Log::Message("Dummy Social: Show Achievements UI"); }

} // namespace QOVA
