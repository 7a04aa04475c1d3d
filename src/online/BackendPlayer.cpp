/*
 * Builds the player requests and turns the replies into results for the caller's callback. An
 * agency travels as JSON text inside the request: UploadAgency writes it, and
 * GetAgencyForOnlinePlayer fetches a friend's text and has ReadReceivedAgency check it before it
 * reaches the player object. That text comes from another player's device, so it is copied field
 * by field into a new tree, and just that tree is deserialised.
 */
#include "online/BackendPlayer.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "online/OnlineCharacterHelper.h"
#include "online/PeerText.h"
#include "platform/Log.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA {

namespace {

// Highest upgrade level accepted as a "Key"; 1 and 1000 both pass, 0 and 1001 do not.
constexpr std::int64_t MaxAgencyLevel = 1000;
// Highest accepted "OptionIndex". Unlike levels, options start at 0.
constexpr std::int64_t MaxOptionIndex = 1000;

void DropAgency(const std::string& why) { Platform::Log::Warning("Dropped a friend's agency: " + why); }

// Whole numbers count as well, so 0, 1 and 0.5 pass, while 1.5, -0.1 and the string "1" fail. The
// type is checked first because reading a non-number as a double would throw.
bool IsColourChannel(const JSONValue& value) {
    if (!value.is_number()) return false;
    const double channel = value.get<double>();
    return std::isfinite(channel) && channel >= 0.0 && channel <= 1.0;
}

} // namespace

