/*
 * Holds the ride home's rules as free functions that keep no state of their own: scores come in,
 * and decision scores, allowed choices, answers and coins go out. DecisionScore feeds the others,
 * since its result from -2 to 2 picks the opinion, the client's options and the candidate's
 * answer.
 */
#include "date/flow/TaxiHomeRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/toolbox/StringToolbox.h"
#include "model/dates/Date.h"
#include "platform/Log.h"

namespace QOVA::TaxiHome {

using Model::DateOutcome;

std::int32_t DecisionScore(const Model::GenerationTable& thresholds, std::int32_t dateScore, std::int32_t affluence) {
    // Row r stands for the decision score 3 - r; the last row only closes the table and is never read.
    const std::int32_t column = std::clamp(affluence, 1, 4) - 1;
    // Starts at 1 to pass over the heading row and returns the first threshold reached, so
    // thresholds must fall from row to row. With 80, 60, 40 and 20, a score of 65 fails row 1,
    // passes row 2 and gives 3 - 2 = 1; a score of 10 passes none and gives -2.
    for (std::int32_t row = 1; row < thresholds.Length() - 1; ++row) {
        std::int32_t threshold = 0;
        const std::string& cell = thresholds.Cell(row, column);
        if (!VXToolbox::StringToolbox::TryParseInt(cell, threshold, true)) {
            Platform::Log::Error(fmt::format("{0}: row {1}, column {2} holds \"{3}\", not a whole number; skipped",
                                             ThresholdsTable, row, column, cell));
            continue;
        }
        if (threshold <= dateScore) return 3 - row;
    }
    return -2;
}

std::string OpinionName(std::int32_t decisionScore) {
    switch (decisionScore) {
    case 2: return "Loved";
    case 1: return "Liked";
    case -1: return "Disliked";
    case -2: return "Hates";
    default: return "Indifferent";
    }
}

Walkout CheckWalkout(const Model::Date& date) {
    const bool late = date.PreDateInfo && date.PreDateInfo->WasLateEnoughForWalkout();
    // Tested before the strikes, so a date that is both late and full of strikes is recorded as
    // ClientLate.
    if (late) return {true, Model::WalkoutReason::ClientLate};
    if (date.HasReachedMaxStrikes()) return {true, Model::WalkoutReason::TooManyStrikes};
    return {};
}

void LiftTutorialScores(Model::Date& date) {
    date.ClientScore = std::max(date.ClientScore, TutorialDateScore);
    date.CandidateScore = std::max(date.CandidateScore, TutorialDateScore);
}

ProposalOptions OptionsFor(std::int32_t clientDecisionScore, std::int32_t datesWithCandidate) {
    ProposalOptions options;
    options.canPropose = clientDecisionScore > 0;
    // A score of 0 on the second date allows seeing again but no proposal; a score of 1 on the
    // third allows just the proposal; -1 allows neither.
    options.canSeeAgain = datesWithCandidate <= 2 && clientDecisionScore >= 0;
    options.proposal = clientDecisionScore == 2 ? DateOutcome::GreatSuccess : DateOutcome::Success;
    return options;
}

DateOutcome AnswerFromCandidate(DateOutcome clientChoice, std::int32_t s, DateOutcome current) {
    if (clientChoice == DateOutcome::Success || clientChoice == DateOutcome::GreatSuccess) {
        // The candidate's score alone grades an accepted proposal: a client's GreatSuccess becomes
        // Success at 1, and a client's Success becomes GreatSuccess at 2.
        if (s >= 2) return DateOutcome::GreatSuccess;
        if (s == 1) return DateOutcome::Success;
        return DateOutcome::Dumped;
    }
    if (clientChoice == DateOutcome::SeeAgain) {
        if (s >= 1) return DateOutcome::SeeAgain;
        if (s == 0) return current;
        return DateOutcome::Dumped;
    }
    return current;
}

std::int32_t CatCoins(const Model::GenerationTable& scoring, Model::Difficulty difficulty) {
    const std::int32_t row = scoring.RowIndexByKey(CatRowKey);
    // The enum's value is the column index, so the order of Difficulty and the table's columns
    // must agree.
    const std::string& cell = scoring.Cell(row, static_cast<std::int32_t>(difficulty));
    std::int32_t coins = 0;
    if (row < 1 || difficulty == Model::Difficulty::Unknown || !VXToolbox::StringToolbox::TryParseInt(cell, coins, true)) {
        Platform::Log::Error(fmt::format("{0}: no coins for the cat at difficulty {1}", CatTable,
                                         static_cast<int>(difficulty)));
        return 0;
    }
    return coins;
}

} // namespace QOVA::TaxiHome
