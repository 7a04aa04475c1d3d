/*
 * Tests the path from a changed stat to an unlocked achievement. Stats keeps values in named
 * groups and raises one event for the master group and another for the rest; Achievements listens
 * to the master event, compares the stat with the Target in its table, and raises progress or
 * unlock events. The tracker feeds the same stats through the current player. Tests subscribe to
 * these events and compare what was recorded, so both the order and the number of events count.
 */
#include <cmath>
#include <gtest/gtest.h>

#include <tuple>

#include "ProgressionTestSupport.h"
#include "model/progression/Achievements.h"
#include "model/progression/MinigameStatTracker.h"
#include "model/progression/Stats.h"
#include "support/LogCapture.h"

using namespace QOVA::Model;

namespace StatsAndAchievementsTests {

class StatsTest : public ::testing::Test {
protected:
    QOVATest::ModelLogLines log;
};

// An empty group name means "master". The change to "currentPrestige" raises just the other event
// and leaves the master value at 1.
TEST_F(StatsTest, MasterAndOtherGroupsRaiseTheirOwnEvent) {
    Stats stats;
    int master = 0, other = 0;
    std::string otherGroupName;
    // The returned subscription must be kept in a variable, since the listener is dropped when it
    // goes out of scope.
    auto s1 = stats.OnMasterGroupStatChanged.Subscribe([&](StatGroup&, const std::string& id) {
        EXPECT_EQ(id, "datesCompleted");
        ++master;
    });
    auto s2 = stats.OnGroupStatChanged.Subscribe([&](const std::string& name, StatGroup&, const std::string&) {
        otherGroupName = name;
        ++other;
    });
    stats.UpdateStat("datesCompleted", 1, "");
    EXPECT_EQ(stats.GetIntStatValue("datesCompleted"), 1);
    EXPECT_EQ(stats.GetIntStatValue("datesCompleted", "master"), 1);
    EXPECT_EQ(std::make_tuple(master, other), std::make_tuple(1, 0));

    stats.UpdateStat("datesCompleted", 1, "currentPrestige");
    EXPECT_EQ(std::make_tuple(master, other), std::make_tuple(1, 1));
    EXPECT_EQ(otherGroupName, "currentPrestige");
    EXPECT_EQ(stats.GetIntStatValue("datesCompleted"), 1);
}

// Reading an unknown group gives 0 and leaves the dictionary alone, so queries do not add groups
// to a save. Clearing one does create it, empty.
TEST_F(StatsTest, MissingGroupsReadAsZeroWithoutBeingCreatedButClearingCreatesThem) {
    Stats stats;
    EXPECT_EQ(stats.GetIntStatValue("x", "nowhere"), 0);
    EXPECT_EQ(stats.GetFloatStatValue("x", "nowhere"), 0.0f);
    EXPECT_FALSE(stats.statGroupDict.contains("nowhere"));
    stats.ClearStatGroup("nowhere");
    ASSERT_TRUE(stats.statGroupDict.contains("nowhere"));
    EXPECT_TRUE(stats.statGroupDict.at("nowhere").statDict.empty());
}

// "coins" starts as an int, so adding 2.5f is refused with a log line and 3 stays. "time" starts
// as a float, so adding an int is refused, and reading it as an int gives 0, not 1.
TEST_F(StatsTest, AStatKeepsTheKindOfItsFirstValue) {
    QOVATest::LogCapture engineLog;
    Stats stats;
    int events = 0;
    auto sub = stats.OnMasterGroupStatChanged.Subscribe([&](StatGroup&, const std::string&) { ++events; });
    stats.UpdateStat("coins", 3);
    stats.UpdateStat("coins", 2.5f);
    EXPECT_EQ(stats.GetIntStatValue("coins"), 3);
    EXPECT_TRUE(engineLog.Contains("Trying to update float stat with incorrect value. Type is System.Int32"));
    EXPECT_EQ(events, 2) << "the event is raised even when the value was refused";

    stats.UpdateStat("time", 1.5f);
    stats.UpdateStat("time", 1);
    EXPECT_FLOAT_EQ(stats.GetFloatStatValue("time"), 1.5f);
    EXPECT_TRUE(engineLog.Contains("Trying to update int stat with incorrect value. Type is System.Single"));
    EXPECT_EQ(stats.GetIntStatValue("time"), 0);
    EXPECT_TRUE(engineLog.Contains("Trying to get int stat of the wrong type. Type is System.Single"));
}

// The key is lowercased and stripped of blanks, so "Red Lace" and "red lace" both become
// "redlace". A flag named Knickers_redlace in the "minigameTracking" group remembers it, and the
// unique count rises only when that flag is not yet set.
TEST_F(StatsTest, TrackUniqueFlagCountsADiscoveryOnceWhateverItsCaseAndBlanks) {
    Player player;
    // The tracker's functions are static and find the player through this scope. It is declared
    // after the player, so it is cleared before the player is destroyed.
    QOVATest::CurrentPlayerScope current(player);
    MinigameStatTracker::TrackUniqueFlag("Red Lace", MinigameStatType::Knickers, "uniqueKnickersFound");
    MinigameStatTracker::TrackUniqueFlag("Red Lace", MinigameStatType::Knickers, "uniqueKnickersFound");
    MinigameStatTracker::TrackUniqueFlag("red lace", MinigameStatType::Knickers, "uniqueKnickersFound");
    EXPECT_EQ(player.Stats.GetIntStatValue("uniqueKnickersFound"), 1);
    EXPECT_EQ(player.Stats.GetIntStatValue("Knickers_redlace", "minigameTracking"), 1);
    EXPECT_TRUE(log.HasMessage("[Tracker] New Knickers found: redlace"));
    EXPECT_TRUE(log.HasMessage("[Tracker] Checking if Knickers_redlace is already set: 1"));

    // The same key of another kind is another discovery.
    MinigameStatTracker::TrackUniqueFlag("Red Lace", MinigameStatType::Gifts, "giftsGifted");
    EXPECT_EQ(player.Stats.GetIntStatValue("giftsGifted"), 1);
}

class AchievementsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rows vary on purpose: True, true and yes in Base Set, and an empty Target for
        // #achievement9.
        QOVATest::UseTable("achievements", "Key,Name,Target,Base Set\n"
                                           "#achievement1,#n1,0,True\n"
                                           "#achievement10,#n10,3,true\n"
                                           "#achievement9,#n9,,False\n"
                                           "#achievement2,#n2,2,yes\n"
                                           "#achievement27,#n27,5,False\n");
        // Runs after the table is registered. From here on, changes to these stats reach the
        // achievements.
        achievements.Init(stats);
        unlocked = achievements.OnAchievementUnlocked.Subscribe(
            [this](const std::string& key) { events.push_back("unlock " + key); });
        progress = achievements.OnAchievementProgressChanged.Subscribe(
            [this](const std::string& key, int value, int target) {
                events.push_back("progress " + key + " " + std::to_string(value) + "/" + std::to_string(target));
            });
    }
    QOVATest::ModelLogLines log;
    Stats stats;
    Achievements achievements;
    // Declared before the subscriptions that write to it, so they are dropped first on
    // destruction.
    std::vector<std::string> events;
    Subscription unlocked, progress;
};

