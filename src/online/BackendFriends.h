#pragma once
#include <memory>
#include <string>

#include "online/BackendSystemBase.h"
#include "online/OnlineManager.h"
#include "platform/DateTime.h"

namespace QOVA {

// Friends, the friend requests the player received, sending, answering and removing. Both lists
// are kept for a short while so screens that ask repeatedly do not call the backend each time.
class BackendFriends : public BackendSystemBase {
public:
    static constexpr double FriendsCacheMinutes = 2.0;
    static constexpr double FriendRequestsCacheSeconds = 10.0;

    using BackendSystemBase::BackendSystemBase;

    void GetFriendsList(OnlineManager::PlayerListCallback callback, bool useCached);
    void GetFriendRequests(OnlineManager::PlayerListCallback callback, bool useCached);
    void SendFriendRequest(const std::string& playerId, OnlineManager::SendFriendRequestCallback callback);
    void AcceptOrRejectFriendRequest(const std::string& playerId, bool accept,
                                     OnlineManager::FriendRequestStatusCallback callback);
    void RemoveFriend(const std::string& playerId, OnlineManager::BoolCallback callback);

    // The friend of the cached list with exactly that id; null when there is none.
    std::shared_ptr<OnlinePlayer> TryGetCachedFriendOnlinePlayer(const std::string& id) const;
    void ClearCachedTimeouts();
    // The own entry with its id, name and avatar refreshed; none before the first friends fetch.
    std::shared_ptr<OnlinePlayer> PlayersOnlinePlayer();
    bool CheckUseCachedFriendsTimeout() const;
    bool CheckUseCachedFriendRequestsTimeout() const;
    // A friends list has been fetched in this run.
    bool HasFetchedFriends() const { return _lastGetFriendsDateTime != Platform::DateTime::MinValue(); }

    static OnlineSendFriendRequestResult SendFriendRequestResult(int status, int reasonCode);

private:
    void FillFriendsList(const JSONValue* data);
    static void SetupFriendStats(OnlinePlayer& onlinePlayer, const JSONValue* entryData);
    static void SetupFriendProgression(OnlinePlayer& onlinePlayer, const JSONValue* entryData);

    OnlinePlayerList _cachedOnlineFriendList;
    OnlinePlayerList _cachedOnlineFriendRequestList;
    std::shared_ptr<OnlinePlayer> _playersOnlinePlayer;
    Platform::DateTime _lastGetFriendRequestsDateTime = Platform::DateTime::MinValue();
    Platform::DateTime _lastGetFriendsDateTime = Platform::DateTime::MinValue();
};

} // namespace QOVA
