/*
 * Runs the XP levelling checks against shipped and made-up threshold tables and judges them by
 * their log lines and by a count of additions that rose more than one level. Each test registers a
 * level_thresholds table first, since the runs take their levels and amounts from it. The made-up
 * tables keep the levels evenly spaced, so the expected levels can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "platform/TextAssets.h"
#include "support/LogCapture.h"
#include "support/TableGuard.h"
#include "tools/dev/XPTesting.h"

using QOVA::Tools::XPTesting;

namespace XPTestingTests {

// Twenty levels 100 XP apart; the three amount columns as given (the same for every level).
std::string Thresholds(const std::string& minOne, const std::string& maxOne, const std::string& maxThree) {
    // Columns are counted from zero, so the three amounts sit in columns 5, 6 and 7, the numbers
    // the tests pass to LevelUpPlayerUsingXPFromColumn.
    std::string csv = "Level,Title,XP To Next,XP,Dates,Min XP 1 Date,Max XP 1 Date,Max XP 3 Dates\n";
    // The XP column starts at 0 for level 1, then 100 for level 2 and 200 for level 3, up to 1900
    // for level 20.
    for (int level = 1; level <= 20; ++level)
        csv += fmt::format("{0},#levelTitle{0:02},100,{1},1,{2},{3},{4}\n", level, (level - 1) * 100, minOne, maxOne,
                           maxThree);
    return csv;
}

class XPTestingTest : public ::testing::Test {
protected:
    XPTesting testing;
    QOVATest::TableGuard tables;
    QOVATest::LogCapture log;
};

TEST_F(XPTestingTest, TheShippedThresholdsNeverJumpTwoLevels) {
    auto csv = Platform::TextAssets::ReadNow("level_thresholds");
    ASSERT_TRUE(csv);
    tables.RegisterCsv("level_thresholds", *csv);
    testing.RunAll();
    EXPECT_TRUE(log.Contains("------ START XP TESTING ------"));
    EXPECT_EQ(testing.DoubleLevelUps(), 0);
    EXPECT_EQ(log.Count("Increased level from"), 0);
    // Each of the four tests levels its own player to the top.
    EXPECT_EQ(log.Count("Player levelled up to level 20"), 4);
    EXPECT_TRUE(log.Contains("Running test using values from level_threshold sheet, column 7, for test Test 3 - max xp 3 dates."));
}

TEST_F(XPTestingTest, AnAdditionOverTwoThresholdsIsReportedWithBothLevels) {
    tables.RegisterCsv("level_thresholds", Thresholds("50", "250", "100"));
    // Column 6 holds 250 here. From 0 XP the first addition passes both 100 and 200 and stays
    // below 300, which is the rise from 1 to 3 expected in the log.
    testing.LevelUpPlayerUsingXPFromColumn(6, "too much");
    EXPECT_GT(testing.DoubleLevelUps(), 0);
    EXPECT_TRUE(log.Contains("<color=red>Increased level from 1 to 3.</color>"));
    // Exactly one threshold a time rises one level a time.
    const int before = testing.DoubleLevelUps();
    // The counter carries over between runs of the same object, so it is compared with its earlier
    // value, while the log is emptied to count this run alone. Going from level 1 to 20 takes 19
    // additions of 100.
    log.Clear();
    testing.LevelUpPlayerToLevel20(100);
    EXPECT_EQ(testing.DoubleLevelUps(), before);
    EXPECT_EQ(log.Count("Player levelled up to level"), 19);
    EXPECT_TRUE(log.Contains("Count 19 - Adding 100 XP to player."));
    // One point short of each threshold, then a whole level's worth: one level each time.
    tables.RegisterCsv("level_thresholds", Thresholds("50", "100", "100"));
    log.Clear();
    testing.LevelUpNearNextThresholdTest();
    EXPECT_EQ(testing.DoubleLevelUps(), before);
    EXPECT_TRUE(log.Contains("Player levelled up to level 20"));
    // 99 is one short of level 2 at 100. Adding 100 then gives 199, which is level 2 and again one
    // short of the next threshold.
    EXPECT_TRUE(log.Contains("Count 1 - Adding 99 XP to player to move near threshold."));
}

TEST_F(XPTestingTest, ABadCellOrANonPositiveAmountEndsOnlyThatTest) {
    tables.RegisterCsv("level_thresholds", Thresholds("lots", "0", "-5"));
    testing.LevelUpPlayerUsingXPFromColumn(5, "words");
    EXPECT_TRUE(log.Contains("Trying to parse string as int failed."));
    testing.LevelUpPlayerUsingXPFromColumn(6, "zero");
    testing.LevelUpPlayerUsingXPFromColumn(7, "negative");
    EXPECT_TRUE(log.Contains("zero stopped: level 1 gives 0 XP."));
    EXPECT_TRUE(log.Contains("negative stopped: level 1 gives -5 XP."));
    testing.LevelUpNearNextThresholdTest();
    EXPECT_TRUE(log.Contains("Test X stopped: level 1 gives 0 XP."));
    testing.LevelUpPlayerToLevel20(0);
    // An amount of zero or less could never reach the top level, so such a run has to stop by
    // itself. The log was not cleared in between, so this covers all five runs above.
    EXPECT_EQ(log.Count("Player levelled up"), 0);
}

} // namespace XPTestingTests
