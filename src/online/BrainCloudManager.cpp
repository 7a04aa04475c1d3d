/*
 * Puts one front on the service wrappers and forwards each request to the wrapper responsible for
 * it. Init has to run first: it starts the client, tries the stored login and then creates the
 * wrappers, which share the client and one reply parser. Until then most requests log a warning
 * and answer their callback at once with a failure value, so callers still get a reply. The few
 * lookups without that check return an empty or null result instead.
 */
#include "online/BrainCloudManager.h"

#include "online/BrainCloudCodes.h"
#include "platform/Log.h"

namespace QOVA {

// The client may be null: the queries below then answer false or empty text, and Init creates
// nothing.
BrainCloudManager::BrainCloudManager(std::shared_ptr<BackendClient> client) : _bcWrapper(std::move(client)) {}

BrainCloudManager::~BrainCloudManager() = default;

bool BrainCloudManager::IsLoggedIn() const { return _bcWrapper && _bcWrapper->IsAuthenticated(); }
// Asks only whether the client is initialised; a player need not be logged in, which is what
// IsLoggedIn asks.
bool BrainCloudManager::IsOnline() const { return _bcWrapper && _bcWrapper->IsInitialised(); }
std::string BrainCloudManager::ProfileId() const { return _bcWrapper ? _bcWrapper->ProfileId() : std::string(); }

void BrainCloudManager::Init() {
    // Returning here leaves _bcAccount null, so HasWrappers keeps refusing requests for as long as
    // there is no client.
    if (!_bcWrapper) {
        Platform::Log::Error("Online: the backend service has no client; staying offline.");
        return;
    }
    // The account wrapper marks the whole set as created. A second Init must stop here, or it
    // would replace wrappers that may still be waiting for replies.
    if (_bcAccount) return;
    _bcWrapper->Initialise();
    // The failure may be reported after this manager is destroyed. The handler holds a weak
    // pointer and tests it before it touches any member.
    std::weak_ptr<bool> alive = _alive;
    // A successful reconnect needs no work here, since IsLoggedIn and ProfileId ask the client
    // each time.
    _bcWrapper->ReconnectStoredLogin([](const std::string&) {},
                                     [this, alive](int status, int reasonCode, const std::string& error) {
                                         if (alive.expired()) return;
                                         Platform::Log::Message("[Reconnect Failed] " + std::to_string(status) + "  " +
                                                                std::to_string(reasonCode) + "  " + error);
                                         // This one reason is remembered as well as logged; other
                                         // failures leave the flag as it was.
                                         if (reasonCode == BrainCloudCodes::GAME_VERSION_OUT_OF_DATE_REASON_CODE)
                                             _isVersionOutOfDate = true;
                                     });
    // All the wrappers write into the same _bcResponse, so a reply loaded by one replaces what
    // another loaded before.
    _bcAccount = std::make_unique<BrainCloudAccount>(*this, *_bcWrapper, _bcResponse);
    _bcPlayer = std::make_unique<BrainCloudPlayer>(*this, *_bcWrapper, _bcResponse);
    _bcFriends = std::make_unique<BrainCloudFriends>(*this, *_bcWrapper, _bcResponse);
    _bcCharacters = std::make_unique<BrainCloudCharacters>(*this, *_bcWrapper, _bcResponse);
    _bcLeaderboards = std::make_unique<BrainCloudLeaderboards>(*this, *_bcWrapper, _bcResponse);
    // The letters wrapper takes a reference to the friends wrapper, so _bcFriends has to be
    // created before it.
    _bcLetters = std::make_unique<BrainCloudLetters>(*this, *_bcWrapper, _bcResponse, *_bcFriends);
    _bcChallenges = std::make_unique<BrainCloudChallenges>(*this, *_bcWrapper, _bcResponse);
}

// Testing _bcAccount is enough because Init creates the wrappers together. The operation name
// appears only in the warning, and some callers pass a name that differs from their own.
bool BrainCloudManager::HasWrappers(const char* operation) const {
    if (_bcAccount) return true;
    Platform::Log::Warning(std::string(operation) + ": the online service was used before Init.");
    return false;
}

std::shared_ptr<OnlinePlayer> BrainCloudManager::PlayersOnlinePlayer() {
    // Null before Init, without a warning, so this can be polled at any time.
    return _bcFriends ? _bcFriends->PlayersOnlinePlayer() : nullptr;
}

void BrainCloudManager::LogPlayerInWithEmailAndPassword(Model::Online& online, const std::string& email,
                                                        const std::string& password, LoginCallback callback) {
    if (!HasWrappers("LogPlayerInWithEmailAndPassword")) {
        // The callback is moved only in the forwarding call further down, so it is still intact
        // here. The same order holds in the requests that follow.
        if (callback) callback(false, "", "");
        return;
    }
    // The e-mail address is handed over in the place of the user name.
    _bcAccount->LogPlayerInWithUsernameAndPassword(online, email, password, std::move(callback));
}

void BrainCloudManager::CreateFullAccount(Model::Online& online, const std::string& username, const std::string& email,
                                          const std::string& password, CreateAccountCallback callback) {
    if (!HasWrappers("CreateFullAccount")) {
        // The result type has no plain false, so being called too early is reported as
        // UnknownError.
        if (callback) callback(OnlineCreateAccountResult::UnknownError, "");
        return;
    }
    _bcAccount->CreateFullAccount(online, username, email, password, std::move(callback));
}

void BrainCloudManager::SendPasswordRecovery(const std::string& email, BoolCallback callback) {
    if (!HasWrappers("SendPasswordRecovery")) {
        if (callback) callback(false);
        return;
    }
    _bcAccount->SendPasswordRecovery(email, std::move(callback));
}

// The online model is not used; only the callback reaches the account wrapper.
void BrainCloudManager::SignOut(Model::Online&, BoolCallback callback) {
    if (!HasWrappers("SignOut")) {
        if (callback) callback(false);
        return;
    }
    _bcAccount->SignOut(std::move(callback));
}

// Looks only in the friends list last fetched; never calls the backend.
void BrainCloudManager::GetOnlinePlayer(const std::string& id, OnlinePlayerCallback callback, bool) {
    // The callback runs before this method returns, and true always comes with a player. Before
    // Init the answer is simply not found, with no warning. The unnamed bool has no effect.
    auto player = _bcFriends ? _bcFriends->TryGetCachedFriendOnlinePlayer(id) : nullptr;
    if (callback) callback(player != nullptr, player);
}

void BrainCloudManager::FindPlayerByName(const std::string& name, FindPlayerCallback callback) {
    if (!HasWrappers("FindPlayerByName")) {
        if (callback) callback(false, "", "");
        return;
    }
    _bcPlayer->FindPlayerByName(name, std::move(callback));
}

void BrainCloudManager::GetFriendsList(PlayerListCallback callback, bool useCached) {
    if (!HasWrappers("GetFriendsList")) {
        // The list is null on this path, so receivers must check the success flag before reading
        // it.
        if (callback) callback(false, nullptr);
        return;
    }
    // useCached is passed on untouched; the friends wrapper decides what it means.
    _bcFriends->GetFriendsList(std::move(callback), useCached);
}

void BrainCloudManager::SendFriendRequest(const std::string& playerId, SendFriendRequestCallback callback) {
    if (!HasWrappers("SendFriendRequest")) {
        if (callback) callback(OnlineSendFriendRequestResult::UnknownError);
        return;
    }
    _bcFriends->SendFriendRequest(playerId, std::move(callback));
}

void BrainCloudManager::GetFriendRequests(PlayerListCallback callback, bool useCached) {
    if (!HasWrappers("GetFriendRequests")) {
        if (callback) callback(false, nullptr);
        return;
    }
    _bcFriends->GetFriendRequests(std::move(callback), useCached);
}

void BrainCloudManager::AcceptOrRejectFriendRequest(const std::string& playerId, bool accept,
                                                    FriendRequestStatusCallback callback) {
    if (!HasWrappers("AcceptOrRejectFriendRequest")) {
        // UnknownError is the answer whether the request was to be accepted or rejected.
        if (callback) callback(OnlineFriendRequestStatus::UnknownError);
        return;
    }
    _bcFriends->AcceptOrRejectFriendRequest(playerId, accept, std::move(callback));
}

void BrainCloudManager::RemoveFriend(const std::string& id, BoolCallback callback) {
    if (!HasWrappers("RemoveFriend")) {
        if (callback) callback(false);
        return;
    }
    _bcFriends->RemoveFriend(id, std::move(callback));
}

void BrainCloudManager::UploadAvatar(const std::shared_ptr<Model::Character>& avatarCharacter, BoolCallback callback) {
    if (!HasWrappers("UploadAvatar")) {
        if (callback) callback(false);
        return;
    }
    _bcCharacters->UploadAvatar(avatarCharacter, std::move(callback));
}

void BrainCloudManager::GetAvatarForOnlinePlayer(const std::shared_ptr<OnlinePlayer>& onlinePlayer,
                                                 BoolCallback callback) {
    // The warning uses another name than the method, so look for GetCharacterForOnlineFriend in
    // the log.
    if (!HasWrappers("GetCharacterForOnlineFriend")) {
        if (callback) callback(false);
        return;
    }
    _bcCharacters->GetAvatarForOnlinePlayer(onlinePlayer, std::move(callback));
}

void BrainCloudManager::UploadAgency(const Model::AgencyProgression& agencyProgression, const std::string& townName,
                                     BoolCallback callback) {
    if (!HasWrappers("UploadAgency")) {
        if (callback) callback(false);
        return;
    }
    _bcPlayer->UploadAgency(agencyProgression, townName, std::move(callback));
}

void BrainCloudManager::GetAgencyForOnlinePlayer(const std::shared_ptr<OnlinePlayer>& onlinePlayer,
                                                 BoolCallback callback) {
    if (!HasWrappers("GetAgencyForOnlinePlayer")) {
        if (callback) callback(false);
        return;
    }
    _bcPlayer->GetAgencyForOnlinePlayer(onlinePlayer, std::move(callback));
}

void BrainCloudManager::UpdatePlayerDetails(std::int32_t level, std::int32_t prestigeCount,
                                            std::int32_t reputationPoints, float xpNormalized,
                                            const std::string& belvyPin, BoolCallback callback) {
    if (!HasWrappers("UpdatePlayerDetails")) {
        if (callback) callback(false);
        return;
    }
    _bcPlayer->UpdatePlayerDetails(level, prestigeCount, reputationPoints, xpNormalized, belvyPin, std::move(callback));
}

void BrainCloudManager::SendPostDateScoreUpdate(std::int32_t reputation, BoolCallback callback) {
    // This method and SendReputationScoreUpdate warn under the same name, so the log line alone
    // does not tell which was called.
    if (!HasWrappers("SendLeaderboardUpdate")) {
        if (callback) callback(false);
        return;
    }
    _bcLeaderboards->SendPostDateScoreUpdate(reputation, std::move(callback));
}

void BrainCloudManager::SendReputationScoreUpdate(std::int32_t reputation, BoolCallback callback) {
    if (!HasWrappers("SendLeaderboardUpdate")) {
        if (callback) callback(false);
        return;
    }
    _bcLeaderboards->SendReputationScoreUpdate(reputation, std::move(callback));
}

void BrainCloudManager::CheckWeeklyLeaderboardUpdates(LeaderboardLetterCallback callback) {
    if (!HasWrappers("CheckWeeklyLeaderboardUpdates")) {
        if (callback) callback(false, nullptr);
        return;
    }
    _bcLetters->CheckWeeklyLeaderboardUpdates(std::move(callback));
}

void BrainCloudManager::SendAvatarLetter(const std::string& receiverProfileId,
                                         const std::shared_ptr<Model::LetterOnlineAvatar>& letter,
                                         BoolCallback callback) {
    // Logged as SendOnlineDateLetter, not under the method's own name.
    if (!HasWrappers("SendOnlineDateLetter")) {
        if (callback) callback(false);
        return;
    }
    _bcLetters->SendAvatarLetter(receiverProfileId, letter, std::move(callback));
}

void BrainCloudManager::GetAvatarLetters(AvatarLettersCallback callback) {
    if (!HasWrappers("GetAvatarLetters")) {
        if (callback) callback(false, nullptr);
        return;
    }
    _bcLetters->GetAvatarLetters(std::move(callback));
}

void BrainCloudManager::GetDailyChallenges(DailyChallengesCallback callback) {
    if (!HasWrappers("GetDailyChallenges")) {
        // DailyChallengesManager tests both the flag and the pointer, so it handles this answer
        // like any failed fetch.
        if (callback) callback(false, nullptr);
        return;
    }
    _bcChallenges->GetDailyChallenges(std::move(callback));
}

} // namespace QOVA