// With a target of 3 the events are 1/3, 2/3 and then the unlock, which takes the place of a 3/3
// progress event. The fourth coin raises nothing more.
TEST_F(AchievementsTest, AStatReachingItsTargetUnlocksAfterProgressEvents) {
    stats.UpdateStat("coinsCaught", 1);
    stats.UpdateStat("coinsCaught", 1);
    stats.UpdateStat("coinsCaught", 1);
    stats.UpdateStat("coinsCaught", 1);
    EXPECT_EQ(events, (std::vector<std::string>{"progress #achievement10 1/3", "progress #achievement10 2/3",
                                                "unlock #achievement10"}));
    EXPECT_TRUE(achievements.IsUnlocked("#achievement10"));
}

// The running sums are 0.5, 1.5, 1.75 and 2.0, whose whole parts are 0, 1, 1 and 2. Reaching 2
// unlocks, and nothing is rounded up on the way.
TEST_F(AchievementsTest, AFloatStatCountsByItsWholePartWithoutATypeError) {
    QOVATest::LogCapture engineLog;
    for (float amount : {0.5f, 1.0f, 0.25f, 0.25f}) stats.UpdateStat("chemistryPointsCollected", amount);
    stats.UpdateStat("bestDateTime", 12.5f); // followed by no achievement
    EXPECT_EQ(events, (std::vector<std::string>{"progress #achievement2 0/2", "progress #achievement2 1/2",
                                                "progress #achievement2 1/2", "unlock #achievement2"}));
    events.clear();
    // Values without a whole part must be handled before any conversion to int, which would be
    // undefined. NAN counts as 0, and INFINITY reaches the target of 5.
    stats.UpdateStat("coinsCaught", NAN);
    stats.UpdateStat("worstFail", INFINITY);
    EXPECT_EQ(events, (std::vector<std::string>{"progress #achievement10 0/3", "unlock #achievement27"}));
    // The streamed text is evaluated only when the check fails, and then there is at least one
    // line for front() to return.
    EXPECT_EQ(engineLog.Lines().size(), 0u) << engineLog.Lines().front().text;
}

