/*
 * Drives unlocks and challenge notices through the achievement pop-up and checks what is shown,
 * paid and logged. The fixture registers a generated achievements table, starts the social
 * manager, builds the pop-up and then loads a slot without save data. Tests unlock through the
 * current player or the achievement manager, or hand the pop-up a challenge, and most then run
 * frames until the queue is empty. Coins enter the purse at the unlock itself, while the pop-up
 * only animates them, so the purse is compared with its value from before the unlock.
 */
#include <gtest/gtest.h>

#include "OverlayFixture.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "model/state/GameState.h"
#include "model/state/SaveData.h"
#include "shell/achievements/AchievementManager.h"
#include "shell/achievements/UIAchievementPopup.h"
#include "shell/social/SocialManager.h"

using namespace ShellTest;
using QOVA::UIAchievementPopup;
using QOVA::Model::GameState;

namespace AchievementReportingTests {

void RegisterAchievements(const std::string& csv) {
    auto table = std::make_shared<QOVA::SpreadsheetTable>(QOVA::SpreadsheetTable::FromCSV(csv));
    table->name = "achievements";
    QOVA::SpreadsheetDatabase::Instance().RegisterTable(table);
}

// 28 base achievements worth 10 coins each, a follow-up worth 500 outside the base set, and a
// base achievement that pays nothing.
std::string AchievementsCsv() {
    std::string csv = "Key,Name,Description,Locked Description,Sprite,Grade,Target,Coins,Base Set\n";
    // For i = 28 this adds "#a28,#a28Name,#a28Desc,,achievement_28,Bronze,0,10,True".
    for (int i = 1; i <= 28; ++i) {
        const std::string n = std::to_string(i);
        csv += "#a" + n + ",#a" + n + "Name,#a" + n + "Desc,,achievement_" + n + ",Bronze,0,10,True\n";
    }
    csv += "#achievement31,#achievement31Name,#achievement31Desc,,achievement_31,Gold,0,500,False\n";
    // This row makes the base set 29 strong. The follow-up test leaves it locked and still expects
    // #achievement31, so 28 unlocked base achievements are enough.
    csv += "#free,#freeName,#freeDesc,,achievement_free,Bronze,0,0,True\n";
    return csv;
}

class AchievementReportingTest : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        RegisterAchievements(AchievementsCsv());
        SetTexts({{"#a1Name", "First Match"},
                  {"#a1Desc", "Make your first match."},
                  {"#a28Name", "Matchmaker"},
                  {"#a28Desc", "Make 28 matches."},
                  {"#achievement31Name", "Cupid Supreme"},
                  {"#achievement31Desc", "Unlock every other achievement."},
                  {"#freeName", "Just Looking"},
                  {"#freeDesc", "Browse the black book."},
                  {"#achievementCoinsReward", "+@coins coins"},
                  {"#challengeComplete", "Challenge complete!"},
                  {"#dailyChallengeClaimReminder", "Claim your pearls!"}});
        QOVA::SocialManager::Initialise();
        popup = QOVA::ShellOverlays::BuildAchievementPopup(NewOverlay("AchievementPopup"));
        // Called by hand, since the pop-up is built straight onto an overlay here.
        popup->OnSceneLoaded();
        top->LoadSaveData(nullptr, "Slot");
    }
    // Looks the state up at each call, because a test may load another save midway and a kept
    // reference could then belong to the earlier state.
    QOVA::Model::Player& Player() { return GameState::Current()->Player; }
    // Lets the pop-up run its queue out.
    void RunUntilIdle() {
        // The limit keeps a stuck queue from hanging the run. A failed assertion leaves only this
        // helper, and the calling test carries on after it.
        ASSERT_TRUE(app.RunUntil([&] { return !popup->IsShowing(); }, 2000));
    }
    // Empty when nothing is showing, so it can be polled at any point while the queue runs out.
    std::string ShownName() const { return popup->Current() ? popup->Current()->name : std::string(); }

    UIAchievementPopup* popup = nullptr;
};

TEST_F(AchievementReportingTest, TheTwentyEighthBaseAchievementQueuesTheFollowUpAndCoinsArePaidOnUnlock) {
    // A save with 27 of the base set, unlocked before the game became current (no pop-ups).
    QOVA::Model::SaveData save;
    save.gameState = std::make_shared<GameState>();
    for (int i = 1; i <= 27; ++i) save.gameState->Player.Achievements.UnlockAchievement("#a" + std::to_string(i));
    top->LoadSaveData(&save, "Slot");
    ASSERT_FALSE(popup->IsShowing());
    // Read after the load, so whatever the loaded state already holds drops out of the comparisons
    // below.
    const int coinsBefore = Player().Coins();
    ASSERT_TRUE(Player().Achievements.UnlockAchievement("#a28"));

    EXPECT_TRUE(Player().Achievements.IsUnlocked("#achievement31"));
    // The notice on screen counts as queued: "Matchmaker" is showing and "Cupid Supreme" waits
    // behind it.
    ASSERT_EQ(popup->QueuedCount(), 2u);
    EXPECT_EQ(ShownName(), "Matchmaker");
    // Both rewards are in the purse before either pop-up reaches its coin step.
    EXPECT_EQ(Player().Coins(), coinsBefore + 10 + 500);

    ASSERT_TRUE(app.RunUntil([&] { return ShownName() == "Cupid Supreme"; }, 2000));
    RunUntilIdle();
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    // One flight for each achievement that pays, 10 coins and 500 coins, whatever the amount.
    EXPECT_EQ(popup->FlightsStarted(), 2);
    // The flights only showed the coins.
    EXPECT_EQ(Player().Coins(), coinsBefore + 510);
}

