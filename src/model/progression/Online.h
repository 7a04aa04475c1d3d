#pragma once
#include <string>

#include <tsl/ordered_map.h>

#include "platform/DateTime.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

// The player's online identity and the friends recently used in a game.
class Online {
public:
    static constexpr double FRIEND_COOLDOWN_HOURS = 24.0;

    std::string ID;
    std::string Username;
    std::string Email;
    // Friend's online id -> UTC time until which the friend cannot be used again.
    tsl::ordered_map<std::string, Platform::DateTime> FriendCooldowns;

    bool HasID() const { return !ID.empty(); }

    void SetFriendCooldown(const std::string& friendId);
    void SetFriendCooldown(const std::string& friendId, Platform::DateTime utcNow);
    bool IsOnFriendCooldown(const std::string& friendId) const;
    bool IsOnFriendCooldown(const std::string& friendId, Platform::DateTime utcNow) const;
    Platform::TimeSpan GetFriendCooldownTimeRemaining(const std::string& friendId) const;
    Platform::TimeSpan GetFriendCooldownTimeRemaining(const std::string& friendId, Platform::DateTime utcNow) const;

    static void Describe(Platform::DataTreeSchema<Online>& s) {
        s.Member("ID", &Online::ID)
            .Member("Username", &Online::Username)
            .Member("Email", &Online::Email)
            .Member("FriendCooldowns", &Online::FriendCooldowns);
    }
};

} // namespace QOVA::Model