// Five coins would pass the target of 3, but they are in another group and so do not count.
TEST_F(AchievementsTest, OnlyMasterGroupChangesOfFollowedStatsAreSeen) {
    stats.UpdateStat("coinsCaught", 5, "currentPrestige");
    stats.UpdateStat("datesCompleted", 5);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(achievements.AmountUnlocked(), 0);
}

// SetUp has already called Init. A second subscription would report the same coin twice and give
// two events.
TEST_F(AchievementsTest, InitTwiceKeepsOneSubscription) {
    achievements.Init(stats);
    stats.UpdateStat("coinsCaught", 1);
    EXPECT_EQ(events.size(), 1u);
}

// The return value tells whether the call changed anything; the repeat gives false, with no second
// entry and no second event.
TEST_F(AchievementsTest, UnlockingTwiceAddsOnceAndRaisesOnce) {
    EXPECT_TRUE(achievements.UnlockAchievement("#achievement1"));
    EXPECT_FALSE(achievements.UnlockAchievement("#achievement1"));
    EXPECT_EQ(achievements.GetUnlockList(), std::vector<std::string>{"#achievement1"});
    EXPECT_EQ(events, std::vector<std::string>{"unlock #achievement1"});
}

// A missing target reads as -1, both for an empty cell and for a key without a row. It must be
// treated as no target, because a plain comparison would find 50 above -1 and unlock.
TEST_F(AchievementsTest, AStatAchievementWithoutATargetStaysLocked) {
    stats.UpdateStat("cherubsCaught", 50);
    EXPECT_FALSE(achievements.IsUnlocked("#achievement9"));
    EXPECT_EQ(Achievements::GetAchievementTarget("#achievement9"), -1);
    EXPECT_EQ(Achievements::GetAchievementTarget("#achievement99"), -1);
    EXPECT_EQ(log.CountWarnings("#achievement9 has no whole-number Target"), 1);
}

// Counts #achievement1 and #achievement10, as "True" and "true" both read as true. "yes" and
// "False" do not, and #achievement77 has no row, so five unlocks give 2.
TEST_F(AchievementsTest, BaseSetCountsOnlyRowsThatReadTrue) {
    for (auto key : {"#achievement1", "#achievement10", "#achievement9", "#achievement2", "#achievement77"})
        achievements.UnlockAchievement(key);
    EXPECT_EQ(achievements.GetBaseSetUnlockedCount(), 2);
}

// #achievement30 has no row in the fixture table, so the pairing of stats and achievements does
// not come from that sheet. An achievement without a stat gives an empty name.
TEST_F(AchievementsTest, StatLookupsAndRefusedProgressUpdates) {
    EXPECT_EQ(Achievements::GetStatIDForAchievement("#achievement1"), "");
    EXPECT_EQ(Achievements::GetStatIDForAchievement("#achievement27"), "worstFail");
    EXPECT_EQ(Achievements::GetAchievementKeyFromStatID("belvyPinsCollected"), "#achievement30");
    QOVATest::LogCapture engineLog;
    // Progress tied to a stat cannot be set by hand; the call logs an error and raises no event.
    // #achievement4 is accepted, with the target supplied by the caller.
    achievements.UpdateAchievementProgress("#achievement10", 1, 3);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(engineLog.Contains(
        "Cannot update achievement progress for #achievement10 as it's progress is updated by stat tracking."));
    achievements.UpdateAchievementProgress("#achievement4", 2, 5);
    EXPECT_EQ(events, std::vector<std::string>{"progress #achievement4 2/5"});
}

// The copy takes over the unlocked keys but not the link to the stats. The two recorded events,
// one unlock and one progress, both come from the original.
TEST_F(AchievementsTest, ACopyIsNotSubscribed) {
    achievements.UnlockAchievement("#achievement1");
    Achievements copy = achievements;
    EXPECT_TRUE(copy.IsUnlocked("#achievement1"));
    int copyEvents = 0;
    auto sub = copy.OnAchievementProgressChanged.Subscribe([&](const std::string&, int, int) { ++copyEvents; });
    stats.UpdateStat("coinsCaught", 1);
    EXPECT_EQ(copyEvents, 0);
    EXPECT_EQ(events.size(), 2u);
}

} // namespace StatsAndAchievementsTests
