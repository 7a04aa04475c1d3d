#pragma once
#include <functional>
#include <string>

#include "shell/social/SocialPlatform.h"

namespace QOVA {

// A profile nobody is signed in to.
class DummyUserProfile : public SocialLocalUser {
public:
    std::string UserName() const override { return "dummy user"; }
    std::string Id() const override { return "remote"; }
    // Never signed in, so every report stops at the not-authenticated warning.
    bool Authenticated() const override { return false; }
    void Authenticate(std::function<void(bool)> callback) override;
};

class DummyLocalUser : public DummyUserProfile {};

// The social platform of builds without a platform service: every call only logs.
class DummySocialPlatform : public SocialPlatform {
public:
    std::string Name() const override { return "DummySocialPlatform"; }
    SocialLocalUser& LocalUser() override { return _localUser; }
    void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> callback) override;
    void ShowAchievementsUI() override;

private:
    DummyLocalUser _localUser;
};

} // namespace QOVA
