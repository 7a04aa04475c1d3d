/*
 * Rewrites the current game's date records so that the screens after a date can be tested in a
 * chosen state. ApplySharedOverrides works on the live game state in a fixed order: occupations
 * and scores, then the date history, strikes, walkout and online data.
 * PostDateAnalysisTestingData::Run calls it first and then sets the outcome and walkout reason on
 * the current date. Each override has its own switch, and parts of the game state that are missing
 * are skipped.
 */
#include "tools/dev/PostDateTestingData.h"

#include "model/characters/Character.h"
#include "model/dates/DateStrikeReason.h"
#include "model/state/GameState.h"
#include "platform/Log.h"

namespace QOVA::Tools {

// A value outside 1 to 4, such as the fields' default 0, gives "#jobName177".
std::string PostDateOverrides::GetJobForAffluence(int affluence) {
    switch (affluence) {
    case 1: return "#jobName01";
    case 2: return "#jobName12";
    case 3: return "#jobName108";
    case 4: return "#jobName109";
    default: return "#jobName177";
    }
}

bool PostDateOverrides::ApplySharedOverrides() const {
    const auto& state = Model::GameState::Current();
    if (!state) return false;
    const auto& client = state->Client();
    const auto& candidate = state->Candidate();
    if (_overrideAffluence) {
        if (client && client->Personality) client->Personality->SetOccupation(GetJobForAffluence(_clientAffluence));
        if (candidate && candidate->Personality)
            candidate->Personality->SetOccupation(GetJobForAffluence(_candidateAffluence));
    }
    if (_overrideDateScore && state->Date) {
        state->Date->ClientScore = _clientDateScore;
        state->Date->CandidateScore = _candidateDateScore;
    }
    auto history = state->CurrentClientCandidateHistory();
    // Blank dates go in at the front, so the newest date stays last. With one real date and
    // `_dateNumber` 3, two blanks are put before it. This step comes before the good dates, which
    // need enough entries to mark.
    if (_overrideDateNumber && history) {
        Platform::Log::Warning("Adding dummy date into client history with candidate. Accessing this data may cause issues.");
        while (static_cast<int>(history->Dates.size()) < _dateNumber) history->Dates.insert(history->Dates.begin(), Model::DateHistory{});
    }
    if (_overrideNumGoodDates && history) {
        if (static_cast<int>(history->Dates.size()) < _numGoodDates) {
            Platform::Log::Error("Not enough dates in history to set as good dates. Add more dates to the history!");
            // Leaves the whole method, so the strikes, walkout and online steps below are not
            // applied either.
            return false;
        }
        int count = history->NumGoodDates();
        for (auto entry = history->Dates.rbegin(); entry != history->Dates.rend(); ++entry) {
            if (entry->IsGoodDate()) continue;
            entry->Outcome = Model::DateOutcome::Success;
            if (++count >= _numGoodDates) break;
        }
    }
    if (_overrideStrikes && state->ClientDatingHistory) {
        auto& dating = *state->ClientDatingHistory;
        // First makes enough candidates, each new one with a single dumped date. With `_strikes` 3
        // and one known candidate, two are added; the loop after this one then turns to candidates
        // without a bad date if NumStrikes is still below 3.
        while (dating.NumCandidates() < _strikes) {
            auto added = dating.GetOrCreateHistoryWithCandidate(state->GenerateID());
            // Without a new history the candidate count might not grow, and the loop would not
            // end.
            if (!added) break;
            Model::DateHistory dumped;
            dumped.Outcome = Model::DateOutcome::Dumped;
            added->Dates.push_back(dumped);
        }
        for (auto& [id, candidateHistory] : dating.Candidates) {
            if (dating.NumStrikes() >= _strikes) break;
            if (!candidateHistory || candidateHistory->HadBadDate()) continue;
            // back() needs at least one entry, so an empty history is given a blank date first.
            if (candidateHistory->Dates.empty()) candidateHistory->Dates.emplace_back();
            candidateHistory->Dates.back().Outcome = Model::DateOutcome::Dumped;
        }
    }
    if (_overrideCandidateWalkout && state->Date)
        while (state->Date->Strikes < state->Date->MaxStrikes) state->Date->AddStrike(Model::DateStrikeReason::Unknown);
    if (_overrideOnlineAvatars) {
        if (_isClientOnlineAvatar && client)
            client->AddOnlineStateData("fakeOnlineId00001", _isClientOnlineFriend ? "fakeOnlineId00001friend" : "");
        if (_isCandidateOnlineAvatar && candidate)
            candidate->AddOnlineStateData("fakeOnlineId00002",
                                          _isCandidateOnlineFriend ? "fakeOnlineId00002friend" : "");
    }
    return true;
}

void PostDateAnalysisTestingData::Run() {
    ApplySharedOverrides();
    const auto& state = Model::GameState::Current();
    auto history = state ? state->CurrentClientCandidateHistory() : nullptr;
    // Fetched after the shared steps, because they can insert into Dates, which may move its
    // entries and leave an earlier pointer stale.
    Model::DateHistory* current = history ? history->CurrentDate() : nullptr;
    if (!current) return;
    if (_overrideOutcome) current->Outcome = _dateOutcome;
    if (_overrideWalkoutReason) {
        // This is a warning and no more: the reason is written either way.
        if (_dateOutcome != Model::DateOutcome::CandidateWalkout)
            Platform::Log::Warning("Walkout reason set when date outcome is not a walkout. This will cause issues.");
        current->WalkoutReason = _walkoutReason;
    }
}

} // namespace QOVA::Tools
