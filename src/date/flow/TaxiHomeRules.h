#pragma once
#include <cstdint>
#include <string>

#include "model/characters/generation/GenerationTable.h"
#include "model/dates/DateOutcome.h"
#include "model/dates/Difficulty.h"
#include "model/dates/WalkoutReason.h"

namespace QOVA::Model {
class Date;
}

namespace QOVA::TaxiHome {

constexpr const char* ThresholdsTable = "proposal_thresholds";
constexpr const char* CatTable = "date_events_scoring";
constexpr const char* CatRowKey = "#date_cat_button";
// The lowest date score either side has after the player's very first date.
constexpr std::int32_t TutorialDateScore = 80;
// One date in this many has the cat on the street.
constexpr std::int32_t CatChance = 5;

// A date score and the character's affluence (1..4) as a decision score from -2 (hates) to 2 (loved).
std::int32_t DecisionScore(const Model::GenerationTable& thresholds, std::int32_t dateScore, std::int32_t affluence);

// The story's name for a decision score: "Loved", "Liked", "Indifferent", "Disliked" or "Hates".
std::string OpinionName(std::int32_t decisionScore);

struct Walkout {
    bool happens = false;
    Model::WalkoutReason reason = Model::WalkoutReason::NotApplicable;
};
// Whether the candidate has already left before the ride: strikes full, or the client 30 minutes late.
Walkout CheckWalkout(const Model::Date& date);

// The first date ever is always a good one: both scores reach TutorialDateScore.
void LiftTutorialScores(Model::Date& date);

// What the client may choose in the taxi.
struct ProposalOptions {
    bool canPropose = false;  // the client liked the date
    bool canSeeAgain = false; // not indifferent-or-worse and at most the second date together
    // A proposal from a client who loved the date aims for the great match.
    Model::DateOutcome proposal = Model::DateOutcome::Success;
};
ProposalOptions OptionsFor(std::int32_t clientDecisionScore, std::int32_t datesWithCandidate);

// The candidate's answer to the client's choice. An indifferent candidate leaves a see-again open
// (Unknown), for the begging choice to settle.
Model::DateOutcome AnswerFromCandidate(Model::DateOutcome clientChoice, std::int32_t candidateDecisionScore,
                                       Model::DateOutcome current);

// The begging choice after an undecided see-again.
inline Model::DateOutcome BegOutcome(bool beg) { return beg ? Model::DateOutcome::SeeAgain : Model::DateOutcome::Rejected; }

// Coins for catching the cat at a venue of that difficulty; 0 when the table cannot say.
std::int32_t CatCoins(const Model::GenerationTable& scoring, Model::Difficulty difficulty);

} // namespace QOVA::TaxiHome
