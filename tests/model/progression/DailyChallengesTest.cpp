/*
 * Follows daily challenges from the server's record for a day to the claimed reward.
 * ApplyServerData joins the record's keys and overrides with the rows of the table; after that,
 * stat changes or reported events move each challenge from InProgress to Completed, and
 * ClaimChallenge takes it to Claimed. The fixture writes the three kinds of callbacks as text into
 * one list, so tests can compare their order as well as their content. Init has to connect the
 * challenges to the stats before records are applied.
 */
#include <gtest/gtest.h>

#include "ProgressionTestSupport.h"
#include "model/progression/DailyChallenges.h"
#include "model/progression/Stats.h"

using namespace QOVA::Model;
using Platform::DateTime;

namespace DailyChallengesTests {

std::int64_t UnixMs(const DateTime& t) { return t.ToUnixTimeSeconds() * 1000; }

class DailyChallengesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stat1 holds the target; no column names the stat, which goes with the key instead. The
        // last three rows each have one unreadable cell, in Stat1, Stat Based? and Reward.
        QOVATest::UseTable("daily_challenges", "Key,Stat1,Reward,Stat Based?,Param1,Param2\n"
                                               "#challenge001,5,20,,0,0\n"
                                               "#challenge007,1,30,True,0,0\n"
                                               "#challenge010,1,30,False,3,7\n"
                                               "#challenge011,2,10,false,0,0\n"
                                               "#challenge028,1,25,False,10,0\n"
                                               "#challenge013,two,20,True,0,0\n"
                                               "#challenge014,2,20,maybe,0,0\n"
                                               "#challenge015,3,x,False,0,0\n");
        challenges.Init(stats);
        subs.push_back(challenges.OnChallengeCompleted.Subscribe(
            [this](const std::string& key) { events.push_back("completed " + key); }));
        subs.push_back(
            challenges.OnChallengeProgressChanged.Subscribe([this](const std::string& key, int progress, int target) {
                events.push_back("progress " + key + " " + std::to_string(progress) + "/" + std::to_string(target));
            }));
        subs.push_back(challenges.OnChallengeClaimed.Subscribe([this](const std::string& key, int reward) {
            events.push_back("claimed " + key + " " + std::to_string(reward));
        }));
    }

    // Builds a record without overrides: nullopt for a key means that its row's values apply
    // unchanged.
    DailyChallengesServerData Day(std::initializer_list<std::string> keys) {
        DailyChallengesServerData record;
        // A time within the day, not midnight, shows that the stored Date is cut down to the day.
        record.DateTs = UnixMs(today) + 5 * 3600 * 1000; // 05:00 that day
        for (auto& key : keys) record.Challenges.insert_or_assign(key, std::nullopt);
        return record;
    }

    QOVATest::ModelLogLines log;
    DateTime today{2026, 12, 26, 0, 0, 0, 0, Platform::DateTimeKind::Utc};
    // Declared before challenges, which is tied to it by Init, so that it is destroyed later.
    Stats stats;
    DailyChallenges challenges;
    std::vector<std::string> events;
    // Declared last and therefore destroyed first, while the events list its handlers write to
    // still exists.
    std::vector<Subscription> subs;
};

TEST_F(DailyChallengesTest, AStatChallengeCountsFromItsStartValueToItsTarget) {
    // Earlier dates must not count: 12 becomes the start value, and progress is the current stat
    // minus 12. Applying the record itself raises no event.
    stats.UpdateStat("datesCompleted", 12);
    challenges.ApplyServerData(Day({"#challenge001"}), stats);
    const DailyChallengeData* c = challenges.GetChallenge("#challenge001");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Stat1Id, "datesCompleted");
    EXPECT_EQ(c->Stat1StartValue, 12);
    EXPECT_EQ(c->Stat1Target, 5);
    EXPECT_EQ(c->PearlReward, 20);
    EXPECT_TRUE(c->IsStatBased) << "an empty Stat Based? cell counts as true";
    EXPECT_EQ(challenges.Date, today);
    EXPECT_TRUE(events.empty());

    // The fifth step reaches the target and raises only the completed event; there is no progress
    // 5/5 before it.
    for (int i = 0; i < 5; ++i) stats.UpdateStat("datesCompleted", 1);
    EXPECT_EQ(events, (std::vector<std::string>{"progress #challenge001 1/5", "progress #challenge001 2/5",
                                                "progress #challenge001 3/5", "progress #challenge001 4/5",
                                                "completed #challenge001"}));
    EXPECT_TRUE(challenges.IsCompleted("#challenge001"));
    EXPECT_FALSE(challenges.IsClaimed("#challenge001"));

    // Further changes only warn.
    stats.UpdateStat("datesCompleted", 1);
    EXPECT_EQ(log.CountWarnings("[DailyChallenges] Challenge '#challenge001' is not in InProgress state "
                                "(state=Completed)."),
              1);
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(DailyChallengesTest, ASecondClaimPaysNothingAndNamesTheState) {
    challenges.ApplyServerData(Day({"#challenge007"}), stats);
    // Claiming too early returns 0 and leaves the challenge in progress, so it can still be
    // completed and claimed below.
    EXPECT_EQ(challenges.ClaimChallenge("#challenge007"), 0);
    EXPECT_EQ(log.CountWarnings("challenge #challenge007 is not in Completed state (state=InProgress)."), 1);
    stats.UpdateStat("matchesMade", 1);
    // The return value is the reward for the caller to hand out; ClaimChallenge has no player to
    // pay. A second claim returns 0, which keeps a caller that adds the result from paying twice.
    EXPECT_EQ(challenges.ClaimChallenge("#challenge007"), 30);
    EXPECT_EQ(challenges.ClaimChallenge("#challenge007"), 0);
    EXPECT_EQ(log.CountWarnings("[DailyChallenges] ClaimChallenge: challenge #challenge007 is not in Completed state "
                                "(state=Claimed)."),
              1);
    EXPECT_EQ(challenges.ClaimChallenge("#challenge999"), 0);
    EXPECT_EQ(log.CountWarnings("[DailyChallenges] ClaimChallenge: key #challenge999 not found."), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "claimed #challenge007 30"), 1);
    EXPECT_TRUE(
        log.HasMessage("[DailyChallenges] Challenge #challenge007 claimed: 30 pearl(s) to be awarded by caller."));
}

