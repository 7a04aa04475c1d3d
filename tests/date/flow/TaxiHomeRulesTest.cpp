/*
 * Pins down the rules that turn a finished date into an outcome, without starting the app or a
 * scene. Scores become decisions from 2 down to -2 through a threshold table; those decisions
 * limit what the client may propose and settle how the candidate answers. Walkouts, the first
 * date's lift, begging and the cat's coins are checked beside them. The tables are small CSV texts
 * in a database owned by the fixture, so the expected numbers can be read off this code and do not
 * move with the game's balance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "date/flow/TaxiHomeRules.h"
#include "model/dates/Date.h"

namespace DateTest {
namespace TaxiHomeRulesTests {

using namespace QOVA::TaxiHome;
using QOVA::Model::DateOutcome;
using QOVA::Model::Difficulty;
using QOVA::Model::WalkoutReason;

class TaxiHomeRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Header plus five rows: the decision scores 2, 1, 0, -1 and the closing row.
        Add(ThresholdsTable, "a1,a2,a3,a4\n60,65,70,75\n30,35,40,45\n0,5,10,15\n-30,-25,-20,-15\n-100,-100,-100,-100");
        Add(CatTable, "key,easy,medium,hard\n#date_score_flyby_cherub,2,3,4\n#date_cat_button,10,15,25");
        QOVA::Model::GenerationTable::UseDatabase(&db);
    }
    // The generation tables hold a plain pointer to db, which dies with the fixture, so it has to
    // be taken back before then.
    void TearDown() override { QOVA::Model::GenerationTable::UseDatabase(nullptr); }
    // The rules look a table up by name, so the name must be set before the table is registered.
    void Add(const std::string& name, const std::string& csv) {
        auto table = std::make_shared<QOVA::SpreadsheetTable>(QOVA::SpreadsheetTable::FromCSV(csv));
        table->name = name;
        db.RegisterTable(table);
    }
    QOVA::SpreadsheetDatabase db;
};

TEST_F(TaxiHomeRulesTest, DecisionScoresFollowTheThresholdsOfTheCharactersAffluence) {
    auto thresholds = QOVA::Model::GenerationTable::Get(ThresholdsTable);
    struct Case {
        int score, affluence, decision;
    };
    // Affluence picks the column, and the first row whose threshold the score reaches gives the
    // decision; reaching it exactly is enough. For score 4 at affluence 2 the column reads 65, 35,
    // 5, -25: 4 misses 5 but passes -25, so the decision is -1. A score under even the closing
    // row's -100 still gives -2.
    const std::vector<Case> cases = {
        {60, 1, 2},  {59, 1, 1},   {74, 4, 1},  {75, 4, 2},  {30, 1, 1},   {0, 1, 0},
        {4, 2, -1},  {-30, 1, -1}, {-31, 1, -2}, {-16, 4, -2}, // below the fourth row's threshold
        {-500, 3, -2}, {100, 3, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecisionScore(thresholds, c.score, c.affluence), c.decision)
            << "score " << c.score << " affluence " << c.affluence;
    EXPECT_EQ(OpinionName(2), "Loved");
    EXPECT_EQ(OpinionName(1), "Liked");
    EXPECT_EQ(OpinionName(0), "Indifferent");
    EXPECT_EQ(OpinionName(-1), "Disliked");
    EXPECT_EQ(OpinionName(-2), "Hates");
}

TEST_F(TaxiHomeRulesTest, TheCandidateWalksOutOnFullStrikesOrAClientHalfAnHourLate) {
    struct Case {
        int strikes, minutesUntilDate;
        bool happens;
        WalkoutReason reason;
    };
    // Negative minutes mean the client is late, and exactly -30 already counts while -29 does not.
    // When three strikes and lateness come together, lateness is the reason given.
    const std::vector<Case> cases = {
        {3, 10, true, WalkoutReason::TooManyStrikes},
        {0, -45, true, WalkoutReason::ClientLate},
        {3, -30, true, WalkoutReason::ClientLate},
        {2, -29, false, WalkoutReason::NotApplicable},
    };
    for (const auto& c : cases) {
        QOVA::Model::Date date;
        date.Strikes = c.strikes;
        date.PreDateInfo->MinutesUntilDate = c.minutesUntilDate;
        Walkout w = CheckWalkout(date);
        EXPECT_EQ(w.happens, c.happens) << c.strikes << " strikes, " << c.minutesUntilDate << " minutes";
        EXPECT_EQ(w.reason, c.reason) << c.strikes << " strikes, " << c.minutesUntilDate << " minutes";
    }
}

TEST_F(TaxiHomeRulesTest, TheFirstDateEverLiftsBothScoresTo80ButNeverLowersThem) {
    QOVA::Model::Date date;
    date.ClientScore = -40;
    date.CandidateScore = 95;
    LiftTutorialScores(date);
    EXPECT_EQ(date.ClientScore, 80);
    EXPECT_EQ(date.CandidateScore, 95);
    auto thresholds = QOVA::Model::GenerationTable::Get(ThresholdsTable);
    // 80 clears 75, the highest top threshold in the table, so a lifted score reads as the best
    // decision at any of the four affluence levels.
    EXPECT_EQ(DecisionScore(thresholds, date.ClientScore, 4), 2);
}

TEST_F(TaxiHomeRulesTest, ProposingNeedsALikingClientAndSeeingAgainEndsAfterTheSecondDate) {
    struct Case {
        int clientScore, dates;
        bool propose, seeAgain;
        DateOutcome proposal;
    };
    // Proposing takes a client score of at least 1. Seeing again takes at least 0 and fewer than
    // three dates, so score 1 on the third date may propose but not meet again. The proposal field
    // is filled in even when proposing is not allowed, and only a score of 2 makes it
    // GreatSuccess.
    const std::vector<Case> cases = {
        {2, 1, true, true, DateOutcome::GreatSuccess}, {1, 2, true, true, DateOutcome::Success},
        {1, 3, true, false, DateOutcome::Success},     {0, 1, false, true, DateOutcome::Success},
        {0, 3, false, false, DateOutcome::Success},    {-1, 1, false, false, DateOutcome::Success},
    };
    for (const auto& c : cases) {
        ProposalOptions o = OptionsFor(c.clientScore, c.dates);
        EXPECT_EQ(o.canPropose, c.propose) << c.clientScore << "/" << c.dates;
        EXPECT_EQ(o.canSeeAgain, c.seeAgain) << c.clientScore << "/" << c.dates;
        EXPECT_EQ(o.proposal, c.proposal) << c.clientScore << "/" << c.dates;
    }
}

TEST_F(TaxiHomeRulesTest, TheCandidatesAnswerSettlesTheOutcome) {
    struct Case {
        DateOutcome choice;
        int candidate;
        DateOutcome outcome;
    };
    const DateOutcome U = DateOutcome::Unknown;
    // For a proposal the candidate's score alone decides: 2 gives GreatSuccess, 1 gives Success
    // and 0 or less gives Dumped, whichever kind of success the client offered. For seeing again,
    // 1 or more agrees, a negative score dumps, and 0 leaves the outcome passed in as the third
    // argument.
    const std::vector<Case> cases = {
        {DateOutcome::Success, 2, DateOutcome::GreatSuccess},     {DateOutcome::Success, 1, DateOutcome::Success},
        {DateOutcome::GreatSuccess, 1, DateOutcome::Success},     {DateOutcome::GreatSuccess, 0, DateOutcome::Dumped},
        {DateOutcome::Success, -2, DateOutcome::Dumped},          {DateOutcome::SeeAgain, 2, DateOutcome::SeeAgain},
        {DateOutcome::SeeAgain, 1, DateOutcome::SeeAgain},        {DateOutcome::SeeAgain, 0, U},
        {DateOutcome::SeeAgain, -1, DateOutcome::Dumped},         {DateOutcome::Rejected, 2, U},
        {U, -2, U},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnswerFromCandidate(c.choice, c.candidate, U), c.outcome)
            << static_cast<int>(c.choice) << " answered with " << c.candidate;
    // A second starting value shows that the third argument really is handed back, rather than
    // Unknown being a fixed answer.
    EXPECT_EQ(AnswerFromCandidate(DateOutcome::Rejected, 2, DateOutcome::Rejected), DateOutcome::Rejected);
    EXPECT_EQ(BegOutcome(true), DateOutcome::SeeAgain);
    EXPECT_EQ(BegOutcome(false), DateOutcome::Rejected);
}

TEST_F(TaxiHomeRulesTest, TheCatPaysByTheVenuesDifficulty) {
    auto scoring = QOVA::Model::GenerationTable::Get(CatTable);
    EXPECT_EQ(CatCoins(scoring, Difficulty::Easy), 10);
    EXPECT_EQ(CatCoins(scoring, Difficulty::Medium), 15);
    EXPECT_EQ(CatCoins(scoring, Difficulty::Hard), 25);
    EXPECT_EQ(CatCoins(scoring, Difficulty::Unknown), 0);
    // Registering under the same name replaces the earlier table. This one has no #date_cat_button
    // row, and the payment then falls to 0 instead of failing.
    Add(CatTable, "key,easy,medium,hard\n#date_score_flyby_cherub,2,3,4");
    EXPECT_EQ(CatCoins(QOVA::Model::GenerationTable::Get(CatTable), Difficulty::Hard), 0);
}

} // namespace TaxiHomeRulesTests
} // namespace DateTest