TEST_F(AchievementReportingTest, AnAchievementWithoutCoinsShowsItsPanelAndFliesNothing) {
    const int coinsBefore = Player().Coins();
    Player().Achievements.UnlockAchievement("#free");
    ASSERT_TRUE(popup->IsShowing());
    RunUntilIdle();
    EXPECT_EQ(popup->FlightsStarted(), 0);
    EXPECT_EQ(Player().Coins(), coinsBefore);
}

// The 5 handed over with the challenge never reaches the purse: the notice ends by reminding the
// player to claim, with no coin flight.
TEST_F(AchievementReportingTest, AChallengeChangesToTheClaimReminderAndPaysNothing) {
    const int coinsBefore = Player().Coins();
    popup->ShowChallenge("Make three matches today", 5);
    ASSERT_TRUE(popup->IsShowing());
    app.RunFrame();
    Engine::UI::Label* name = nullptr;
    Engine::UI::Label* text = nullptr;
    for (auto* label : popup->GetGameObject()->GetComponentsInChildren<Engine::UI::Label>(true)) {
        if (label->GetGameObject()->Name() == "Name") name = label;
        if (label->GetGameObject()->Name() == "Description") text = label;
    }
    // Both pointers are dereferenced below, text also inside the polling condition, so a missing
    // label has to end the test here.
    ASSERT_NE(name, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(name->Text(), "Challenge complete!");
    EXPECT_EQ(text->Text(), "Make three matches today");
    // The same label changes its text in place while the notice is still up, which is why the
    // pointer found earlier can be polled.
    ASSERT_TRUE(app.RunUntil([&] { return text->Text() == "Claim your pearls!"; }, 1000));
    EXPECT_TRUE(popup->IsShowing());
    RunUntilIdle();
    EXPECT_EQ(popup->FlightsStarted(), 0);
    EXPECT_EQ(Player().Coins(), coinsBefore);
}

TEST_F(AchievementReportingTest, ProgressAndUnlocksReachTheSocialPlatformOnlyAsWarnings) {
    // Has to exist before the first unlock to catch its messages.
    QOVATest::LogCapture log;
    Player().Achievements.UnlockAchievement("#a1");
    top->GetAchievementManager()->UpdateAchievementProgress("#a2", 3, 10);
    // One warning comes from unlocking #a1, the other from the progress of #a2.
    EXPECT_EQ(log.Count("Social user is not authenticated"), 2);
    EXPECT_TRUE(log.Contains("Achievement Manager reports achievement unlocked with key #a1."));
    // An unknown key still shows a notification, with empty texts and no coins.
    const int coinsBefore = Player().Coins();
    top->GetAchievementManager()->UnlockAchievement("#nosuch");
    // The two are #a1 and #nosuch; progress of 3 out of 10 on #a2 queues nothing.
    EXPECT_EQ(popup->QueuedCount(), 2u);
    EXPECT_EQ(Player().Coins(), coinsBefore);
}

TEST_F(AchievementReportingTest, WithTheGamePausedThePopUpStopsWhereItIsAndGoesOnWhenResumed) {
    Player().Achievements.UnlockAchievement("#a1");
    // Lets the pop-up get under way, so that the pause catches it partway through.
    RunSeconds(0.2);
    auto* rect = Engine::UI::RectTransform::Of(popup->GetGameObject());
    Engine::Time::SetTimeScale(0);
    const float y = rect->AnchoredPosition().y;
    for (int i = 0; i < 200; ++i) app.RunFrame();
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, y);
    EXPECT_EQ(ShownName(), "First Match");
    // Needed before the wait: with time standing still the queue would not empty and the wait
    // would run into its limit.
    Engine::Time::SetTimeScale(1);
    RunUntilIdle();
}

TEST_F(AchievementReportingTest, ScreenshotsOfTheIconAndTheCoinStep) {
    Player().Achievements.UnlockAchievement("#a1");
    // The waits are built from the pop-up's own durations, so the pictures keep hitting the icon
    // step and the coin step when those timings change.
    RunSeconds(popup->moveDuration + 0.5);
    Shot("achievement_popup_icon.png");
    RunSeconds(popup->iconShowDuration + popup->iconFadeInTime);
    Shot("achievement_popup_coins.png");
    popup->ShowChallenge("Make three matches today", 5);
    RunUntilIdle();
}

} // namespace AchievementReportingTests
