/*
 * Builds leaderboard letters from script results, sends avatar letters to other players and reads
 * the ones received. Receiving runs in a fixed order: the interval check, then the friends list,
 * then the letters, because each sender is looked up in the cached friends. A letter that fails a
 * check is dropped by itself and the rest are still delivered. Letters travel as JSON text inside
 * a string field, which SendAvatarLetter writes and ReadReceivedLetter parses.
 */
#include "online/BackendLetters.h"

#include <vector>

#include "model/letters/LetterFriendsLeaderboard.h"
#include "model/letters/LetterOnlineAvatar.h"
#include "online/BackendFriends.h"
#include "online/OnlineCharacterHelper.h"
#include "online/OnlineClock.h"
#include "online/PeerText.h"
#include "platform/Log.h"
#include "platform/serialization/DataTreeJson.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA {

BackendLetters::BackendLetters(BackendManager& manager, BackendClient& client,
                                     BackendCustomResponse& response, BackendFriends& friends)
    : BackendSystemBase(manager, client, response), _friends(friends) {}

bool BackendLetters::CheckGetAvatarLettersTimeout() const {
    // True means enough time has passed to ask again, the opposite sense of the cache checks in
    // BackendFriends, where true means the old data still serves.
    return (OnlineClock::UtcNow() - _lastGetAvatarLettersDateTime).TotalMinutes() >= AvatarLettersIntervalMinutes;
}

void BackendLetters::CheckWeeklyLeaderboardUpdates(OnlineManager::LeaderboardLetterCallback callback) {
    RunScriptCall(
        "CheckWeeklyLeaderboardUpdates", "check_weekly_leaderboards", std::nullopt,
        [callback](BackendCustomResponse& response) {
            const JSONValue* data = response.Data();
            // A reply without "updateType" reads as "none" and so ends as no update.
            const std::string updateType = JSONData::GetString(data, "updateType", "none");
            if (updateType == "none") {
                LogLine("CheckWeeklyLeaderboardUpdates: No update required at this time.");
                if (callback) callback(false, nullptr);
                return;
            }
            const JSONValue* results = JSONData::GetObject(data, "results");
            if (!results) {
                LogLine("CheckWeeklyLeaderboardUpdates: Error: No results to display");
                if (callback) callback(false, nullptr);
                return;
            }
            const bool endOfWeek = updateType == "week";
            // The reply's day counts only for a daily update: "day" 4 gives 4, but with "week" the
            // letter gets 1 whatever the reply says.
            const std::int32_t day = endOfWeek ? 1 : JSONData::GetInt(data, "day", 1);
            auto letter = std::make_shared<Model::LetterFriendsLeaderboard>(OnlineClock::UtcNow(), endOfWeek, day);
            for (const auto& [id, entry] : results->items()) {
                // An id other than these two gets an empty key, yet its row is still added to the
                // letter.
                const std::string key = id == "WEEKLY_MATCHES" ? "#onlineTableMatchesMade"
                                        : id == "WEEKLY_REP"   ? "#onlineTableReputation"
                                                               : "";
                const JSONValue* values = entry.is_object() ? &entry : nullptr;
                Model::LetterFriendsLeaderboard::LeaderboardInfo info(
                    key, JSONData::GetInt(values, "currentRank", 1), JSONData::GetInt(values, "previousRank", 1),
                    JSONData::GetInt(values, "playerCount", 1),
                    PeerText::Plain(JSONData::GetString(values, "playerAbove", "")),
                    PeerText::Plain(JSONData::GetString(values, "playerBelow", "")));
                if (const JSONValue* reward = JSONData::GetObject(values, "reward")) {
                    const std::string type = JSONData::GetString(reward, "type", "");
                    if (type != "pearls") {
                        LogLine("CheckWeeklyLeaderboardUpdates: Unknown reward type " + type + ". Skipping.");
                        // Leaves out the whole table row, not just the reward, because the row is
                        // added only at the end of the loop body.
                        continue;
                    }
                    info.AddReward({Model::LeaderboardRewardType::Pearls, JSONData::GetInt(reward, "amount", 2)});
                }
                letter->LeaderboardInfoList.push_back(std::move(info));
            }
            if (callback) callback(true, letter);
        },
        [callback] {
            if (callback) callback(false, nullptr);
        });
}

