/*
 * Asks a backend script for the daily challenges and turns the reply into a record; a failed call
 * or a reply without the list answers false and null.
 */
#include "online/BackendChallenges.h"

#include "model/progression/DailyChallengeData.h"

namespace QOVA {

void BackendChallenges::GetDailyChallenges(OnlineManager::DailyChallengesCallback callback) {
    JSONValue request = JSONValue::object();
    request["force"] = false;
    RunScriptCall(
        "GetDailyChallenges", "get_daily_challenges", request,
        [callback](BackendCustomResponse& response) {
            const JSONValue* data = response.Data();
            auto ids = JSONData::GetStringList(data, "challenges");
            if (!ids) {
                LogLine("GetDailyChallenges: Error: No challenges returned.");
                if (callback) callback(false, nullptr);
                return;
            }
            Model::DailyChallengesServerData record;
            record.DateTs = JSONData::GetLong(data, "ts", 0);
            // The record's keys carry a "#" that the reply's ids lack: "abc" is stored as "#abc",
            // without a value.
            for (const auto& id : *ids) record.Challenges.emplace("#" + id, std::nullopt);
            // The record is a local, so the pointer is valid only during the callback.
            if (callback) callback(true, &record);
        },
        [callback] {
            if (callback) callback(false, nullptr);
        });
}

} // namespace QOVA
