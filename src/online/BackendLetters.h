#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "online/BackendSystemBase.h"
#include "online/OnlineManager.h"
#include "platform/DateTime.h"

namespace QOVA {

class BackendFriends;

// Date letters between friends (fetched at most once every 5 minutes) and the leaderboard letter.
class BackendLetters : public BackendSystemBase {
public:
    static constexpr double AvatarLettersIntervalMinutes = 5.0;
    static constexpr std::size_t MaxLetterBytes = 256 * 1024;

    BackendLetters(BackendManager& manager, BackendClient& client, BackendCustomResponse& response,
                      BackendFriends& friends);

    void CheckWeeklyLeaderboardUpdates(OnlineManager::LeaderboardLetterCallback callback);
    void SendAvatarLetter(const std::string& receiverProfileId,
                          const std::shared_ptr<Model::LetterOnlineAvatar>& letter,
                          OnlineManager::BoolCallback callback);
    // Only letters from players in the friends list are kept, so the list is brought up to date first.
    void GetAvatarLetters(OnlineManager::AvatarLettersCallback callback);
    bool CheckGetAvatarLettersTimeout() const;

    // A letter a friend's device wrote. `sender` is the friend the backend delivered it from; the
    // name written inside the letter is replaced by theirs. Null (logged) when it does not pass.
    static std::shared_ptr<Model::LetterOnlineAvatar> ReadReceivedLetter(const std::string& text,
                                                                         const OnlinePlayer& sender);
    // The sender's profile id in a key of "letters": the key itself, or its part before a ':'.
    static std::string SenderIdOfKey(const std::string& key);

private:
    void FetchAvatarLetters(OnlineManager::AvatarLettersCallback callback);

    BackendFriends& _friends;
    Platform::DateTime _lastGetAvatarLettersDateTime = Platform::DateTime::MinValue();
};

} // namespace QOVA
