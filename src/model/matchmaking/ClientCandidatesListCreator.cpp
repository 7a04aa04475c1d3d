/*
 * Picks from the black book the candidates who suit a client and whom the client suits in return,
 * and puts them in display order. The sorted form runs the plain filter first, then ranks the
 * result by keys built from the client dating history and the pin flag. Both fill the caller's
 * list and return that same list.
 */
#include "model/matchmaking/ClientCandidatesListCreator.h"

#include <algorithm>

#include "model/matchmaking/Lobby.h"
#include "model/state/GameState.h"

namespace QOVA::Model {
namespace {

struct SortKey {
    bool hadBadDate = false;
    std::int32_t goodDates = 0;
    bool pinned = false;
};

SortKey KeyOf(const Character& candidate, const ClientDatingHistory* history) {
    SortKey key;
    if (history)
        if (auto withCandidate = history->GetHistoryWithCandidate(candidate.ID())) {
            key.hadBadDate = withCandidate->HadBadDate();
            key.goodDates = withCandidate->NumGoodDates();
        }
    key.pinned = Lobby::IsPinnedCandidate(candidate);
    return key;
}

} // namespace

ClientCandidatesListCreator::List&
ClientCandidatesListCreator::GetSuitableCandidatesListForClient(const Character& client, const GameState& gameState,
                                                                List& list) {
    list.clear();
    for (auto& candidate : gameState.CandidatesList())
        if (candidate && Lobby::IsMutuallySuitable(client, *candidate)) list.push_back(candidate);
    return list;
}

ClientCandidatesListCreator::List&
ClientCandidatesListCreator::GetSortedCandidatesListForClient(const Character& client, const GameState& gameState,
                                                              List& list) {
    GetSuitableCandidatesListForClient(client, gameState, list);
    const ClientDatingHistory* history = gameState.ClientDatingHistory.get();
    std::stable_sort(list.begin(), list.end(), [history](const auto& a, const auto& b) {
        auto ka = KeyOf(*a, history), kb = KeyOf(*b, history);
        if (history) {
            if (ka.hadBadDate != kb.hadBadDate) return !ka.hadBadDate;
            // Pins and names settle only pairs without good dates, or pairs that both had a bad
            // one. Two candidates with 2 good dates each compare equal here, so the stable sort
            // leaves them in black-book order.
            if (!ka.hadBadDate && (ka.goodDates > 0 || kb.goodDates > 0)) return ka.goodDates > kb.goodDates;
        }
        if (ka.pinned != kb.pinned) return ka.pinned;
        return a->FirstName() < b->FirstName();
    });
    return list;
}

} // namespace QOVA::Model
