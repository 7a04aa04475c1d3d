/*
 * Runs PostDateAnalysis against a live GameState and checks the result it hands back, the letters
 * and achievements it leaves in the state, and the scores and letters it sends online. The fixture
 * starts a date between a random client and candidate, a test writes the outcome onto that date,
 * and Begin then reads it. What Begin works out is read through Get, while the player is paid
 * later by the Credit calls. Outcome, walkout reason, stereotypes and online ids therefore have to
 * be in place before Begin.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "date/analysis/PostDateAnalysis.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/dates/Date.h"
#include "model/letters/LetterMatchedCouple.h"
#include "model/state/GameState.h"
#include "online/TestOnlineManager.h"
#include "support/LogCapture.h"
#include "support/ShippedPack.h"

namespace DateTest {
namespace PostDateAnalysisTests {

using QOVA::DateAnalysis::PostDateAnalysis;
using QOVA::Model::DateOutcome;

// Counts what the analysis tells the online service.
class RecordingOnline : public QOVA::TestOnlineManager {
public:
    // The callback is dropped unanswered in these overrides, so a test sees what was sent but gets
    // no reply from the service.
    void SendPostDateScoreUpdate(std::int32_t reputation, BoolCallback) override { postDate.push_back(reputation); }
    void SendReputationScoreUpdate(std::int32_t reputation, BoolCallback) override { other.push_back(reputation); }
    void SendAvatarLetter(const std::string& id, const std::shared_ptr<QOVA::Model::LetterOnlineAvatar>&,
                          BoolCallback) override {
        letters.push_back(id);
    }
    std::vector<int> postDate, other;
    std::vector<std::string> letters;
};

class PostDateAnalysisTest : public ::testing::Test {
protected:
    // Order matters: the state must exist before NewCharacter asks it for an id, and both halves
    // of the couple are set before StartDate. The pack is loaded into the shared database once per
    // run, and a failed load is tried again by the next test. A failed ASSERT in SetUp makes gtest
    // skip the test body.
    void SetUp() override {
        if (!packLoaded) packLoaded = QOVATest::LoadShippedPack(QOVA::SpreadsheetDatabase::Instance());
        ASSERT_TRUE(packLoaded);
        state = std::make_shared<QOVA::Model::GameState>();
        QOVA::Model::GameState::Set(state);
        client = NewCharacter(true);
        candidate = NewCharacter(false);
        state->SetClient(client);
        state->SetCandidate(candidate);
        state->StartDate(QOVA::Model::DateVenue::British);
    }
    // gtest runs this even after a failed SetUp, so the global state pointer does not carry over
    // into the next test.
    void TearDown() override { QOVA::Model::GameState::Set(nullptr); }

    // Characters are random, so tests set by hand the traits they depend on and otherwise compare
    // results with one another.
    std::shared_ptr<QOVA::Model::Character> NewCharacter(bool asClient) {
        auto c = QOVA::Model::Character::Create(state->GenerateID());
        QOVA::Model::CharacterCreator::SetupRandomCharacter(*c, false);
        c->AddGameStateData(asClient);
        return c;
    }
    QOVA::Model::ClientDatingHistoryWithCandidate& History() {
        return *state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(candidate->ID());
    }
    // Writes only the outcome; a walkout reason has to be added separately. StartDate must already
    // have made the current date, because the pointer is followed at once.
    void End(DateOutcome outcome) { History().CurrentDate()->Outcome = outcome; }
    // The cast picks the couple letters out of the state's list and passes over other kinds.
    int CoupleLetters() const {
        int n = 0;
        for (const auto& letter : state->Letters)
            if (std::dynamic_pointer_cast<QOVA::Model::LetterMatchedCouple>(letter)) ++n;
        return n;
    }
    // Bad dates with other candidates.
    void GiveClientBadDates(int count) {
        for (int i = 0; i < count; ++i) {
            // A fresh candidate per date keeps these out of the current couple's history, so
            // counting them means looking across all of the client's candidates.
            auto other = NewCharacter(false);
            auto history = state->ClientDatingHistory->GetOrCreateHistoryWithCandidate(other->ID());
            history->Dates.emplace_back();
            history->Dates.back().Outcome = DateOutcome::Rejected;
        }
    }

    static inline bool packLoaded = false;
    QOVATest::LogCapture log;
    std::shared_ptr<QOVA::Model::GameState> state;
    std::shared_ptr<QOVA::Model::Character> client, candidate;
    RecordingOnline online;
};

TEST_F(PostDateAnalysisTest, AMatchWritesOneCoupleLetterAndReportsThePostDateScore) {
    // Only the candidate has an online id, so one letter goes out and the pearls equal
    // PearlsPerFriend once, not twice.
    candidate->AddOnlineStateData("friend-7", "Sam");
    End(DateOutcome::Success);
    PostDateAnalysis first;
    ASSERT_TRUE(first.Begin(*state, &online));
    const auto& r = first.Get();
    EXPECT_EQ(CoupleLetters(), 1);
    EXPECT_EQ(r.hearts, 1); // this date is the first good one with the candidate
    EXPECT_TRUE(r.showStars);
    EXPECT_TRUE(r.good);
    EXPECT_EQ(r.labelKey, "#analysisScreenText3");
    EXPECT_EQ(r.rewards.pearls, PostDateAnalysis::PearlsPerFriend);
    EXPECT_GT(r.rewards.TotalCoins(), 0);
    ASSERT_EQ(online.postDate.size(), 1u);
    EXPECT_EQ(online.postDate[0], r.rewards.reputationChange);
    EXPECT_TRUE(online.other.empty());
    EXPECT_EQ(online.letters, std::vector<std::string>{"friend-7"});

    // The same couple matched again (a replayed screen) gets no second letter.
    PostDateAnalysis again;
    // A new analysis object remembers nothing of the first, so the refusal of a second letter has
    // to come from what the game state already holds.
    ASSERT_TRUE(again.Begin(*state, &online));
    EXPECT_EQ(CoupleLetters(), 1);
    EXPECT_TRUE(log.Contains("Letter already exists for couple"));
}

TEST_F(PostDateAnalysisTest, SeeingEachOtherAgainSendsNoLettersAndBringsNoPearls) {
    // Both sides are online friends, so the lack of letters and pearls comes from the outcome
    // alone.
    client->AddOnlineStateData("friend-1", "Ann");
    candidate->AddOnlineStateData("friend-2", "Bo");
    End(DateOutcome::SeeAgain);
    PostDateAnalysis analysis;
    ASSERT_TRUE(analysis.Begin(*state, &online));
    EXPECT_TRUE(online.letters.empty());
    EXPECT_EQ(analysis.Get().rewards.pearls, 0);
    EXPECT_EQ(CoupleLetters(), 0);
    EXPECT_EQ(online.other.size(), 1u);
    EXPECT_TRUE(online.postDate.empty());
}

TEST_F(PostDateAnalysisTest, AClientOnTheThirdBadDateLeavesWithTheTooManyDatesComment) {
    // Two rejections elsewhere plus this dumping make three bad dates: hearts reads 3 and the
    // client leaves.
    GiveClientBadDates(2);
    End(DateOutcome::Dumped);
    PostDateAnalysis analysis;
    // A null online service is accepted, and the analysis still completes.
    ASSERT_TRUE(analysis.Begin(*state, nullptr));
    const auto& r = analysis.Get();
    EXPECT_EQ(r.hearts, 3);
    EXPECT_TRUE(r.brokenHearts);
    EXPECT_TRUE(r.clientLeaves);
    EXPECT_FALSE(r.showStars);
    // Only the client speaks from the too-many-dates row; the candidate keeps the ordinary offset
    // for a dumping.
    EXPECT_EQ(r.clientComment.row, QOVA::DateAnalysis::CommentTableLayout::BadOutcomeAfterTooManyDatesRow);
    EXPECT_EQ(r.clientComment.offset, 0);
    EXPECT_EQ(r.candidateComment.offset, QOVA::DateAnalysis::CommentTableLayout::DumpingOffset);
    EXPECT_EQ(r.clientComment.text, "#postDateCommentTooManyDates");
    EXPECT_EQ(CoupleLetters(), 0);
}

TEST_F(PostDateAnalysisTest, TwoBadDatesKeepTheClientAndAClientLateWalkoutSpeaksFromTheLateRow) {
    // One earlier rejection plus this walkout gives two bad dates, one short of the client
    // leaving.
    GiveClientBadDates(1);
    End(DateOutcome::CandidateWalkout);
    History().CurrentDate()->WalkoutReason = QOVA::Model::WalkoutReason::ClientLate;
    PostDateAnalysis analysis;
    ASSERT_TRUE(analysis.Begin(*state, nullptr));
    const auto& r = analysis.Get();
    EXPECT_EQ(r.hearts, 2);
    EXPECT_FALSE(r.clientLeaves);
    EXPECT_EQ(r.clientComment.text, "#postDateCommentLateClient");
    EXPECT_EQ(r.candidateComment.text, "#postDateCommentLateCandidate");
}

TEST_F(PostDateAnalysisTest, MatchAchievementsFollowTheCouplesStereotypes) {
    // The creator picks traits at random, so both stereotypes are fixed here: a Chic client with
    // an Edgy candidate earns 21 but not 22.
    client->Stereotype = QOVA::Model::Stereotype::Chic;
    candidate->Stereotype = QOVA::Model::Stereotype::Edgy;
    End(DateOutcome::GreatSuccess);
    PostDateAnalysis analysis;
    ASSERT_TRUE(analysis.Begin(*state, nullptr));
    EXPECT_TRUE(state->Player.Achievements.IsUnlocked("#achievement21"));
    EXPECT_FALSE(state->Player.Achievements.IsUnlocked("#achievement22"));
    EXPECT_FALSE(state->Player.Achievements.IsUnlocked("#achievement28")); // no strikes at all
}

TEST_F(PostDateAnalysisTest, EveryRewardIsCreditedOnceHoweverOftenItIsAskedFor) {
    End(DateOutcome::Success);
    PostDateAnalysis analysis;
    // This refused call must not use up the payment, since the same call has to succeed once Begin
    // has run.
    EXPECT_FALSE(analysis.CreditCoins(state->Player)); // nothing to pay before the date is read
    ASSERT_TRUE(analysis.Begin(*state, nullptr));
    const auto& r = analysis.Get().rewards;
    // Balances are taken after Begin and before any crediting, so the differences below are due to
    // the Credit calls alone.
    const int coins = state->Player.Coins();
    const int reputation = state->Player.ReputationPoints();
    EXPECT_TRUE(analysis.CreditCoins(state->Player));
    EXPECT_FALSE(analysis.CreditCoins(state->Player)); // a skip after the flight
    EXPECT_EQ(state->Player.Coins(), coins + r.TotalCoins());
    EXPECT_TRUE(analysis.CreditReputation(state->Player));
    EXPECT_FALSE(analysis.CreditReputation(state->Player));
    // Reputation points stay within 0 to 100: a player at 98 who gains 5 is expected to end at
    // 100.
    EXPECT_EQ(state->Player.ReputationPoints(), std::clamp(reputation + r.reputationChange, 0, 100));
    EXPECT_TRUE(analysis.CreditExperience(state->Player));
    EXPECT_FALSE(analysis.CreditExperience(state->Player));
}

TEST_F(PostDateAnalysisTest, AnUnknownOutcomePaysOnlyTheFeeAndShowsOneHeart) {
    // No outcome is written, so the date is still as StartDate left it. Begin accepts that, and a
    // report of 0 is sent rather than none.
    PostDateAnalysis analysis;
    ASSERT_TRUE(analysis.Begin(*state, &online));
    const auto& r = analysis.Get();
    EXPECT_EQ(r.hearts, 1);
    EXPECT_FALSE(r.good);
    EXPECT_EQ(r.rewards.Tips(), 0);
    EXPECT_EQ(r.rewards.reputationChange, 0);
    EXPECT_EQ(r.rewards.experience, 0);
    EXPECT_GT(r.rewards.fee, 0);
    EXPECT_EQ(online.other, std::vector<int>{0});
    EXPECT_TRUE(log.Contains("Unknown DateOutcome!"));
}

} // namespace PostDateAnalysisTests
} // namespace DateTest

namespace DateTest {
namespace PostDateAnalysisTests {

// A match reports the date's reputation through the post-date script; every other outcome through
// the reputation script, an unknown one with a change of nothing.
TEST_F(PostDateAnalysisTest, EachOutcomeReportsItsReputationThroughItsOwnScript) {
    struct Case {
        DateOutcome outcome;
        bool postDateScript;
    };
    const Case cases[] = {{DateOutcome::Success, true},           {DateOutcome::GreatSuccess, true},
                          {DateOutcome::SeeAgain, false},         {DateOutcome::Rejected, false},
                          {DateOutcome::Dumped, false},           {DateOutcome::CandidateWalkout, false},
                          {DateOutcome::Unknown, false}};
    // The cases share one state and rewrite the same date, so both lists must be emptied before
    // each run or an earlier report would be counted again.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        online.postDate.clear();
        online.other.clear();
        End(c.outcome);
        PostDateAnalysis analysis;
        ASSERT_TRUE(analysis.Begin(*state, &online));
        const auto& sent = c.postDateScript ? online.postDate : online.other;
        const auto& unused = c.postDateScript ? online.other : online.postDate;
        // Asserted rather than expected, because the next check indexes the list.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], analysis.Get().rewards.reputationChange);
        EXPECT_TRUE(unused.empty());
        if (c.outcome == DateOutcome::Unknown) {
            EXPECT_EQ(sent[0], 0);
        }
    }
}

} // namespace PostDateAnalysisTests
} // namespace DateTest
