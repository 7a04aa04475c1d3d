#pragma once
#include <functional>
#include <memory>
#include <string>

namespace QOVA {

// A user of the platform's social service.
class SocialUserProfile {
public:
    virtual ~SocialUserProfile() = default;
    virtual std::string UserName() const = 0;
    virtual std::string Id() const = 0;
};

// The player on the platform's social service.
class SocialLocalUser : public SocialUserProfile {
public:
    virtual bool Authenticated() const = 0;
    virtual void Authenticate(std::function<void(bool)> callback) = 0;
};

// Achievements on the platform's social service: the game reports progress in percent.
class SocialPlatform {
public:
    virtual ~SocialPlatform() = default;
    virtual std::string Name() const = 0;
    virtual SocialLocalUser& LocalUser() = 0;
    // The callback is told whether the report went through; a platform may never call it.
    virtual void ReportProgress(const std::string& achievementId, double progress,
                                std::function<void(bool)> callback) = 0;
    virtual void ShowAchievementsUI() = 0;
};

} // namespace QOVA
