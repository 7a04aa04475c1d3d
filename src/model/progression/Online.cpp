/*
 * Keeps one expiry time for each friend used in a game and answers from it whether, and for how
 * long, that friend is still barred. The overloads without a time read ProgressionClock and pass
 * it on, so the rules live in those that take utcNow.
 */
#include "model/progression/Online.h"

#include "model/progression/ProgressionClock.h"

namespace QOVA::Model {

void Online::SetFriendCooldown(const std::string& friendId) { SetFriendCooldown(friendId, ProgressionClock::UtcNow()); }

void Online::SetFriendCooldown(const std::string& friendId, Platform::DateTime utcNow) {
    if (friendId.empty()) return;
    // Setting it again replaces the old expiry, so the wait restarts from utcNow.
    FriendCooldowns[friendId] = utcNow.AddHours(FRIEND_COOLDOWN_HOURS);
}

bool Online::IsOnFriendCooldown(const std::string& friendId) const {
    return IsOnFriendCooldown(friendId, ProgressionClock::UtcNow());
}

bool Online::IsOnFriendCooldown(const std::string& friendId, Platform::DateTime utcNow) const {
    if (friendId.empty()) return false;
    auto it = FriendCooldowns.find(friendId);
    // Strictly later: a friend used at 10:00 is free again at 10:00 the next day, the moment the
    // remaining time also reaches zero.
    return it != FriendCooldowns.end() && it->second > utcNow;
}

Platform::TimeSpan Online::GetFriendCooldownTimeRemaining(const std::string& friendId) const {
    return GetFriendCooldownTimeRemaining(friendId, ProgressionClock::UtcNow());
}

Platform::TimeSpan Online::GetFriendCooldownTimeRemaining(const std::string& friendId,
                                                          Platform::DateTime utcNow) const {
    if (friendId.empty()) return Platform::TimeSpan::Zero();
    auto it = FriendCooldowns.find(friendId);
    if (it == FriendCooldowns.end()) return Platform::TimeSpan::Zero();
    Platform::TimeSpan remaining = it->second - utcNow;
    return remaining > Platform::TimeSpan::Zero() ? remaining : Platform::TimeSpan::Zero();
}

} // namespace QOVA::Model
