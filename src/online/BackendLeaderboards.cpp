/*
 * Sends the reputation as "rep" to one of two scripts, chosen by the flag, and leaves the reply
 * and the callback to RunEnvelopeCall.
 */
#include "online/BackendLeaderboards.h"

namespace QOVA {

void BackendLeaderboards::SendLeaderboardUpdate(std::int32_t reputation, bool updateMatchesMade,
                                                   OnlineManager::BoolCallback callback) {
    JSONValue request = JSONValue::object();
    request["rep"] = reputation;
    RunEnvelopeCall("SendLeaderboardUpdate", updateMatchesMade ? "send_post_date_score" : "send_rep_score", request,
                    "SendLeaderboardUpdate: Score sent successfully", callback);
}

} // namespace QOVA
