#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/OnlinePlayer.h"
#include "platform/EnumInfo.h"

namespace QOVA::Model {
class AgencyProgression;
class Character;
class LetterFriendsLeaderboard;
class LetterOnlineAvatar;
class Online;
struct DailyChallengesServerData;
} // namespace QOVA::Model

namespace QOVA {

QOVA_ENUM(OnlineCreateAccountResult, UnknownError = 0, Success = 1, UsernameTaken = 2, EmailTaken = 3)
QOVA_ENUM(OnlineSendFriendRequestResult, UnknownError = 0, Success = 1, AlreadySent = 2, AlreadyReceived = 3,
          AlreadyFriends = 4, Rejected = 5, ClientTooManyFriends = 6, FriendTooManyFriends = 7)
QOVA_ENUM(OnlineFriendRequestStatus, NotSent = 0, Pending = 1, Accepted = 2, Declined = 3, PlayerDeleted = 4,
          UnknownError = 5, ClientTooManyFriends = 6, FriendTooManyFriends = 7)

// The game's one door to everything online. Every operation answers its callback exactly once
// (a callback may be empty); an answer that needs no network comes before the call returns, the
// others later on the main thread. Failures answer false, UnknownError or an empty value, never throw.
class OnlineManager {
public:
    using BoolCallback = std::function<void(bool success)>;
    using LoginCallback = std::function<void(bool success, const std::string& username, const std::string& email)>;
    using CreateAccountCallback = std::function<void(OnlineCreateAccountResult result, const std::string& info)>;
    using OnlinePlayerCallback = std::function<void(bool found, const std::shared_ptr<OnlinePlayer>& player)>;
    using FindPlayerCallback = std::function<void(bool success, const std::string& id, const std::string& name)>;
    // The list is the service's own and is refilled by the next fetch; null on failure.
    using PlayerListCallback = std::function<void(bool success, const OnlinePlayerList* players)>;
    using SendFriendRequestCallback = std::function<void(OnlineSendFriendRequestResult result)>;
    using FriendRequestStatusCallback = std::function<void(OnlineFriendRequestStatus status)>;
    using LeaderboardLetterCallback =
        std::function<void(bool success, const std::shared_ptr<Model::LetterFriendsLeaderboard>& letter)>;
    using AvatarLettersCallback =
        std::function<void(bool success, const std::vector<std::shared_ptr<Model::LetterOnlineAvatar>>* letters)>;
    using DailyChallengesCallback = std::function<void(bool success, const Model::DailyChallengesServerData* data)>;

    virtual ~OnlineManager() = default;

    // Signed in.
    virtual bool IsLoggedIn() const = 0;
    // The backend client is initialised.
    virtual bool IsOnline() const = 0;
    // The backend refused this game version at start-up.
    virtual bool IsVersionOutOfDate() const = 0;
    virtual std::string ProfileId() const = 0;
    // The local player's own entry; none before the friends list was fetched.
    virtual std::shared_ptr<OnlinePlayer> PlayersOnlinePlayer() = 0;

    // Once at start-up: brings the backend up and reconnects a stored login.
    virtual void Init() = 0;
    virtual void LogPlayerInWithEmailAndPassword(Model::Online& online, const std::string& email,
                                                 const std::string& password, LoginCallback callback) = 0;
    virtual void CreateFullAccount(Model::Online& online, const std::string& username, const std::string& email,
                                   const std::string& password, CreateAccountCallback callback) = 0;
    virtual void SendPasswordRecovery(const std::string& email, BoolCallback callback) = 0;
    virtual void SignOut(Model::Online& online, BoolCallback callback) = 0;
    virtual void GetOnlinePlayer(const std::string& id, OnlinePlayerCallback callback, bool useCached) = 0;
    virtual void FindPlayerByName(const std::string& name, FindPlayerCallback callback) = 0;
    virtual void GetFriendsList(PlayerListCallback callback, bool useCached) = 0;
    virtual void SendFriendRequest(const std::string& playerId, SendFriendRequestCallback callback) = 0;
    virtual void GetFriendRequests(PlayerListCallback callback, bool useCached) = 0;
    virtual void AcceptOrRejectFriendRequest(const std::string& playerId, bool accept,
                                             FriendRequestStatusCallback callback) = 0;
    virtual void RemoveFriend(const std::string& id, BoolCallback callback) = 0;
    virtual void UploadAvatar(const std::shared_ptr<Model::Character>& avatarCharacter, BoolCallback callback) = 0;
    // Fills the player's Character.
    virtual void GetAvatarForOnlinePlayer(const std::shared_ptr<OnlinePlayer>& onlinePlayer, BoolCallback callback) = 0;
    virtual void UploadAgency(const Model::AgencyProgression& agencyProgression, const std::string& townName,
                              BoolCallback callback) = 0;
    // Fills the player's FriendData.AgencyProgression.
    virtual void GetAgencyForOnlinePlayer(const std::shared_ptr<OnlinePlayer>& onlinePlayer, BoolCallback callback) = 0;
    virtual void UpdatePlayerDetails(std::int32_t level, std::int32_t prestigeCount, std::int32_t reputationPoints,
                                     float xpNormalized, const std::string& belvyPin, BoolCallback callback) = 0;
    virtual void SendPostDateScoreUpdate(std::int32_t reputation, BoolCallback callback) = 0;
    virtual void SendReputationScoreUpdate(std::int32_t reputation, BoolCallback callback) = 0;
    virtual void CheckWeeklyLeaderboardUpdates(LeaderboardLetterCallback callback) = 0;
    virtual void SendAvatarLetter(const std::string& receiverProfileId,
                                  const std::shared_ptr<Model::LetterOnlineAvatar>& letter, BoolCallback callback) = 0;
    virtual void GetAvatarLetters(AvatarLettersCallback callback) = 0;
    virtual void GetDailyChallenges(DailyChallengesCallback callback) = 0;

    // Online and signed in; the login is not asked while offline.
    bool IsAvailable() const { return IsOnline() && IsLoggedIn(); }
};

} // namespace QOVA
