#pragma once
#include <cstdint>
#include <string>

namespace QOVA {

// Where a completed challenge is announced (the achievement pop-up of the game's root).
class ChallengeCompletedDisplay {
public:
    virtual ~ChallengeCompletedDisplay() = default;
    virtual void ShowChallenge(const std::string& description, std::int32_t pearlReward) = 0;
};

} // namespace QOVA
