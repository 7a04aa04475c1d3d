#include <gtest/gtest.h>

#include "ProgressionTestSupport.h"
#include "model/progression/ICurrencySpendFeedback.h"
#include "model/progression/Player.h"
#include "model/progression/PlayerPearlsController.h"
#include "support/LogCapture.h"

using namespace QOVA::Model;
using Platform::DateTime;

namespace PlayerTests {

// T(n) = 50 n (n - 1): 0, 100, 300, 600, ... 17100 (level 19), 19000 (level 20).
int T(int n) { return 50 * n * (n - 1); }

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string thresholds = "Level,Title,Gap,XP\n";
        for (int n = 1; n <= 20; ++n) thresholds += std::to_string(n) + ",t,0," + std::to_string(T(n)) + "\n";
        QOVATest::UseTable("level_thresholds", thresholds);
        // The third row lacks its second cell and the last names no known band; both are used by
        // the reputation band test.
        QOVATest::UseTable("reputation_thresholds",
                           "Threshold,Reputation\n20,Poor\n40,average\n60\n60,Good\n80,Greatest\n");
        levelUps = player.OnLevelUp.Subscribe([this](int level) { levels.push_back(level); });
    }
    QOVATest::LogCapture engineLog;
    QOVATest::ModelLogLines log;
    Player player;
    std::vector<int> levels;
    Subscription levelUps;
};

