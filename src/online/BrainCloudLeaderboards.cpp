/*
 * Sends the player's reputation to one of two cloud scripts and reports the outcome as a bool.
 */
#include "online/BrainCloudLeaderboards.h"

namespace QOVA {

void BrainCloudLeaderboards::SendLeaderboardUpdate(std::int32_t reputation, bool updateMatchesMade,
                                                   OnlineManager::BoolCallback callback) {
    // Both scripts get the same request, so a reputation of 120 is sent as {"rep": 120};
    // updateMatchesMade is not part of it and only picks the script name.
    JSONValue request = JSONValue::object();
    request["rep"] = reputation;
    RunScriptCall(
        "SendLeaderboardUpdate", updateMatchesMade ? "send_post_date_score" : "send_rep_score", request,
        [callback](BrainCloudCustomResponse&) {
            LogLine("SendLeaderboardUpdate: Score sent successfully");
            if (callback) callback(true);
        },
        [callback] {
            if (callback) callback(false);
        });
}

} // namespace QOVA