void BackendLetters::SendAvatarLetter(const std::string& receiverProfileId,
                                         const std::shared_ptr<Model::LetterOnlineAvatar>& letter,
                                         OnlineManager::BoolCallback callback) {
    Platform::DataTree tree;
    std::string text;
    // The order matters: the null check protects the dereference, and Print needs the tree that
    // Serialize has filled.
    if (!letter || !Platform::DataTreeSerializer::Serialize(*letter, tree) ||
        !Platform::DataTreeJson::Print(tree, text)) {
        LogLine("Failed to serialize LetterOnlineAvatar. It won't be sent to the server.");
        if (callback) callback(false);
        return;
    }
    JSONValue request = JSONValue::object();
    request["profileId"] = receiverProfileId;
    request["letterData"] = text;
    RunEnvelopeCall("SendOnlineDateLetter", "send_online_date_letter", request,
                    "SendOnlineDateLetter: Letter sent successfully", callback);
}

// The sender id is the part before the first colon: "abc:17" gives "abc". Without a colon, find
// returns npos and the whole key is the id.
std::string BackendLetters::SenderIdOfKey(const std::string& key) { return key.substr(0, key.find(':')); }

std::shared_ptr<Model::LetterOnlineAvatar> BackendLetters::ReadReceivedLetter(const std::string& text,
                                                                                 const OnlinePlayer& sender) {
    auto parsed = OnlineCharacterHelper::ParsePeerJson(text, MaxLetterBytes);
    if (!parsed || !parsed->is_object()) {
        Platform::Log::Warning("Dropped a received online-avatar letter: it is too long or does not read");
        return nullptr;
    }
    // The letter is always read as this kind, whatever type it names.
    parsed->erase("$type");
    auto letter = Model::LetterOnlineAvatar::FromReceived(*parsed);
    if (!letter) return nullptr;
    // The name shown comes from the friends list, not from the letter, so the letter's text cannot
    // choose who it appears to be from.
    letter->Friend = PeerText::Plain(sender.Name);
    // The people of the date were named on the sender's device.
    for (const auto& person : {letter->MatchedCouple->Client, letter->MatchedCouple->Candidate}) {
        person->SetFirstName(PeerText::Plain(person->FirstName()));
        person->SetLastName(PeerText::Plain(person->LastName()));
    }
    return letter;
}

void BackendLetters::GetAvatarLetters(OnlineManager::AvatarLettersCallback callback) {
    if (!CheckGetAvatarLettersTimeout()) {
        LogLine("GetAvatarLetters: Not enough time has passed to check the server for new letters");
        // False with null also covers a call that came too early, so callers cannot take it as a
        // failed request.
        if (callback) callback(false, nullptr);
        return;
    }
    _friends.GetFriendsList(Guarded([this, callback](bool success, const OnlinePlayerList*) {
                                // Without the friends list no sender can be checked; the letters wait on the server.
                                if (!success) {
                                    LogLine("GetAvatarLetters: the friends list could not be fetched; no letters read");
                                    if (callback) callback(false, nullptr);
                                    return;
                                }
                                FetchAvatarLetters(callback);
                            }),
                            true);
}

void BackendLetters::FetchAvatarLetters(OnlineManager::AvatarLettersCallback callback) {
    RunScriptCall(
        "GetAvatarLetters", "get_avatar_letters", std::nullopt,
        [this, callback](BackendCustomResponse& response) {
            std::vector<std::shared_ptr<Model::LetterOnlineAvatar>> letters;
            if (const JSONValue* received = JSONData::GetObject(response.Data(), "letters")) {
                for (const auto& [key, value] : received->items()) {
                    if (!value.is_string()) continue;
                    auto sender = _friends.TryGetCachedFriendOnlinePlayer(SenderIdOfKey(key));
                    // The friends list contains the player's own entry, so finding the id is not
                    // enough; the second test drops letters that carry the player's own id.
                    if (!sender || (sender->FriendData && sender->FriendData->IsLocalPlayer())) {
                        Platform::Log::Warning("Dropped a received online-avatar letter: its sender is not a friend");
                        continue;
                    }
                    if (auto letter = ReadReceivedLetter(value.get<std::string>(), *sender))
                        letters.push_back(std::move(letter));
                }
            }
            // Set only after a successful reply, even one without letters. A failed fetch leaves
            // it alone, so the next call need not wait out a new interval.
            _lastGetAvatarLettersDateTime = OnlineClock::UtcNow();
            // The vector is local to this handler, so the pointer is valid only during the
            // callback; a receiver that keeps letters must copy their shared pointers.
            if (callback) callback(true, &letters);
        },
        [callback] {
            if (callback) callback(false, nullptr);
        });
}

} // namespace QOVA
