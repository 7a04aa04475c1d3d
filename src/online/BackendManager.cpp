/*
 * Passes the game's online operations on to one wrapper per area, once Init has built those
 * wrappers. Init needs a client: it starts the client, asks it to reconnect the stored login, then
 * creates the wrappers around that client and one common response object. Operations that need a
 * wrapper first ask HasWrappers; without wrappers they answer the callback with a failure before
 * returning, so the caller still gets its reply. With wrappers, the callback is moved on and the
 * wrapper becomes responsible for answering it.
 */
#include "online/BackendManager.h"

#include "online/BackendCodes.h"
#include "platform/Log.h"

namespace QOVA {

// A null client is accepted here; Init then logs an error and builds no wrappers, so the guarded
// operations keep failing through their callbacks.
BackendManager::BackendManager(std::shared_ptr<BackendClient> client) : _bcWrapper(std::move(client)) {}

BackendManager::~BackendManager() = default;

// The pointer is tested first because the manager may have been built without a client; it then
// counts as logged out, offline and without a profile id.
bool BackendManager::IsLoggedIn() const { return _bcWrapper && _bcWrapper->IsAuthenticated(); }
// Being online means here that the client is initialised; it doesn't imply a login, which
// IsLoggedIn answers.
bool BackendManager::IsOnline() const { return _bcWrapper && _bcWrapper->IsInitialised(); }
std::string BackendManager::ProfileId() const { return _bcWrapper ? _bcWrapper->ProfileId() : std::string(); }

// Must run before the guarded operations can do anything. Without a client it returns early and
// leaves the wrapper pointers null, which is the state HasWrappers detects.
void BackendManager::Init() {
    if (!_bcWrapper) {
        Platform::Log::Error("Online: the backend service has no client; staying offline.");
        return;
    }
    // A second call stops here. Going on would initialise the client again and replace wrappers
    // that may still have requests under way, as well as the friends wrapper that the letters
    // wrapper was given by reference.
    if (_bcAccount) return;
    _bcWrapper->Initialise();
    // The failure handler below captures the raw this pointer, and the client is shared, so it can
    // outlive the manager. A weak pointer lets the handler notice that the manager is gone without
    // keeping it alive.
    std::weak_ptr<bool> alive = _alive;
    _bcWrapper->ReconnectStoredLogin([](const std::string&) {},
                                     [this, alive](int status, int reasonCode, const std::string& error) {
                                         // This test has to come before the first use of a member;
                                         // after destruction even setting the version flag would
                                         // write to freed memory.
                                         if (alive.expired()) return;
                                         Platform::Log::Message("[Reconnect Failed] " + std::to_string(status) + "  " +
                                                                std::to_string(reasonCode) + "  " + error);
                                         // Of the reconnect failures, just this reason code
                                         // changes state; the others are logged and the player
                                         // simply remains without a login.
                                         if (reasonCode == BackendCodes::GAME_VERSION_OUT_OF_DATE_REASON_CODE)
                                             _isVersionOutOfDate = true;
                                     });
    // The wrappers get references to the manager, the client and the response object, so those
    // must outlive them; the member order in the class sees to that.
    _bcAccount = std::make_unique<BackendAccount>(*this, *_bcWrapper, _bcResponse);
    _bcPlayer = std::make_unique<BackendPlayer>(*this, *_bcWrapper, _bcResponse);
    _bcFriends = std::make_unique<BackendFriends>(*this, *_bcWrapper, _bcResponse);
    _bcCharacters = std::make_unique<BackendCharacters>(*this, *_bcWrapper, _bcResponse);
    _bcLeaderboards = std::make_unique<BackendLeaderboards>(*this, *_bcWrapper, _bcResponse);
    // The letters wrapper also takes the friends wrapper by reference, so _bcFriends has to be
    // created before this line. Swapping the two would dereference a null pointer.
    _bcLetters = std::make_unique<BackendLetters>(*this, *_bcWrapper, _bcResponse, *_bcFriends);
    _bcChallenges = std::make_unique<BackendChallenges>(*this, *_bcWrapper, _bcResponse);
}

// Testing _bcAccount alone is enough because Init creates the wrappers together. A wrapper that is
// created elsewhere or under a condition would need a test of its own. The operation name is used
// just for the warning.
bool BackendManager::HasWrappers(const char* operation) const {
    if (_bcAccount) return true;
    Platform::Log::Warning(std::string(operation) + ": the online service was used before Init.");
    return false;
}

// Gives null before Init and logs nothing, unlike the guarded operations, so callers have to
// handle a null player.
std::shared_ptr<OnlinePlayer> BackendManager::PlayersOnlinePlayer() {
    return _bcFriends ? _bcFriends->PlayersOnlinePlayer() : nullptr;
}

void BackendManager::LogPlayerInWithEmailAndPassword(Model::Online& online, const std::string& email,
                                                        const std::string& password, LoginCallback callback) {
    if (!HasWrappers("LogPlayerInWithEmailAndPassword")) {
        if (callback) callback(false, "", "");
        return;
    }
    // The email goes in as the wrapper's username argument. The callback is moved only here, after
    // the guard, because the failure path above still needs it.
    _bcAccount->LogPlayerInWithUsernameAndPassword(online, email, password, std::move(callback));
}

void BackendManager::CreateFullAccount(Model::Online& online, const std::string& username, const std::string& email,
                                          const std::string& password, CreateAccountCallback callback) {
    if (!HasWrappers("CreateFullAccount")) {
        if (callback) callback(OnlineCreateAccountResult::UnknownError, "");
        return;
    }
    _bcAccount->CreateFullAccount(online, username, email, password, std::move(callback));
}

void BackendManager::SendPasswordRecovery(const std::string& email, BoolCallback callback) {
    if (!HasWrappers("SendPasswordRecovery")) {
        if (callback) callback(false);
        return;
    }
    _bcAccount->SendPasswordRecovery(email, std::move(callback));
}

// The online model is part of the interface but isn't used here; just the callback travels on to
// the account wrapper.
void BackendManager::SignOut(Model::Online&, BoolCallback callback) {
    if (!HasWrappers("SignOut")) {
        if (callback) callback(false);
        return;
    }
    _bcAccount->SignOut(std::move(callback));
}

// Looks only in the friends list last fetched; never calls the backend.
void BackendManager::GetOnlinePlayer(const std::string& id, OnlinePlayerCallback callback, bool) {
    // The answer comes before this method returns, so the callback must not count on running
    // later. A player who isn't in the cached list gives false and null, the same as before Init.
    auto player = _bcFriends ? _bcFriends->TryGetCachedFriendOnlinePlayer(id) : nullptr;
    if (callback) callback(player != nullptr, player);
}

void BackendManager::FindPlayerByName(const std::string& name, FindPlayerCallback callback) {
    if (!HasWrappers("FindPlayerByName")) {
        // False stands for a search that could not be made. A search that ran and found nobody
        // answers true with two empty strings.
        if (callback) callback(false, "", "");
        return;
    }
    _bcPlayer->FindPlayerByName(name, std::move(callback));
}

void BackendManager::GetFriendsList(PlayerListCallback callback, bool useCached) {
    if (!HasWrappers("GetFriendsList")) {
        if (callback) callback(false, nullptr);
        return;
    }
    _bcFriends->GetFriendsList(std::move(callback), useCached);
}

void BackendManager::SendFriendRequest(const std::string& playerId, SendFriendRequestCallback callback) {
    if (!HasWrappers("SendFriendRequest")) {
        if (callback) callback(OnlineSendFriendRequestResult::UnknownError);
        return;
    }
    _bcFriends->SendFriendRequest(playerId, std::move(callback));
}

void BackendManager::GetFriendRequests(PlayerListCallback callback, bool useCached) {
    if (!HasWrappers("GetFriendRequests")) {
        if (callback) callback(false, nullptr);
        return;
    }
    _bcFriends->GetFriendRequests(std::move(callback), useCached);
}

void BackendManager::AcceptOrRejectFriendRequest(const std::string& playerId, bool accept,
                                                    FriendRequestStatusCallback callback) {
    if (!HasWrappers("AcceptOrRejectFriendRequest")) {
        if (callback) callback(OnlineFriendRequestStatus::UnknownError);
        return;
    }
    _bcFriends->AcceptOrRejectFriendRequest(playerId, accept, std::move(callback));
}

void BackendManager::RemoveFriend(const std::string& id, BoolCallback callback) {
    if (!HasWrappers("RemoveFriend")) {
        if (callback) callback(false);
        return;
    }
    _bcFriends->RemoveFriend(id, std::move(callback));
}

void BackendManager::UploadAvatar(const std::shared_ptr<Model::Character>& avatarCharacter, BoolCallback callback) {
    if (!HasWrappers("UploadAvatar")) {
        if (callback) callback(false);
        return;
    }
    _bcCharacters->UploadAvatar(avatarCharacter, std::move(callback));
}

void BackendManager::GetAvatarForOnlinePlayer(const std::shared_ptr<OnlinePlayer>& onlinePlayer,
                                                 BoolCallback callback) {
    if (!HasWrappers("GetCharacterForOnlineFriend")) {
        if (callback) callback(false);
        return;
    }
    _bcCharacters->GetAvatarForOnlinePlayer(onlinePlayer, std::move(callback));
}

void BackendManager::UploadAgency(const Model::AgencyProgression& agencyProgression, const std::string& townName,
                                     BoolCallback callback) {
    if (!HasWrappers("UploadAgency")) {
        if (callback) callback(false);
        return;
    }
    _bcPlayer->UploadAgency(agencyProgression, townName, std::move(callback));
}

void BackendManager::GetAgencyForOnlinePlayer(const std::shared_ptr<OnlinePlayer>& onlinePlayer,
                                                 BoolCallback callback) {
    if (!HasWrappers("GetAgencyForOnlinePlayer")) {
        if (callback) callback(false);
        return;
    }
    _bcPlayer->GetAgencyForOnlinePlayer(onlinePlayer, std::move(callback));
}

void BackendManager::UpdatePlayerDetails(std::int32_t level, std::int32_t prestigeCount,
                                            std::int32_t reputationPoints, float xpNormalized,
                                            const std::string& belvyPin, BoolCallback callback) {
    if (!HasWrappers("UpdatePlayerDetails")) {
        if (callback) callback(false);
        return;
    }
    // The first three numbers share one type, so the compiler would accept them in the wrong
    // order; keep level, prestige and reputation in step with BackendPlayer.
    _bcPlayer->UpdatePlayerDetails(level, prestigeCount, reputationPoints, xpNormalized, belvyPin, std::move(callback));
}

void BackendManager::SendPostDateScoreUpdate(std::int32_t reputation, BoolCallback callback) {
    if (!HasWrappers("SendLeaderboardUpdate")) {
        if (callback) callback(false);
        return;
    }
    // This takes the same arguments as SendReputationScoreUpdate, so a mix-up of the two wrapper
    // calls would compile without complaint.
    _bcLeaderboards->SendPostDateScoreUpdate(reputation, std::move(callback));
}

void BackendManager::SendReputationScoreUpdate(std::int32_t reputation, BoolCallback callback) {
    if (!HasWrappers("SendLeaderboardUpdate")) {
        if (callback) callback(false);
        return;
    }
    _bcLeaderboards->SendReputationScoreUpdate(reputation, std::move(callback));
}

void BackendManager::CheckWeeklyLeaderboardUpdates(LeaderboardLetterCallback callback) {
    if (!HasWrappers("CheckWeeklyLeaderboardUpdates")) {
        if (callback) callback(false, nullptr);
        return;
    }
    // The weekly check goes to the letters wrapper rather than the leaderboards one, since its
    // result is a letter.
    _bcLetters->CheckWeeklyLeaderboardUpdates(std::move(callback));
}

void BackendManager::SendAvatarLetter(const std::string& receiverProfileId,
                                         const std::shared_ptr<Model::LetterOnlineAvatar>& letter,
                                         BoolCallback callback) {
    if (!HasWrappers("SendOnlineDateLetter")) {
        if (callback) callback(false);
        return;
    }
    _bcLetters->SendAvatarLetter(receiverProfileId, letter, std::move(callback));
}

void BackendManager::GetAvatarLetters(AvatarLettersCallback callback) {
    if (!HasWrappers("GetAvatarLetters")) {
        if (callback) callback(false, nullptr);
        return;
    }
    _bcLetters->GetAvatarLetters(std::move(callback));
}

void BackendManager::GetDailyChallenges(DailyChallengesCallback callback) {
    if (!HasWrappers("GetDailyChallenges")) {
        if (callback) callback(false, nullptr);
        return;
    }
    _bcChallenges->GetDailyChallenges(std::move(callback));
}

} // namespace QOVA
