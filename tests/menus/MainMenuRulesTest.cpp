/*
 * Checks the menu's decision rules as plain functions, with no scene, input or frames: which step
 * comes first, which tutorial is due, and how rewards, badges, letters and reset slots are worked
 * out. Inputs are either literal tables or a fresh game state that a test advances step by step,
 * so every expected value can be followed by hand.
 */
#include <gtest/gtest.h>

#include <set>

#include "menus/main_menu/MainMenuRules.h"
#include "model/letters/LetterInformationBase.h"
#include "model/progression/StatStrings.h"
#include "model/state/GameState.h"

using namespace QOVA;
using MainMenuRules::MenuTutorial;
using MainMenuRules::StartUpStep;

namespace MainMenuRulesTests {

TEST(MainMenuRulesTest, TheStartUpDecisionTakesTheFirstCaseThatHolds) {
    struct Case {
        bool created, introShown, defeated, leveled, daily;
        StartUpStep expected;
    };
    // The rows go from the first case to the last, and in the upper rows the later flags are also
    // true to show that they lose. The fourth row has a created player with the intro not shown:
    // once a character exists, that flag no longer matters.
    const Case cases[] = {
        {false, false, true, true, true, StartUpStep::Intro},
        {false, true, true, true, true, StartUpStep::PlayerCreation},
        {true, true, true, true, true, StartUpStep::EndOfGame},
        {true, false, false, true, true, StartUpStep::LevelUp},
        {true, false, false, false, true, StartUpStep::DailyReward},
        {true, false, false, false, false, StartUpStep::Menu},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainMenuRules::NextStep(c.created, c.introShown, c.defeated, c.leveled, c.daily), c.expected)
            << c.created << c.introShown << c.defeated << c.leveled << c.daily;
}

TEST(MainMenuRulesTest, TheDailyRewardGivesTenCoinsPerDayBeyondTheFirstUpToFifty) {
    // The reward follows (days - 1) * 10, held between 0 and 50. Day 0 gives 0 and not -10, day 3
    // gives 20, day 6 reaches 50, and day 7 stays there instead of giving 60.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 10}, {3, 20}, {5, 40}, {6, 50}, {7, 50}, {40, 50}};
    for (auto [days, coins] : cases) EXPECT_EQ(MainMenuRules::DailyRewardCoins(days), coins) << days;
}

class MenuTutorialTest : public ::testing::Test {
protected:
    Model::GameState state;
    // The amounts are added to the running totals, not set, so calling Stats(1, 0) twice means two
    // dates.
    void Stats(int dates, int matches) {
        state.Player.Stats.UpdateStat(Model::StatStrings::datesCompleted, dates);
        state.Player.Stats.UpdateStat(Model::StatStrings::matchesMade, matches);
    }
    void Seen(std::initializer_list<const char*> keys) {
        for (const char* key : keys) state.Tutorial.SetMessageSeen(key);
    }
};

TEST_F(MenuTutorialTest, TheWelcomeComesFirstAndTheFirstDatesLineOnlyAfterExactlyOneDate) {
    EXPECT_EQ(MainMenuRules::ChooseTutorial(state), MenuTutorial::Welcome);
    Seen({MainMenuRules::WelcomeTutorial});
    EXPECT_EQ(MainMenuRules::ChooseTutorial(state), MenuTutorial::None);
    Stats(1, 0);
    EXPECT_EQ(MainMenuRules::ChooseTutorial(state), MenuTutorial::FirstDate);
    // The first date's line was never marked as seen, so it disappears only because the count is
    // now two.
    Stats(1, 0); // two dates
    EXPECT_EQ(MainMenuRules::ChooseTutorial(state), MenuTutorial::None);
}

TEST_F(MenuTutorialTest, MatchesUnlockOnlineAtThreeAndThePinsFromFourOneAtATime) {
    Seen({MainMenuRules::WelcomeTutorial, MainMenuRules::FirstDateTutorial});
    // Matches go from 2 to 3 to 4 in this test while the dates stay at 3, so only the matches can
    // change the answer.
    Stats(3, 2);
    EXPECT_EQ(MainMenuRules::ChooseTutorial(state), MenuTutorial::None);
    Stats(0, 1);
    EXPECT_EQ(MainMenuRules::ChooseTutorial(state), MenuTutorial::OnlineUnlock);
    Stats(0, 1); // four matches, online's line still unseen: still the online unlock
    EXPECT_EQ(MainMenuRules::ChooseTutorial(state), MenuTutorial::OnlineUnlock);
    Seen({MainMenuRules::OnlineUnlockTutorial});
    EXPECT_EQ(MainMenuRules::ChooseTutorial(state), MenuTutorial::BelvyPins);
    // The pins' line ends with the unlocked flag; no message is marked as seen for it here.
    state.Progression.BelvyPinsUnlocked = true;
    EXPECT_EQ(MainMenuRules::ChooseTutorial(state), MenuTutorial::None);
}

TEST_F(MenuTutorialTest, AfterAFirstDateAlreadyTalkedAboutOnlyACompletedGameHasALine) {
    Seen({MainMenuRules::WelcomeTutorial, MainMenuRules::FirstDateTutorial});
    Stats(1, 2);
    EXPECT_EQ(MainMenuRules::ChooseTutorial(state), MenuTutorial::None);
    // Nothing else changes between the two checks, so the completed game alone brings up the line.
    state.Player.GameCompletedCount = 1;
    EXPECT_EQ(MainMenuRules::ChooseTutorial(state), MenuTutorial::GameCompleted);
    Seen({MainMenuRules::GameCompletedTutorial});
    EXPECT_EQ(MainMenuRules::ChooseTutorial(state), MenuTutorial::None);
}

TEST(MainMenuRulesTest, TheFriendRequestBadgeCountsToNineThenShowsNinePlus) {
    EXPECT_EQ(MainMenuRules::FriendRequestsLabel(0), "");
    EXPECT_EQ(MainMenuRules::FriendRequestsLabel(1), "1");
    EXPECT_EQ(MainMenuRules::FriendRequestsLabel(9), "9");
    EXPECT_EQ(MainMenuRules::FriendRequestsLabel(10), "9+");
    EXPECT_EQ(MainMenuRules::FriendRequestsLabel(12), "9+");
}

TEST(MainMenuRulesTest, OnlyAnUnreadLetterWhoseTimeHasComeRaisesTheFlag) {
    const auto now = Platform::DateTime::FromTimePoint(std::chrono::system_clock::now());
    // Builds a letter sent the given number of hours after now; -1 is an hour ago, 3 is three
    // hours ahead. All letters and the rule itself use the same now.
    auto letter = [&](bool read, int hoursFromNow) {
        auto l = std::make_shared<Model::LetterInformationBase>();
        l->Read = read;
        l->LetterSendDateTime = now.AddHours(hoursFromNow);
        return l;
    };
    EXPECT_FALSE(MainMenuRules::HasNewLetters({}, now));
    // The first letter is due but read and the second unread but not due: both conditions must
    // hold for one and the same letter.
    EXPECT_FALSE(MainMenuRules::HasNewLetters({letter(true, -2), letter(false, 3)}, now));
    EXPECT_TRUE(MainMenuRules::HasNewLetters({letter(true, -2), letter(false, -1)}, now));
    // An empty entry in the list is passed over without raising the flag.
    EXPECT_FALSE(MainMenuRules::HasNewLetters({nullptr}, now));
}

// SlotUsed is a plain function and cannot capture the test's set, so it reaches it through this
// pointer; null means that no slot is in use.
std::set<std::string>* g_usedSlots = nullptr;
bool SlotUsed(const std::string& slot) { return g_usedSlots && g_usedSlots->count(slot); }

TEST(MainMenuRulesTest, TheResetSlotIsAnUnsignedNumberAndStepsPastASlotInUse) {
    std::set<std::string> used;
    g_usedSlots = &used;
    const std::string first = MainMenuRules::ResetSlotName("AnnaSmith", SlotUsed);
    ASSERT_EQ(first.rfind("save_", 0), 0u);
    EXPECT_EQ(first.find('-'), std::string::npos);
    EXPECT_EQ(MainMenuRules::ResetSlotName("AnnaSmith", SlotUsed), first) << "the same name makes the same slot";
    // With the first name taken, the same player name must lead to a different slot, so a reset
    // does not overwrite an existing save.
    used.insert(first);
    const std::string second = MainMenuRules::ResetSlotName("AnnaSmith", SlotUsed);
    EXPECT_NE(second, first);
    EXPECT_EQ(second.find('-'), std::string::npos);
    // The set is local to this test, so the pointer is cleared before the set goes away.
    g_usedSlots = nullptr;
}

} // namespace MainMenuRulesTests
