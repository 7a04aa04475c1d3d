/*
 * Fetches the friends list and the received requests through scripts, turns the replies into
 * players and keeps both lists, each with the time of its last successful fetch. That time decides
 * whether a cached call is answered at once or goes to the server. Answering a request or removing
 * a friend resets both times, so the next read of either list fetches again. The player's own
 * entry sits in the friends list beside the friends and is the same object PlayersOnlinePlayer
 * returns.
 */
#include "online/BackendFriends.h"

#include <algorithm>
#include <limits>

#include "core/toolbox/DateTimeHelper.h"
#include "model/state/GameState.h"
#include "online/BackendCodes.h"
#include "online/OnlineCharacterHelper.h"
#include "online/OnlineClock.h"
#include "online/PeerText.h"
#include "platform/EnumInfo.h"

namespace QOVA {

bool BackendFriends::CheckUseCachedFriendsTimeout() const {
    // The limit itself is too old: a list fetched 1.5 minutes ago is reused, one fetched exactly 2
    // minutes ago is not. With the time at MinValue the age is huge, so this is false.
    return (OnlineClock::UtcNow() - _lastGetFriendsDateTime).TotalMinutes() < FriendsCacheMinutes;
}

bool BackendFriends::CheckUseCachedFriendRequestsTimeout() const {
    return (OnlineClock::UtcNow() - _lastGetFriendRequestsDateTime).TotalSeconds() < FriendRequestsCacheSeconds;
}

void BackendFriends::ClearCachedTimeouts() {
    // Only the times are reset. The lists keep their entries, so lookups by id still work until
    // the next fetch replaces them.
    _lastGetFriendsDateTime = Platform::DateTime::MinValue();
    _lastGetFriendRequestsDateTime = Platform::DateTime::MinValue();
}

std::shared_ptr<OnlinePlayer> BackendFriends::TryGetCachedFriendOnlinePlayer(const std::string& id) const {
    // The list also holds the player's own entry, so the player's own id is found here too. A
    // caller that needs a real friend has to rule that entry out, as BackendLetters does.
    for (const auto& player : _cachedOnlineFriendList)
        if (player && player->ID == id) return player;
    return nullptr;
}

std::shared_ptr<OnlinePlayer> BackendFriends::PlayersOnlinePlayer() {
    if (!_playersOnlinePlayer) return nullptr;
    // The entry is shared with the cached friends list, so what is written here shows up there as
    // well. Without a game state the id and name stay as they were at the fetch.
    if (const auto& state = Model::GameState::Current()) {
        _playersOnlinePlayer->ID = state->Online.ID;
        _playersOnlinePlayer->Name = state->Online.Username;
        // Unlike the id and name, which are rewritten on each call, the avatar is filled in only
        // when the entry has none.
        if (!_playersOnlinePlayer->Character) _playersOnlinePlayer->Character = state->Player.Avatar;
    }
    if (!_playersOnlinePlayer->FriendData) _playersOnlinePlayer->FriendData = std::make_shared<OnlineFriendData>(true);
    return _playersOnlinePlayer;
}

void BackendFriends::SetupFriendStats(OnlinePlayer& onlinePlayer, const JSONValue* entryData) {
    const JSONValue* stats = JSONData::GetObject(entryData, "stats");
    if (!stats || !onlinePlayer.FriendData) return;
    for (const auto& [key, value] : stats->items()) {
        // One bad value costs only its own stat: 2.5 is not an integer and 3000000000 does not fit
        // 32 bits, so both are skipped while the other keys are still copied.
        if (!value.is_number_integer()) continue;
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
            continue;
        onlinePlayer.FriendData->Stats[key] = static_cast<std::int32_t>(number);
    }
}

void BackendFriends::SetupFriendProgression(OnlinePlayer& onlinePlayer, const JSONValue* entryData) {
    // Without an entry the existing values stay untouched. With an entry, a missing field falls
    // back to its default, which is level 1 and zero for the rest.
    if (!entryData || !onlinePlayer.FriendData) return;
    auto& data = *onlinePlayer.FriendData;
    data.Level = JSONData::GetInt(entryData, "level", 1);
    data.GameCompletedCount = JSONData::GetInt(entryData, "prestige", 0);
    data.ReputationPoints = JSONData::GetInt(entryData, "reputationPoints", 0);
    data.NormalizedXP = JSONData::GetFloat(entryData, "xpNormalized", 0.0f);
}

void BackendFriends::GetFriendsList(OnlineManager::PlayerListCallback callback, bool useCached) {
    if (useCached && CheckUseCachedFriendsTimeout()) {
        LogLine("GetFriendsList: Using cached friends list");
        // This path calls back before GetFriendsList returns, while a fetch answers later, so
        // callers must cope with both. The pointer leads to the member list itself, which the next
        // successful fetch clears and refills; copy what has to last longer.
        if (callback) callback(true, &_cachedOnlineFriendList);
        return;
    }
    RunScriptCall(
        "GetFriendsList", "get_friend_list", std::nullopt,
        [this, callback](BackendCustomResponse& response) {
            // The time is set only here. A failed fetch leaves time and list as they were, so it
            // does not make old data look fresh.
            _lastGetFriendsDateTime = OnlineClock::UtcNow();
            // Must happen before FillFriendsList, which skips ids already in the list: without it,
            // known friends would keep their old data and removed ones would stay.
            _cachedOnlineFriendList.clear();
            LogLine("GetFriendsList: Success");
            FillFriendsList(response.Data());
            if (callback) callback(true, &_cachedOnlineFriendList);
        },
        [callback] {
            if (callback) callback(false, nullptr);
        });
}

// Adds the friends first and the player's own entry last. A reply without "friends" therefore
// still gives a list with one entry, the player's own.
void BackendFriends::FillFriendsList(const JSONValue* data) {
    if (const JSONValue* friends = JSONData::GetObject(data, "friends")) {
        for (const auto& [id, entry] : friends->items()) {
            if (TryGetCachedFriendOnlinePlayer(id)) continue;
            // An entry that is not an object still becomes a friend with its id, an empty name and
            // default values, because the id comes from the key.
            const JSONValue* entryData = entry.is_object() ? &entry : nullptr;
            auto player = std::make_shared<OnlinePlayer>();
            player->ID = id;
            // Names and pins come from other players, so they pass through PeerText before they
            // are kept.
            player->Name = PeerText::Plain(JSONData::GetString(entryData, "displayName", ""));
            player->IsActiveThisWeek = JSONData::GetBool(entryData, "playedThisWeek", false);
            player->BelvyPin = PeerText::Plain(JSONData::GetString(entryData, "belvyPin", ""), PeerText::MaxIdLength);
            // Has to exist before the two setup calls below, which return without doing anything
            // when it is missing, and before DateAdded is written.
            player->FriendData = std::make_shared<OnlineFriendData>(false);
            SetupFriendStats(*player, entryData);
            SetupFriendProgression(*player, entryData);
            const std::int64_t added = JSONData::GetLong(entryData, "dateAdded", 0);
            // A missing date reads as 0 and leaves DateAdded at its initial value rather than
            // turning into the start of the epoch.
            if (added > 0) player->FriendData->DateAdded = DateTimeHelper::GetDateTimeFromEpochTimestamp(added);
            const std::string avatar = JSONData::GetString(entryData, "avatar", "");
            if (!avatar.empty()) OnlineCharacterHelper::UpdateOnlinePlayerWithCharacterText(*player, avatar);
            _cachedOnlineFriendList.push_back(std::move(player));
        }
    }

    const auto& state = Model::GameState::Current();
    const std::string ownId = state ? state->Online.ID : std::string();
    // Keeps the list to one entry per id.
    if (TryGetCachedFriendOnlinePlayer(ownId)) return;
    const JSONValue* ownData = JSONData::GetObject(data, "ownData");
    auto own = std::make_shared<OnlinePlayer>();
    own->ID = ownId;
    // Name, avatar and pin come from the local game state, not from the reply; only the activity,
    // stats and progression are read from "ownData".
    if (state) {
        own->Name = state->Online.Username;
        own->Character = state->Player.Avatar;
        own->BelvyPin = state->Player.BelvyPinsProgress.MainPin();
    }
    own->IsActiveThisWeek = JSONData::GetBool(ownData, "playedThisWeek", false);
    own->FriendData = std::make_shared<OnlineFriendData>(true);
    SetupFriendStats(*own, ownData);
    SetupFriendProgression(*own, ownData);
    // Copies the pointer before the next line moves it away, so the member and the list share one
    // object.
    _playersOnlinePlayer = own;
    _cachedOnlineFriendList.push_back(std::move(own));
}

void BackendFriends::GetFriendRequests(OnlineManager::PlayerListCallback callback, bool useCached) {
    // Same scheme as the friends list but with a limit in seconds: a list 9 seconds old is reused,
    // one 10 seconds old is fetched again.
    if (useCached && CheckUseCachedFriendRequestsTimeout()) {
        LogLine("GetFriendRequests: Using cached friend requests list");
        if (callback) callback(true, &_cachedOnlineFriendRequestList);
        return;
    }
    RunScriptCall(
        "GetFriendRequests", "get_friend_requests", std::nullopt,
        [this, callback](BackendCustomResponse& response) {
            LogLine("GetFriendRequests: Sent successfully");
            _lastGetFriendRequestsDateTime = OnlineClock::UtcNow();
            _cachedOnlineFriendRequestList.clear();
            // Without "requestsList" the cached list stays empty and the callback still reports
            // success, which means no open requests.
            if (const JSONValue* list = JSONData::GetObjectList(response.Data(), "requestsList")) {
                for (const auto& entry : *list) {
                    auto player = std::make_shared<OnlinePlayer>();
                    player->ID = JSONData::GetString(&entry, "playerId", "");
                    player->Name = PeerText::Plain(JSONData::GetString(&entry, "username", ""));
                    _cachedOnlineFriendRequestList.push_back(std::move(player));
                }
            }
            if (callback) callback(true, &_cachedOnlineFriendRequestList);
        },
        [callback] {
            if (callback) callback(false, nullptr);
        });
}

OnlineSendFriendRequestResult BackendFriends::SendFriendRequestResult(int status, int reasonCode) {
    using R = OnlineSendFriendRequestResult;
    // The reason codes have these meanings only under the script error status. Status 1010 with
    // reason 2 gives AlreadySent, while reason 2 under another status gives UnknownError.
    if (status != BackendCodes::GENERIC_SCRIPT_ERROR) return R::UnknownError;
    switch (reasonCode) {
    case BackendCodes::FRIEND_REQUEST_ALREADY_SENT_CUSTOM_REASON_CODE:
        return R::AlreadySent;
    case BackendCodes::FRIEND_REQUEST_ALREADY_RECEIVED_CUSTOM_REASON_CODE:
        return R::AlreadyReceived;
    case BackendCodes::ALREADY_FRIENDS_CUSTOM_REASON_CODE:
        return R::AlreadyFriends;
    case BackendCodes::FRIEND_REQUEST_REJECTED_CUSTOM_REASON_CODE:
        return R::Rejected;
    case BackendCodes::FRIEND_REQUEST_CLIENT_TOO_MANY_FRIENDS_REASON_CODE:
        return R::ClientTooManyFriends;
    case BackendCodes::FRIEND_REQUEST_FRIEND_TOO_MANY_FRIENDS_REASON_CODE:
        return R::FriendTooManyFriends;
    default:
        return R::UnknownError;
    }
}

void BackendFriends::SendFriendRequest(const std::string& playerId,
                                          OnlineManager::SendFriendRequestCallback callback) {
    JSONValue request = JSONValue::object();
    request["friendId"] = playerId;
    RunScript(
        "send_friend_request", request,
        [callback](BackendCustomResponse& response) {
            // The handler checks for errors itself, because a refusal by the script carries the
            // codes that tell the caller why. The second handler has no such distinction and
            // reports UnknownError.
            if (!response.HasErrors()) {
                LogLine("SendFriendRequest: Sent successfully");
                if (callback) callback(OnlineSendFriendRequestResult::Success);
                return;
            }
            const auto result = SendFriendRequestResult(response.Status(), response.ErrorReasonCode());
            LogLine("SendFriendRequest: " + Platform::EnumInfo<OnlineSendFriendRequestResult>::NameOf(result));
            if (callback) callback(result);
        },
        [callback](int status, int reasonCode, const std::string& error) {
            LogLine(FailedLine("SendFriendRequest", status, reasonCode, error));
            if (callback) callback(OnlineSendFriendRequestResult::UnknownError);
        });
}

void BackendFriends::AcceptOrRejectFriendRequest(const std::string& playerId, bool accept,
                                                    OnlineManager::FriendRequestStatusCallback callback) {
    JSONValue request = JSONValue::object();
    request["friendId"] = playerId;
    request["accept"] = accept;
    RunScript(
        "accept_reject_friend_request", request,
        [this, playerId, accept, callback](BackendCustomResponse& response) {
            if (response.HasErrors()) {
                LogLine("AcceptOrRejectFriendRequest: Script Failure | " + std::to_string(response.Status()) + "  " +
                        std::to_string(response.ErrorReasonCode()));
                // Starts as unknown and is narrowed only under status 1010: reason 40449 then
                // gives ClientTooManyFriends and 40450 gives FriendTooManyFriends. The request
                // stays in the cached list, since the code below is not reached.
                auto status = OnlineFriendRequestStatus::UnknownError;
                if (response.Status() == BackendCodes::GENERIC_SCRIPT_ERROR) {
                    if (response.ErrorReasonCode() ==
                        BackendCodes::FRIEND_ACCEPT_CLIENT_TOO_MANY_FRIENDS_REASON_CODE)
                        status = OnlineFriendRequestStatus::ClientTooManyFriends;
                    else if (response.ErrorReasonCode() ==
                             BackendCodes::FRIEND_ACCEPT_FRIEND_TOO_MANY_FRIENDS_REASON_CODE)
                        status = OnlineFriendRequestStatus::FriendTooManyFriends;
                }
                if (callback) callback(status);
                return;
            }
            LogLine(std::string("AcceptOrRejectFriendRequest: Sent successfully with accept set to ") +
                    (accept ? "True" : "False") + ".");
            auto& requests = _cachedOnlineFriendRequestList;
            // The answered request leaves the cached list at once, so it is gone before the next
            // fetch. An id that is not in the list changes nothing.
            requests.erase(std::remove_if(requests.begin(), requests.end(),
                                          [&](const auto& player) { return player && player->ID == playerId; }),
                           requests.end());
            // An accepted friend is not added to the cached friends list here; the reset makes the
            // next GetFriendsList call fetch, which brings the new entry. It comes before the
            // callback so that a refresh started there already goes to the server.
            ClearCachedTimeouts();
            if (callback) callback(accept ? OnlineFriendRequestStatus::Accepted : OnlineFriendRequestStatus::Declined);
        },
        [callback](int status, int reasonCode, const std::string& error) {
            LogLine(FailedLine("AcceptOrRejectFriendRequest", status, reasonCode, error));
            if (callback) callback(OnlineFriendRequestStatus::UnknownError);
        });
}

void BackendFriends::RemoveFriend(const std::string& playerId, OnlineManager::BoolCallback callback) {
    JSONValue request = JSONValue::object();
    request["friendId"] = playerId;
    RunScript(
        "remove_friend", request,
        [this, callback](BackendCustomResponse& response) {
            if (response.HasErrors()) {
                LogLine("RemoveFriend: Script Failure | " + std::to_string(response.Status()) + "  " +
                        std::to_string(response.ErrorReasonCode()));
                if (callback) callback(false);
                return;
            }
            LogLine("RemoveFriend: Friend removed");
            // The cached list itself is not edited: the removed friend can still be found by id
            // until the next successful GetFriendsList, which this reset sends to the server even
            // when cached data is allowed.
            ClearCachedTimeouts();
            if (callback) callback(true);
        },
        [callback](int status, int reasonCode, const std::string& error) {
            LogLine(FailedLine("RemoveFriend", status, reasonCode, error));
            if (callback) callback(false);
        });
}

} // namespace QOVA
