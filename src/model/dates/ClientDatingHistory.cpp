/*
 * Finds or makes the history of one candidate by ID and adds up totals over all of them. The plain
 * lookup leaves the map unchanged, while the creating one adds an entry that NumCandidates then
 * counts.
 */
#include "model/dates/ClientDatingHistory.h"

namespace QOVA::Model {

std::shared_ptr<ClientDatingHistoryWithCandidate>
ClientDatingHistory::GetHistoryWithCandidate(std::int32_t candidateId) const {
    auto it = Candidates.find(candidateId);
    return it == Candidates.end() ? nullptr : it->second;
}

std::shared_ptr<ClientDatingHistoryWithCandidate>
ClientDatingHistory::GetOrCreateHistoryWithCandidate(std::int32_t candidateId) {
    auto& entry = Candidates[candidateId];
    // This also fills an entry that was already stored as null.
    if (!entry) entry = std::make_shared<ClientDatingHistoryWithCandidate>();
    return entry;
}

std::int32_t ClientDatingHistory::NumStrikes() const {
    std::int32_t strikes = 0;
    // Strikes count candidates, not dates: two bad dates with the same candidate make one strike.
    for (auto& [id, history] : Candidates)
        if (history && history->HadBadDate()) ++strikes;
    return strikes;
}

std::int32_t ClientDatingHistory::NumDates() const {
    std::int32_t dates = 0;
    for (auto& [id, history] : Candidates)
        if (history) dates += static_cast<std::int32_t>(history->Dates.size());
    return dates;
}

} // namespace QOVA::Model