TEST_F(PlayerTest, ExperienceForThreeLevelsRaisesThreeLevelUpsAndKeepsTheRest) {
    // T(4) is 600, so 650 points pass the starts of levels 2, 3 and 4 in one call, and each raises
    // its own event. The 50 left over are 0.125 of the 400 points between levels 4 and 5, with 350
    // still to go.
    player.AddXP(T(4) + 50);
    EXPECT_EQ(levels, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(player.Level, 4);
    EXPECT_FLOAT_EQ(player.NormalizedProgressToNextLevel, 50.0f / (T(5) - T(4)));
    EXPECT_EQ(player.GetCurrentXP(), T(4) + 50);
    EXPECT_EQ(player.GetRequiredXPForNextLevel(player.GetCurrentXP()), T(5) - T(4) - 50);
    // Zero and negative amounts are ignored, so experience cannot be taken away through AddXP.
    player.AddXP(0);
    player.AddXP(-10);
    EXPECT_EQ(player.GetCurrentXP(), T(4) + 50);
}

TEST_F(PlayerTest, LevelTwentyTakesNoMoreExperience) {
    // Setting Level directly raises no event, so only the step to 20 is recorded.
    player.Level = 19;
    // The step costs 1900. The 500 on top are dropped at level 20 and do not show up as progress.
    player.AddXP(T(20) - T(19) + 500);
    EXPECT_EQ(levels, std::vector<int>{20});
    EXPECT_EQ(player.NormalizedProgressToNextLevel, 0.0f);
    player.AddXP(1000);
    player.LevelUp();
    EXPECT_EQ(player.Level, 20);
    EXPECT_EQ(levels.size(), 1u);
}

TEST_F(PlayerTest, LevelsAfterAPrestigeCostTheLastStep) {
    player.Level = 20;
    // The same stat is written to two buckets: Prestige clears the currentPrestige one and leaves
    // the lifetime count.
    player.Stats.UpdateStat("datesCompleted", 3, "currentPrestige");
    player.Stats.UpdateStat("datesCompleted", 3);
    player.Prestige();
    EXPECT_EQ(player.Level, 1);
    EXPECT_EQ(player.GameCompletedCount, 1);
    // GetLevel adds 20 for each completed game, 20 + 1 = 21, while the display level starts over
    // at 1.
    EXPECT_EQ(player.GetLevel(), 21);
    EXPECT_EQ(player.GetDisplayLevel(), 1);
    EXPECT_EQ(player.GetCurrentXP(), T(19));
    EXPECT_EQ(player.Stats.GetIntStatValue("datesCompleted", "currentPrestige"), 0);
    EXPECT_EQ(player.Stats.GetIntStatValue("datesCompleted"), 3);

    int step = T(20) - T(19);
    // Every level now costs the last table step of 1900, not the 100 of a first level 2. So 4750
    // points give two levels and leave 950, half a step.
    player.AddXP(step * 2 + step / 2);
    EXPECT_EQ(levels, (std::vector<int>{2, 3}));
    EXPECT_FLOAT_EQ(player.NormalizedProgressToNextLevel, 0.5f);
    player.LevelUp();
    EXPECT_EQ(player.Level, 4);
    EXPECT_EQ(player.GetLevel(), 24);
}

TEST_F(PlayerTest, ReputationIsClampedWhileItsStatKeepsTheWholeGain) {
    player.SetReputationPoints(95);
    // 95 + 15 stops at 100, but the stat takes the full 15. The later loss of 40 stops at 0 and is
    // not deducted from the stat.
    player.AddReputationPoints(15);
    EXPECT_EQ(player.ReputationPoints(), 100);
    EXPECT_EQ(player.Stats.GetIntStatValue("reputationPointsEarned"), 15);
    player.SetReputationPoints(30);
    player.AddReputationPoints(-40);
    EXPECT_EQ(player.ReputationPoints(), 0);
    EXPECT_EQ(player.Stats.GetIntStatValue("reputationPointsEarned"), 15);
    player.SetReputationPoints(250);
    EXPECT_EQ(player.ReputationPoints(), 100);
    EXPECT_FLOAT_EQ(player.NormalizedReputation(), 1.0f);
}

TEST_F(PlayerTest, ReputationBandsFromTheTable) {
    struct {
        int points;
        Reputation band;
    } cases[] = {{0, Reputation::Poor},      {19, Reputation::Poor},     {20, Reputation::Average},
                 {39, Reputation::Average},  {40, Reputation::Good},     {79, Reputation::Poor},
                 {80, Reputation::Fabulous}, {100, Reputation::Fabulous}};
    // Each threshold is the exclusive upper end of its band: 19 is Poor, 20 already Average. With
    // the short row skipped, 40 falls under the 60 of Good. 79 lands on the name that cannot be
    // parsed and gets Poor, and from 80 on no row applies, which gives Fabulous.
    for (auto& c : cases) EXPECT_EQ(Player::GetReputationFromPoints(c.points), c.band) << c.points;
    EXPECT_TRUE(engineLog.Contains("Invalid row 3 in reputation_thresholds table."));
    EXPECT_TRUE(engineLog.Contains("Failed to parse reputation value 'Greatest' to enum."));
    EXPECT_EQ(Player::GetReputationString(90), "#title05") << "the key itself without a loaded text";
}

TEST_F(PlayerTest, CurrenciesNeverGoBelowZero) {
    std::vector<int> coinEvents, pearlEvents;
    auto c = player.OnCoinsChanged.Subscribe([&](int v) { coinEvents.push_back(v); });
    auto p = player.OnPearlsChanged.Subscribe([&](int v) { pearlEvents.push_back(v); });
    player.SetCoins(-5);
    EXPECT_TRUE(coinEvents.empty()) << "already 0";
    player.AddCoins(10);
    // A negative value is raised to 0 and reported as 0. The same call above raised nothing,
    // because the amount did not change.
    player.SetCoins(-5);
    EXPECT_EQ(coinEvents, (std::vector<int>{10, 0}));
    player.AddCoins(-3);
    EXPECT_TRUE(engineLog.Contains("AddCoins was called with a negative amount."));
    EXPECT_EQ(player.Coins(), 0);

    player.AddPearls(7);
    EXPECT_FALSE(player.TrySpendPearls(8));
    EXPECT_TRUE(engineLog.Contains("Player tried to spend 8 pearl(s), but only has 7."));
    // A negative price is refused; spending it would add pearls.
    EXPECT_FALSE(player.TrySpendPearls(-1));
    EXPECT_TRUE(player.TrySpendPearls(7));
    EXPECT_TRUE(engineLog.Contains("Player spent 7 pearl(s). They had 7, now have 0."));
    EXPECT_EQ(player.Pearls(), 0);
    player.AddPearls(-1);
    EXPECT_EQ(pearlEvents, (std::vector<int>{7, 0}));
    EXPECT_FALSE(player.TrySpendCoins(1));
}

TEST_F(PlayerTest, DailyStreakAcrossMidnight) {
    DateTime day1{2026, 3, 1, 23, 0, 0, 0, Platform::DateTimeKind::Utc};
    EXPECT_FALSE(player.CheckDailyReward(day1));
    EXPECT_EQ(player.ConsecutiveDaysPlayed, 1);
    // Calendar days are compared, so two hours are enough for a new day. The check 20 hours after
    // the first falls on that same second day and changes nothing.
    EXPECT_TRUE(player.CheckDailyReward(day1.AddHours(2))) << "01:00 the next day is a new day";
    EXPECT_EQ(player.ConsecutiveDaysPlayed, 2);
    EXPECT_FALSE(player.CheckDailyReward(day1.AddHours(20)));
    EXPECT_EQ(player.ConsecutiveDaysPlayed, 2);
    // A whole day was missed, so the streak starts again at 1 and there is no reward.
    EXPECT_FALSE(player.CheckDailyReward(DateTime(2026, 3, 4, 9, 0, 0, 0, Platform::DateTimeKind::Utc)));
    EXPECT_EQ(player.ConsecutiveDaysPlayed, 1);
}

TEST_F(PlayerTest, NamesGiftsAndOnlineValues) {
    EXPECT_EQ(player.GetDisplayName(), "Player1");
    player.LastName = "Smith";
    EXPECT_EQ(player.GetDisplayName(), "Player1 Smith");
    player.FirstName = "";
    EXPECT_EQ(player.GetDisplayName(), "Smith");
    EXPECT_EQ(player.Gender(), Gender::Female);

    player.AddGift("#rose");
    player.AddGift("#rose");
    player.AddGift("#wine");
    player.RemoveGift("#wine");
    player.RemoveGift("#cake");
    EXPECT_EQ(player.GetGiftCount("#rose"), 2);
    // The entry disappears with its last gift and does not stay with a count of 0. Removing a gift
    // that was never owned has no effect.
    EXPECT_FALSE(player.OwnedGifts.contains("#wine"));

    // Two completed games at level 7 give 2 * 20 + 7 = 47, and 140 reputation points are cut to
    // 100. Values set this way raise no level-up events.
    player.SetOnlinePlayerValues(2, 7, 140, 0.25f);
    EXPECT_EQ(player.GetLevel(), 47);
    EXPECT_EQ(player.ReputationPoints(), 100);
    EXPECT_TRUE(levels.empty());
}

// Counts messages and sounds. Once shown, the message stays up until a test clears the flag, as if
// the player had closed it.
class RecordingFeedback : public ICurrencySpendFeedback {
public:
    bool showing = false;
    int messages = 0, sounds = 0;
    bool IsInsufficientFundsMessageShowing() const override { return showing; }
    void ShowInsufficientFundsMessage() override {
        if (showing) return;
        showing = true;
        ++messages;
    }
    void PlaySpendSound() override { ++sounds; }
};

class PearlsControllerTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        PlayerPearlsController::SetFeedback(&feedback);
    }
    // The controller keeps the feedback in static state, so it must let go of the pointer before
    // the fixture and its feedback member are destroyed.
    void TearDown() override { PlayerPearlsController::SetFeedback(nullptr); }
    RecordingFeedback feedback;
};

