#pragma once
#include <memory>
#include <string>

#include "online/OnlineManager.h"

namespace QOVA {

// An online service that needs no backend, so the online screens can be seen offline: always
// online and signed in, it answers from canned friends, requests and challenges after short
// delays (engine seconds) and invents avatars, agencies and letters locally.
class TestOnlineManager : public OnlineManager {
public:
    static constexpr const char* FakeProfileId = "FAKE_LOCAL_PLAYER_0001";
    static constexpr float ShortDelay = 1.0f;
    static constexpr float FriendsDelay = 2.0f;

    TestOnlineManager();
    ~TestOnlineManager() override;

    bool IsLoggedIn() const override { return true; }
    bool IsOnline() const override { return true; }
    bool IsVersionOutOfDate() const override { return false; }
    std::string ProfileId() const override { return FakeProfileId; }
    std::shared_ptr<OnlinePlayer> PlayersOnlinePlayer() override;

    void Init() override {}
    void LogPlayerInWithEmailAndPassword(Model::Online& online, const std::string& email, const std::string& password,
                                         LoginCallback callback) override;
    void CreateFullAccount(Model::Online& online, const std::string& username, const std::string& email,
                           const std::string& password, CreateAccountCallback callback) override;
    void SendPasswordRecovery(const std::string& email, BoolCallback callback) override;
    void SignOut(Model::Online& online, BoolCallback callback) override;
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

    // The canned day record, in the serializer's JSON form of the day's challenges.
    static std::string GetMockJsonString();
    // A seed made from a player id that is the same on every run and machine.
    static std::int32_t SeedOfId(const std::string& id);

private:
    void AfterSeconds(float seconds, std::function<void()> action);
    void AnswerTrueLater(BoolCallback callback);
    // At once from the list when a cached read may use it, else made (the first time) and answered after the delay.
    void AnswerList(OnlinePlayerList& list, void (TestOnlineManager::*make)(), float delay, PlayerListCallback callback,
                    bool useCached);
    void MakeFriendsList();
    void MakeFriendRequestsList();
    static void MakeRandomAvatar(OnlinePlayer& player);

    OnlinePlayerList _friendsList;
    OnlinePlayerList _friendRequestsList;
    bool _hasMadeFriendsList = false;
    bool _hasMadeFriendRequestsList = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace QOVA
