#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <tsl/ordered_map.h>

#include "model/characters/Character.h"
#include "model/dates/ClientDatingHistoryWithCandidate.h"
#include "platform/serialization/DataTreeValue.h"

namespace QOVA::Model {

// The current client's histories with every candidate they compared or dated.
class ClientDatingHistory {
public:
    tsl::ordered_map<std::int32_t, std::shared_ptr<ClientDatingHistoryWithCandidate>> Candidates;
    // Friends' characters on offer to this client.
    std::vector<std::shared_ptr<Character>> OnlineCandidates;

    // Null when the candidate was never compared or dated.
    std::shared_ptr<ClientDatingHistoryWithCandidate> GetHistoryWithCandidate(std::int32_t candidateId) const;
    std::shared_ptr<ClientDatingHistoryWithCandidate> GetOrCreateHistoryWithCandidate(std::int32_t candidateId);

    // The candidates with whom the client had a bad date.
    std::int32_t NumStrikes() const;
    std::int32_t NumDates() const;
    std::int32_t NumCandidates() const { return static_cast<std::int32_t>(Candidates.size()); }

    static void Describe(Platform::DataTreeSchema<ClientDatingHistory>& s) {
        s.Member("Candidates", &ClientDatingHistory::Candidates)
            .Member("OnlineCandidates", &ClientDatingHistory::OnlineCandidates);
    }
};

} // namespace QOVA::Model
