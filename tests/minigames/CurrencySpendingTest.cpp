/*
 * Checks what happens to balance, callbacks and messages when a player spends coins or pearls with
 * exactly enough, too little, or a negative amount. The tests fund the player through the fixture,
 * call TrySpend, then read the balance and the fixture's display, which counts the messages shown.
 * A refused coin spend leaves a message open until display.Close(), and that open state changes
 * how the next spend is answered, so the order of spending and closing matters.
 */
#include <gtest/gtest.h>

#include "minigames/MiniGameFixture.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIWidgetTemplates.h"

namespace MiniGameTest {
namespace CurrencySpendingTests {

using QOVA::PlayerCoinsController;
using QOVA::Model::PlayerPearlsController;

class CurrencySpendingTest : public MiniGameFixture {};

TEST_F(CurrencySpendingTest, ExactlyEnoughCoinsLeavesNothingAndRunsSuccessFirst) {
    Player().AddCoins(50);
    int successes = 0;
    // Starts at a balance the callback can't report here, so a callback that didn't run isn't
    // mistaken for one that saw 0 coins.
    int coinsSeen = -1;
    EXPECT_TRUE(PlayerCoinsController::TrySpend(50, [&] {
        ++successes;
        coinsSeen = Player().Coins();
    }));
    EXPECT_EQ(successes, 1);
    // The callback reads 0 and not 50, so the coins are already taken when it runs.
    EXPECT_EQ(coinsSeen, 0);
    EXPECT_EQ(Player().Coins(), 0);
    EXPECT_EQ(display.shown, 0);
}

TEST_F(CurrencySpendingTest, OneShortShowsTheMessageOnceAndRefusesUntilClosed) {
    Player().AddCoins(49);
    int successes = 0;
    QOVATest::LogCapture log;
    EXPECT_FALSE(PlayerCoinsController::TrySpend(50, [&] { ++successes; }));
    EXPECT_EQ(display.shown, 1);
    EXPECT_TRUE(log.Contains("Player tried to spend 50 coins but only had 49 coins"));
    EXPECT_TRUE(log.Contains("Player tried to spend coins but had insufficient funds."));
    EXPECT_TRUE(PlayerCoinsController::IsInsufficentFundsMessageShowing());

    // 49 coins would cover 10, so this refusal comes from the open message and not from the
    // balance.
    EXPECT_FALSE(PlayerCoinsController::TrySpend(10, [&] { ++successes; }));
    EXPECT_EQ(display.shown, 1);
    EXPECT_EQ(Player().Coins(), 49);
    EXPECT_TRUE(log.Contains("Tried to spend coins while 'Insufficient Funds' message is active. Ignoring."));

    int closed = 0;
    QOVA::InsufficientFundsMessage::Coins().ShowInsufficientFundsMessage([&] { ++closed; });
    EXPECT_EQ(display.shown, 1) << "a second message is dropped";
    display.Close();
    EXPECT_EQ(closed, 0) << "the dropped request's callback never runs";
    EXPECT_FALSE(PlayerCoinsController::IsInsufficentFundsMessageShowing());
    EXPECT_TRUE(PlayerCoinsController::TrySpend(10, [&] { ++successes; }));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(Player().Coins(), 39);
}

TEST_F(CurrencySpendingTest, TheCurrenciesDoNotBlockEachOther) {
    Player().AddPearls(5);
    EXPECT_FALSE(PlayerCoinsController::TrySpend(1));
    EXPECT_TRUE(PlayerCoinsController::IsInsufficentFundsMessageShowing());
    // The coin message is still open here, so a block shared by both currencies would refuse these
    // 5 pearls.
    EXPECT_TRUE(PlayerPearlsController::TrySpend(5));
    EXPECT_EQ(Player().Pearls(), 0);

    display.Close();
    QOVATest::LogCapture log;
    EXPECT_FALSE(PlayerPearlsController::TrySpend(1));
    EXPECT_TRUE(log.Contains("Player tried to spend pearls but had insufficient funds."));
    EXPECT_TRUE(PlayerPearlsController::IsInsufficentFundsMessageShowing());
    Player().AddCoins(3);
    EXPECT_TRUE(PlayerCoinsController::TrySpend(3));
}

TEST_F(CurrencySpendingTest, NegativeAmountCountsAsAShortage) {
    Player().AddCoins(10);
    // -5 is below the balance of 10, so a plain comparison would accept it and subtracting it
    // would raise the balance to 15.
    EXPECT_FALSE(PlayerCoinsController::TrySpend(-5));
    EXPECT_EQ(Player().Coins(), 10);
    EXPECT_EQ(display.shown, 1);
}

TEST_F(CurrencySpendingTest, NotEnoughCallbackReplacesTheMessage) {
    int short_ = 0;
    EXPECT_FALSE(PlayerCoinsController::TrySpend(5, {}, [&] { ++short_; }));
    EXPECT_EQ(short_, 1);
    EXPECT_EQ(display.shown, 0);
}

TEST_F(CurrencySpendingTest, VisibleTitlesStepAsideAndComeBack) {
    QOVA::BelvyMessageTitle* shown = QOVA::UIWidgetTemplates::BuildBelvyMessageTitle(*NewObject("Shown"));
    QOVA::BelvyMessageTitle* hidden = QOVA::UIWidgetTemplates::BuildBelvyMessageTitle(*NewObject("Hidden"));
    shown->Show("Pick the tip");
    RunSeconds(0.5);
    // Hidden before the message appears, so the test can tell bringing back the titles that were
    // visible from switching on all of them.
    hidden->GetGameObject()->SetActive(false);
    QOVA::InsufficientFundsMessage::Coins().ShowInsufficientFundsMessage();
    EXPECT_FALSE(shown->GetGameObject()->ActiveSelf());
    display.Close();
    RunSeconds(0.5);
    EXPECT_TRUE(shown->GetGameObject()->ActiveSelf());
    EXPECT_EQ(shown->CurrentTitleText(), "Pick the tip");
    EXPECT_FALSE(hidden->GetGameObject()->ActiveSelf());
}

} // namespace CurrencySpendingTests
} // namespace MiniGameTest
