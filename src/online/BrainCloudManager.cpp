#include "online/BrainCloudManager.h"

#include "online/BrainCloudCodes.h"
#include "platform/Log.h"

namespace QOVA {

BrainCloudManager::BrainCloudManager(std::shared_ptr<BackendClient> client) : _bcWrapper(std::move(client)) {}

BrainCloudManager::~BrainCloudManager() = default;

bool BrainCloudManager::IsLoggedIn() const { return _bcWrapper && _bcWrapper->IsAuthenticated(); }
bool BrainCloudManager::IsOnline() const { return _bcWrapper && _bcWrapper->IsInitialised(); }
std::string BrainCloudManager::ProfileId() const { return _bcWrapper ? _bcWrapper->ProfileId() : std::string(); }

void BrainCloudManager::Init() {
    if (!_bcWrapper) {
        Platform::Log::Error("Online: the backend service has no client; staying offline.");
        return;
    }
    if (_bcAccount) return;
    _bcWrapper->Initialise();
    std::weak_ptr<bool> alive = _alive;
    _bcWrapper->ReconnectStoredLogin(
        [](const std::string&) {},
        [this, alive](int status, int reasonCode, const std::string& error) {
            if (alive.expired()) return;
            Platform::Log::Message("[Reconnect Failed] " + std::to_string(status) + "  " + std::to_string(reasonCode) +
                                   "  " + error);
            if (reasonCode == BrainCloudCodes::GAME_VERSION_OUT_OF_DATE_REASON_CODE) _isVersionOutOfDate = true;
        });
    _bcAccount = std::make_unique<BrainCloudAccount>(*this, *_bcWrapper, _bcResponse);
}

bool BrainCloudManager::HasWrappers(const char* operation) const {
    if (_bcAccount) return true;
    Platform::Log::Warning(std::string(operation) + ": the online service was used before Init.");
    return false;
}

void BrainCloudManager::Unavailable(const char* operation) {
    Platform::Log::Message(std::string(operation) + ": not available");
}

std::shared_ptr<OnlinePlayer> BrainCloudManager::PlayersOnlinePlayer() { return nullptr; }

void BrainCloudManager::LogPlayerInWithEmailAndPassword(Model::Online& online, const std::string& email,
                                                        const std::string& password, LoginCallback callback) {
    if (!HasWrappers("LogPlayerInWithEmailAndPassword")) {
        if (callback) callback(false, "", "");
        return;
    }
    _bcAccount->LogPlayerInWithUsernameAndPassword(online, email, password, std::move(callback));
}

void BrainCloudManager::CreateFullAccount(Model::Online& online, const std::string& username, const std::string& email,
                                          const std::string& password, CreateAccountCallback callback) {
    if (!HasWrappers("CreateFullAccount")) {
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

void BrainCloudManager::SignOut(Model::Online&, BoolCallback callback) {
    if (!HasWrappers("SignOut")) {
        if (callback) callback(false);
        return;
    }
    _bcAccount->SignOut(std::move(callback));
}

// Looks only in the friends list last fetched, which nothing fetches yet.
void BrainCloudManager::GetOnlinePlayer(const std::string&, OnlinePlayerCallback callback, bool) {
    if (callback) callback(false, nullptr);
}

void BrainCloudManager::FindPlayerByName(const std::string&, FindPlayerCallback callback) {
    Unavailable("FindPlayerByName");
    if (callback) callback(false, "", "");
}

void BrainCloudManager::GetFriendsList(PlayerListCallback callback, bool) {
    Unavailable("GetFriendsList");
    if (callback) callback(false, nullptr);
}

void BrainCloudManager::SendFriendRequest(const std::string&, SendFriendRequestCallback callback) {
    Unavailable("SendFriendRequest");
    if (callback) callback(OnlineSendFriendRequestResult::UnknownError);
}

void BrainCloudManager::GetFriendRequests(PlayerListCallback callback, bool) {
    Unavailable("GetFriendRequests");
    if (callback) callback(false, nullptr);
}

void BrainCloudManager::AcceptOrRejectFriendRequest(const std::string&, bool, FriendRequestStatusCallback callback) {
    Unavailable("AcceptOrRejectFriendRequest");
    if (callback) callback(OnlineFriendRequestStatus::UnknownError);
}

void BrainCloudManager::RemoveFriend(const std::string&, BoolCallback callback) {
    Unavailable("RemoveFriend");
    if (callback) callback(false);
}

void BrainCloudManager::UploadAvatar(const std::shared_ptr<Model::Character>&, BoolCallback callback) {
    Unavailable("UploadAvatar");
    if (callback) callback(false);
}

void BrainCloudManager::GetAvatarForOnlinePlayer(const std::shared_ptr<OnlinePlayer>&, BoolCallback callback) {
    Unavailable("GetCharacterForOnlineFriend");
    if (callback) callback(false);
}

void BrainCloudManager::UploadAgency(const Model::AgencyProgression&, const std::string&, BoolCallback callback) {
    Unavailable("UploadAgency");
    if (callback) callback(false);
}

void BrainCloudManager::GetAgencyForOnlinePlayer(const std::shared_ptr<OnlinePlayer>&, BoolCallback callback) {
    Unavailable("GetAgencyForOnlinePlayer");
    if (callback) callback(false);
}

void BrainCloudManager::UpdatePlayerDetails(std::int32_t, std::int32_t, std::int32_t, float, const std::string&,
                                            BoolCallback callback) {
    Unavailable("UpdatePlayerDetails");
    if (callback) callback(false);
}

void BrainCloudManager::SendPostDateScoreUpdate(std::int32_t, BoolCallback callback) {
    Unavailable("SendLeaderboardUpdate");
    if (callback) callback(false);
}

void BrainCloudManager::SendReputationScoreUpdate(std::int32_t, BoolCallback callback) {
    Unavailable("SendLeaderboardUpdate");
    if (callback) callback(false);
}

void BrainCloudManager::CheckWeeklyLeaderboardUpdates(LeaderboardLetterCallback callback) {
    Unavailable("CheckWeeklyLeaderboardUpdates");
    if (callback) callback(false, nullptr);
}

void BrainCloudManager::SendAvatarLetter(const std::string&, const std::shared_ptr<Model::LetterOnlineAvatar>&,
                                         BoolCallback callback) {
    Unavailable("SendOnlineDateLetter");
    if (callback) callback(false);
}

void BrainCloudManager::GetAvatarLetters(AvatarLettersCallback callback) {
    Unavailable("GetAvatarLetters");
    if (callback) callback(false, nullptr);
}

void BrainCloudManager::GetDailyChallenges(DailyChallengesCallback callback) {
    Unavailable("GetDailyChallenges");
    if (callback) callback(false, nullptr);
}

} // namespace QOVA