// Formatting the float gives the shortest text that reads back as the same float, and parsing that
// text gives the nearest double: 0.35f becomes "0.35" and then 0.35, where a plain cast gives
// about 0.34999999404. NaN and infinity become 0, as JSON has no form for them.
double BackendPlayer::ShortestDecimal(float value) {
    if (!std::isfinite(value)) return 0.0;
    return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

// One bad entry rejects the whole agency, but unknown fields are merely left behind. For example,
// the entry {"Key":3,"Value":{"OptionIndex":2,"r":0.5,"x":9}} is copied with Key 3, OptionIndex 2
// and r 0.5, and without x.
std::optional<Model::AgencyProgression> BackendPlayer::ReadReceivedAgency(const std::string& text) {
    auto parsed = OnlineCharacterHelper::ParsePeerJson(text, MaxAgencyBytes);
    if (!parsed || !parsed->is_object()) {
        DropAgency("it is too long or does not read");
        return std::nullopt;
    }
    // Only the upgrades are read; type and reference markers and anything else are left out.
    JSONValue strict = JSONValue::object();
    // Starts as an empty list, so text without "Upgrades" is still accepted and yields an agency
    // read from no upgrades.
    JSONValue upgrades = JSONValue::array();
    if (parsed->contains("Upgrades")) {
        const auto& list = (*parsed)["Upgrades"];
        // Exactly 64 upgrades still pass. The type is checked before the size, because an object
        // also has a size.
        if (!list.is_array() || list.size() > MaxAgencyUpgrades) {
            DropAgency("the upgrades are not a short list");
            return std::nullopt;
        }
        for (const auto& entry : list) {
            // Each pointer is null when the entry isn't an object or lacks the member, which lets
            // the one condition below cover the missing cases too.
            const JSONValue* key = entry.is_object() && entry.contains("Key") ? &entry["Key"] : nullptr;
            const JSONValue* value = entry.is_object() && entry.contains("Value") ? &entry["Value"] : nullptr;
            // The null and type tests must stay ahead of the range tests: they keep get from
            // running on a missing or non-integer value. A level written as 3.0 is refused, since
            // it isn't an integer in JSON.
            if (!key || !key->is_number_integer() || key->get<std::int64_t>() < 1 ||
                key->get<std::int64_t>() > MaxAgencyLevel || !value || !value->is_object()) {
                DropAgency("an upgrade has no level or state");
                return std::nullopt;
            }
            JSONValue state = JSONValue::object();
            if (value->contains("OptionIndex")) {
                const auto& option = (*value)["OptionIndex"];
                if (!option.is_number_integer() || option.get<std::int64_t>() < 0 ||
                    option.get<std::int64_t>() > MaxOptionIndex) {
                    DropAgency("an upgrade's option is out of range");
                    return std::nullopt;
                }
                state["OptionIndex"] = option;
            }
            for (const char* channel : {"r", "g", "b", "a"}) {
                // A missing channel is no error; it stays absent from the copy, and the
                // deserialiser decides what that means.
                if (!value->contains(channel)) continue;
                if (!IsColourChannel((*value)[channel])) {
                    DropAgency("an upgrade's colour is out of range");
                    return std::nullopt;
                }
                state[channel] = (*value)[channel];
            }
            upgrades.push_back({{"Key", *key}, {"Value", std::move(state)}});
        }
    }
    strict["Upgrades"] = std::move(upgrades);
    // Reading into a local object means that a failure part of the way through never hands a
    // half-filled agency to the caller.
    Model::AgencyProgression agency;
    auto read = Platform::DataTreeSerializer::Deserialize(strict, agency);
    if (!read) {
        DropAgency("it does not read (" + read.FormattedMessages() + ")");
        return std::nullopt;
    }
    return agency;
}

void BackendPlayer::FindPlayerByName(const std::string& name, OnlineManager::FindPlayerCallback callback) {
    _bcWrapper.FindUserByExactName(name, Guarded([callback](const std::string& reply) {
                                       auto data = ClientReplyData(reply);
                                       const JSONValue* map = data ? &*data : nullptr;
                                       // Both the count and the list are checked, since a count
                                       // above 0 doesn't prove that the list is there or has an
                                       // entry for front to return.
                                       if (JSONData::GetInt(map, "matchedCount", 0) > 0) {
                                           const JSONValue* matches = JSONData::GetObjectList(map, "matches");
                                           if (matches && !matches->empty()) {
                                               // Further matches are ignored. The name was chosen
                                               // by another player, so it goes through
                                               // PeerText::Plain before it is handed on.
                                               const JSONValue& first = matches->front();
                                               if (callback)
                                                   callback(
                                                       true, JSONData::GetString(&first, "profileId", ""),
                                                       PeerText::Plain(JSONData::GetString(&first, "profileName", "")));
                                               return;
                                           }
                                       }
                                       // The request worked but nobody was found, so callers must
                                       // test for an empty profile id and not rely on true alone.
                                       if (callback) callback(true, "", "");
                                   }),
                                   Guarded([callback](int status, int reasonCode, const std::string& error) {
                                       LogLine(FailedLine("FindPlayerByName", status, reasonCode, error));
                                       if (callback) callback(false, "", "");
                                   }));
}

void BackendPlayer::UploadAgency(const Model::AgencyProgression& agencyProgression, const std::string& townName,
                                    OnlineManager::BoolCallback callback) {
    Platform::DataTree tree;
    // When serialising fails, the callback gets false at once and no request is sent.
    if (!Platform::DataTreeSerializer::Serialize(agencyProgression, tree)) {
        LogLine("Agency serialization failed.");
        if (callback) callback(false);
        return;
    }
    JSONValue request = JSONValue::object();
    request["version"] = AGENCY_UPLOAD_VERSION_NUMBER;
    request["town"] = townName;
    // The tree is sent as text, not as a nested object, which matches the string that
    // GetAgencyForOnlinePlayer reads back from "agency".
    request["agency"] = RequestText(tree);
    RunEnvelopeCall("UploadAgency", "upload_agency", request,
                    "UploadAgency: Successly sent agency progression to server", callback);
}

void BackendPlayer::GetAgencyForOnlinePlayer(const std::shared_ptr<OnlinePlayer>& onlinePlayer,
                                                OnlineManager::BoolCallback callback) {
    if (!onlinePlayer) {
        if (callback) callback(false);
        return;
    }
    JSONValue request = JSONValue::object();
    request["playerId"] = onlinePlayer->ID;
    // The reply handler holds its own shared pointer to the player, so the object still exists
    // when the answer comes, even if the friends list has dropped it by then.
    RunScriptCall(
        "GetAgencyForOnlinePlayer", "get_agency", request,
        [onlinePlayer, callback](BackendCustomResponse& response) {
            LogLine("GetAgencyForOnlinePlayer: Successly retrieved data from server");
            // Checked when the reply arrives rather than before sending, because FriendData is
            // about to be written to and may have changed in the meantime.
            if (!onlinePlayer->FriendData) {
                LogLine("GetAgencyForOnlinePlayer: Online player has no friend data");
                if (callback) callback(false);
                return;
            }
            const std::string agency = JSONData::GetString(response.Data(), "agency", "");
            if (!agency.empty()) {
                // Text that fails the checks leaves the agency already held by the player
                // unchanged.
                if (auto read = ReadReceivedAgency(agency))
                    onlinePlayer->FriendData->AgencyProgression = std::move(*read);
            }
            // True says that the reply came and the player has friend data. It is also given when
            // the agency was empty or dropped, so it doesn't promise a new one.
            if (callback) callback(true);
        },
        [callback] {
            if (callback) callback(false);
        });
}

void BackendPlayer::UpdatePlayerDetails(std::int32_t level, std::int32_t prestigeCount,
                                           std::int32_t reputationPoints, float xpNormalized,
                                           const std::string& belvyPin, OnlineManager::BoolCallback callback) {
    JSONValue request = JSONValue::object();
    request["level"] = level;
    request["prestige"] = prestigeCount;
    request["rep"] = reputationPoints;
    // Sent as a short decimal, so 0.35f goes out as 0.35; a value that isn't finite goes out as 0.
    request["xpNormalized"] = ShortestDecimal(xpNormalized);
    request["pin"] = belvyPin;
    RunEnvelopeCall("UpdatePlayerDetails", "update_player_details", request, "UpdatePlayerDetails: Sent successfully",
                    callback);
}

} // namespace QOVA