TEST_F(DailyChallengesTest, AKeyWithoutARowIsSkippedWithOneWarning) {
    challenges.ApplyServerData(Day({"#challenge001", "#challenge404", "#challenge011"}), stats);
    // The unknown key lies between two good ones, so the count of 2 also shows that the loop goes
    // on after it.
    EXPECT_EQ(challenges.GetChallenges().size(), 2u);
    EXPECT_EQ(log.CountWarnings("[DailyChallenges] Challenge key '#challenge404' not found in spreadsheet."), 1);
}

TEST_F(DailyChallengesTest, ABadNumberSkipsOnlyThatChallenge) {
    // Four letters' gifts exist before the record arrives; the change further down would raise an
    // event if a rejected challenge were still listening.
    stats.UpdateStat("giftsReceivedInLetters", 4);
    challenges.ApplyServerData(Day({"#challenge013", "#challenge011", "#challenge014", "#challenge015"}), stats);
    EXPECT_EQ(challenges.GetChallenge("#challenge013"), nullptr);
    EXPECT_EQ(challenges.GetChallenge("#challenge014"), nullptr);
    EXPECT_EQ(challenges.GetChallenge("#challenge015"), nullptr);
    ASSERT_NE(challenges.GetChallenge("#challenge011"), nullptr);
    EXPECT_EQ(log.CountWarnings("Challenge '#challenge013' has 'two' in column 'Stat1'"), 1);
    EXPECT_EQ(log.CountWarnings("Challenge '#challenge014' has 'maybe' in column 'Stat Based?'"), 1);
    EXPECT_EQ(log.CountWarnings("Challenge '#challenge015' has 'x' in column 'Reward'"), 1);
    // The skipped stat challenge follows nothing.
    stats.UpdateStat("giftsReceivedInLetters", 1);
    EXPECT_TRUE(events.empty());

    // An override replaces the bad cell, so the day's record can still set it up.
    DailyChallengesServerData fixed = Day({});
    // The fields are target, reward, Param1 and Param2, in that order. The target of 2 stands in
    // for the unreadable 'two'.
    fixed.Challenges.insert_or_assign("#challenge013", DailyChallengeOverrides{2, 40, std::nullopt, std::nullopt});
    challenges.ApplyServerData(fixed, stats);
    ASSERT_NE(challenges.GetChallenge("#challenge013"), nullptr);
    EXPECT_EQ(challenges.GetChallenge("#challenge013")->Stat1Target, 2);
    EXPECT_EQ(challenges.GetChallenge("#challenge013")->PearlReward, 40);
}

TEST_F(DailyChallengesTest, OverridesReplaceTheRowsValues) {
    DailyChallengesServerData record = Day({});
    // Each field falls back on its own: the empty target keeps the row's 1, while reward and
    // parameters are replaced. The 0 for Param1 is a real value that replaces 3, not a sign for
    // "unset".
    record.Challenges.insert_or_assign("#challenge010", DailyChallengeOverrides{std::nullopt, 99, 0, 1});
    challenges.ApplyServerData(record, stats);
    auto* c = challenges.GetChallenge("#challenge010");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->PearlReward, 99);
    EXPECT_EQ(c->Stat1Target, 1);
    EXPECT_EQ(std::make_pair(c->Param1, c->Param2), std::make_pair(0, 1));
    EXPECT_FALSE(c->IsStatBased);
}