TEST_F(PearlsControllerTest, ExactlyEnoughSpendsPlaysTheSoundAndRunsTheSuccessAction) {
    // The overload without a player argument spends from the current player, which this scope
    // sets.
    QOVATest::CurrentPlayerScope current(player);
    player.AddPearls(50);
    // Starts at -1, so that the 0 below proves both that the action ran and that the pearls were
    // gone by then.
    int pearlsSeenBySuccess = -1;
    EXPECT_TRUE(PlayerPearlsController::TrySpend(50, [&] { pearlsSeenBySuccess = player.Pearls(); }));
    EXPECT_EQ(pearlsSeenBySuccess, 0);
    EXPECT_EQ(feedback.sounds, 1);
    EXPECT_EQ(feedback.messages, 0);
}

TEST_F(PearlsControllerTest, ShortOfPearlsShowsTheMessageOnceAndRefusesWhileItShows) {
    player.AddPearls(49);
    bool succeeded = false;
    EXPECT_FALSE(PlayerPearlsController::TrySpend(player, 50, [&] { succeeded = true; }));
    EXPECT_EQ(feedback.messages, 1);
    EXPECT_TRUE(engineLog.Contains("Player tried to spend 50 pearls but only had 49 pearls"));
    // The player could afford 10 of the 49 pearls; the open message alone causes the refusal.
    EXPECT_FALSE(PlayerPearlsController::TrySpend(player, 10, [&] { succeeded = true; }));
    EXPECT_TRUE(engineLog.Contains("Tried to spend pearls while 'Insufficient Funds' message is active. Ignoring."));
    EXPECT_EQ(player.Pearls(), 49);
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(feedback.messages, 1);

    feedback.showing = false; // the player closed the message
    EXPECT_TRUE(PlayerPearlsController::TrySpend(player, 10));
    int notEnough = 0;
    // 39 pearls are left, too few for 100. The supplied action runs in place of the message,
    // although no message is open that could have held it back.
    EXPECT_FALSE(PlayerPearlsController::TrySpend(player, 100, {}, [&] { ++notEnough; }));
    EXPECT_EQ(notEnough, 1);
    EXPECT_EQ(feedback.messages, 1) << "a not-enough action replaces the message";
}

TEST_F(PearlsControllerTest, WithoutACurrentPlayerNothingIsSpent) {
    // The fixture's player has not been made current. Even a price of 0 fails then, so the refusal
    // is not about the amount.
    EXPECT_FALSE(PlayerPearlsController::TrySpend(0));
    EXPECT_EQ(feedback.sounds, 0);
}

} // namespace PlayerTests
