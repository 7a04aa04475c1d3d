/*
 * Owns what the online service needs while it runs: the client, one response object and the area
 * wrappers, which stay null until Init. The wrappers hold references to members of this class, so
 * the order in which the members are declared matters: C++ destroys them in reverse, and a wrapper
 * must go before the things it refers to. A small lifetime token tells late client callbacks
 * whether the manager still exists.
 */
#pragma once
#include <memory>

#include "online/BackendClient.h"
#include "online/BackendAccount.h"
#include "online/BackendChallenges.h"
#include "online/BackendCharacters.h"
#include "online/BackendCustomResponse.h"
#include "online/BackendFriends.h"
#include "online/BackendLeaderboards.h"
#include "online/BackendLetters.h"
#include "online/BackendPlayer.h"
#include "online/OnlineManager.h"

namespace QOVA {

// The online service over the hosted backend's client: it initialises the client, reconnects the
// stored login, notices a refused game version and hands each operation to its area wrapper.
class BackendManager : public OnlineManager {
public:
    // Takes a share in the client, so the caller may keep its own pointer or drop it.
    explicit BackendManager(std::shared_ptr<BackendClient> client);
    ~BackendManager() override;

    bool IsLoggedIn() const override;
    bool IsOnline() const override;
    bool IsVersionOutOfDate() const override { return _isVersionOutOfDate; }
    std::string ProfileId() const override;
    std::shared_ptr<OnlinePlayer> PlayersOnlinePlayer() override;

    void Init() override;
    void LogPlayerInWithEmailAndPassword(Model::Online& online, const std::string& email, const std::string& password,
                                         LoginCallback callback) override;
    void CreateFullAccount(Model::Online& online, const std::string& username, const std::string& email,
                           const std::string& password, CreateAccountCallback callback) override;
    void SendPasswordRecovery(const std::string& email, BoolCallback callback) override;
    void SignOut(Model::Online& online, BoolCallback callback) override;
    // useCached has no effect in this implementation: the lookup reads just the cached friends
    // list.
    void GetOnlinePlayer(const std::string& id, OnlinePlayerCallback callback, bool useCached) override;
    void FindPlayerByName(const std::string& name, FindPlayerCallback callback) override;
    void GetFriendsList(PlayerListCallback callback, bool useCached) override;
    void SendFriendRequest(const std::string& playerId, SendFriendRequestCallback callback) override;
    void GetFriendRequests(PlayerListCallback callback, bool useCached) override;
    void AcceptOrRejectFriendRequest(const std::string& playerId, bool accept,
                                     FriendRequestStatusCallback callback) override;
    void RemoveFriend(const std::string& id, BoolCallback callback) override;
    void UploadAvatar(const std::shared_ptr<Model::Character>& avatarCharacter, BoolCallback callback) override;
    void GetAvatarForOnlinePlayer(const std::shared_ptr<OnlinePlayer>& onlinePlayer, BoolCallback callback) override;
    void UploadAgency(const Model::AgencyProgression& agencyProgression, const std::string& townName,
                      BoolCallback callback) override;
    void GetAgencyForOnlinePlayer(const std::shared_ptr<OnlinePlayer>& onlinePlayer, BoolCallback callback) override;
    void UpdatePlayerDetails(std::int32_t level, std::int32_t prestigeCount, std::int32_t reputationPoints,
                             float xpNormalized, const std::string& belvyPin, BoolCallback callback) override;
    void SendPostDateScoreUpdate(std::int32_t reputation, BoolCallback callback) override;
    void SendReputationScoreUpdate(std::int32_t reputation, BoolCallback callback) override;
    void CheckWeeklyLeaderboardUpdates(LeaderboardLetterCallback callback) override;
    void SendAvatarLetter(const std::string& receiverProfileId,
                          const std::shared_ptr<Model::LetterOnlineAvatar>& letter, BoolCallback callback) override;
    void GetAvatarLetters(AvatarLettersCallback callback) override;
    void GetDailyChallenges(DailyChallengesCallback callback) override;

    // The pointer is not owning and is null when the manager was built without a client. Don't
    // delete it or keep it beyond the life of the client.
    BackendClient* Client() const { return _bcWrapper.get(); }
    // This is the same object that the wrappers were given, so a change made through this
    // reference reaches them too.
    BackendCustomResponse& Response() { return _bcResponse; }

private:
    // False (logged) while Init has not run.
    bool HasWrappers(const char* operation) const;

    // Shared ownership means the client may live on after the manager, which is why its callbacks
    // have to check _alive.
    std::shared_ptr<BackendClient> _bcWrapper;
    // Declared ahead of the wrappers so that it is destroyed after them.
    BackendCustomResponse _bcResponse;
    std::unique_ptr<BackendAccount> _bcAccount;
    std::unique_ptr<BackendPlayer> _bcPlayer;
    // Has to stay above _bcLetters, which refers to it; the letters wrapper is then destroyed
    // first.
    std::unique_ptr<BackendFriends> _bcFriends;
    std::unique_ptr<BackendCharacters> _bcCharacters;
    std::unique_ptr<BackendLeaderboards> _bcLeaderboards;
    std::unique_ptr<BackendLetters> _bcLetters;
    std::unique_ptr<BackendChallenges> _bcChallenges;
    // Set by the failure handler in Init and not cleared again, so a refused version lasts for the
    // life of the manager.
    bool _isVersionOutOfDate = false;
    // Its value is never read; what counts is whether it still exists. As the last member it is
    // destroyed first, so weak pointers to it expire before the other members go. Copying this
    // shared pointer into a callback would defeat the test.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace QOVA