TEST_F(DailyChallengesTest, EventRules) {
    challenges.ApplyServerData(Day({"#challenge010", "#challenge028"}), stats);
    // The cases below hold references, so these copies must live as long as the array.
    DailyChallengeData stereotypes = *challenges.GetChallenge("#challenge010");
    DailyChallengeData arrival = *challenges.GetChallenge("#challenge028");
    using E = ChallengeEventType;
    struct Case {
        const DailyChallengeData& challenge;
        E type;
        int p1, p2;
        bool accepted;
    } cases[] = {
        {stereotypes, E::MatchStereotype, 3, 7, true},  {stereotypes, E::MatchStereotype, 7, 3, true},
        {stereotypes, E::MatchStereotype, 3, 3, false}, {stereotypes, E::ConversationHad, 3, 7, false},
        {arrival, E::ArrivedAtDate, 0, 0, true},        {arrival, E::ArrivedAtDate, 10, 0, true},
        {arrival, E::ArrivedAtDate, 11, 0, false},      {arrival, E::ArrivedAtDate, -1, 0, false},
        {arrival, E::MatchStereotype, 5, 0, false},
    };
    for (auto& c : cases)
        EXPECT_EQ(DailyChallenges::EvaluateEvent(c.challenge, c.type, c.p1, c.p2), c.accepted)
            << c.challenge.Key << " " << static_cast<int>(c.type) << " " << c.p1 << "," << c.p2;
}

TEST_F(DailyChallengesTest, EventsAdvanceEveryMatchingChallengeInProgress) {
    challenges.ApplyServerData(Day({"#challenge011", "#challenge028"}), stats);
    challenges.ReportEvent(ChallengeEventType::CaughtCoinAndCupid, 0, 0);
    // An arrival value of 4 lies within the limit of 10, and the target is 1, so this single event
    // completes #challenge028 without touching the progress of #challenge011.
    challenges.ReportEvent(ChallengeEventType::ArrivedAtDate, 4, 0);
    challenges.ReportEvent(ChallengeEventType::CaughtCoinAndCupid, 0, 0);
    challenges.ReportEvent(ChallengeEventType::CaughtCoinAndCupid, 0, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"progress #challenge011 1/2", "completed #challenge028",
                                                "completed #challenge011"}));
    // Three events were reported for a target of 2; the last one found the challenge completed and
    // was not counted.
    EXPECT_EQ(challenges.GetChallenge("#challenge011")->EventProgress, 2);
}

TEST_F(DailyChallengesTest, StoredChallengesOfYesterdayAreNotToday) {
    // Nothing has been applied yet, so no day counts as current.
    EXPECT_FALSE(challenges.HasCurrentDayData(today.AddHours(10)));
    challenges.ApplyServerData(Day({"#challenge001"}), stats);
    // The calendar day decides, not the time since the record: 23.9 hours after midnight is still
    // the same day, and one minute past the next midnight is not.
    EXPECT_TRUE(challenges.HasCurrentDayData(today.AddHours(23.9)));
    EXPECT_FALSE(challenges.HasCurrentDayData(today.AddDays(1).AddMinutes(1)));
    EXPECT_TRUE(log.HasMessage("[DailyChallenges] Data is for a different day (Stored=2026-12-26, Now=2026-12-27)"));
    challenges.ClearStaleData();
    EXPECT_EQ(challenges.Date, DateTime::MinValue());
    EXPECT_TRUE(challenges.GetChallenges().empty());
    // Cleared challenges must stop following their stats; ten more dates would otherwise complete
    // the old target of 5.
    stats.UpdateStat("datesCompleted", 10);
    EXPECT_TRUE(events.empty());
}

TEST_F(DailyChallengesTest, ANullRecordChangesNothing) {
    challenges.ApplyServerData(Day({"#challenge001"}), stats);
    challenges.ApplyServerData(nullptr, stats);
    // Comparing the whole list proves that this is the only error logged; the challenges applied
    // before stay in place.
    EXPECT_EQ(log.errors, std::vector<std::string>{"[DailyChallenges] ApplyServerData called with null data."});
    EXPECT_NE(challenges.GetChallenge("#challenge001"), nullptr);
}

TEST_F(DailyChallengesTest, AZeroTargetCompletesWhenApplied) {
    DailyChallengesServerData record = Day({});
    // With a target of 0 the start value already satisfies the challenge, so ApplyServerData
    // completes it without a stat change. That leaves nothing in progress to force, hence nullopt.
    record.Challenges.insert_or_assign("#challenge001",
                                       DailyChallengeOverrides{0, std::nullopt, std::nullopt, std::nullopt});
    challenges.ApplyServerData(record, stats);
    EXPECT_EQ(events, std::vector<std::string>{"completed #challenge001"});
    EXPECT_EQ(challenges.ForceCompleteNextChallenge(), std::nullopt);
}

} // namespace DailyChallengesTests
