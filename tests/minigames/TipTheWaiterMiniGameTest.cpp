/*
 * Checks the tipping puzzle from its arithmetic up to a finished play. The plain test at the top
 * covers rounding without a game; the others narrow the tuning until the bill and the right tip
 * are known, then look at the choices, labels and hints. Play waits for the bill to slide in,
 * IndexOf finds a right or wrong choice among the shuffled amounts, and Click picks it. OnComplete
 * puts each outcome into results, so a second report would show.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/toolbox/RandomToolbox.h"
#include "engine/ui/Button.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/MiniGameScreenshot.h"
#include "minigames/puzzle/TipTheWaiterMiniGame.h"
#include "minigames/puzzle/TipTheWaiterMiniGameSubScene.h"
#include "model/dates/Date.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "platform/ContentIndex.h"
#include "support/LogCapture.h"
#include "support/ShippedTexts.h"

namespace MiniGameTest {
namespace TipTheWaiterMiniGameTests {

using QOVA::TipTheWaiterMiniGame;
using Result = QOVA::TipTheWaiterMiniGameResult;

class TipTheWaiterMiniGameTest : public MiniGameFixture {
protected:
    int ScreenWidth() const override { return 960; }
    void SetUp() override {
        MiniGameFixture::SetUp();
        strings = QOVATest::ShippedStrings();
        // Fixed wordings for the texts the label checks spell out. The bytes C2 A3 are the pound
        // sign in UTF-8.
        strings->AddString("#tipWaiterPercent", "% tip please!");
        strings->AddString("#tipWaiterText3", "Total: \xC2\xA3");
        strings->AddString("#food_american_01", "Cheeseburger");
        strings->AddString("#food_american_02", "Buffalo Wings");
        strings->AddString("#food_american_05", "Apple Pie");
        QOVA::Model::GameText::SetStrings(strings);
        Platform::ContentIndex::Rescan();
        game = QOVA::TipTheWaiterMiniGameSubScene::BuildGame(canvas->GetGameObject());
        game->OnComplete = [this](Result r) { results.push_back(r); };
        state->Date = std::make_shared<QOVA::Model::Date>();
        // The dish on the bill unless a test changes it; the label checks expect its text,
        // Cheeseburger.
        state->Date->ChosenFoodKey = "#food_american_01";
        Player().AddCoins(100);
    }
    void TearDown() override {
        QOVA::Model::GameText::SetStrings(nullptr);
        MiniGameFixture::TearDown();
    }
    void Play(QOVA::Model::Difficulty difficulty = QOVA::Model::Difficulty::Easy) {
        QOVA::MiniGameParams params;
        params.Difficulty = difficulty;
        game->Setup(params);
        game->Show(true);
        // Just longer than the slide-in, which another test finds finished after 0.65 seconds.
        RunSeconds(0.7);
    }
    QOVA::UIButton* Choice(std::size_t i) { return game->GetParts().choiceButtons[i]; }
    // Gives the first choice that is the correct amount, or the first that is not. With the right
    // tip at index 0, IndexOf(false) gives 1. The result 99 means there is no such choice.
    std::size_t IndexOf(bool right) {
        for (std::size_t i = 0; i < game->Choices().size(); ++i)
            if (TipTheWaiterMiniGame::AreEqual(game->Choices()[i], game->CorrectTipAmount()) == right) return i;
        return 99;
    }
    // A player's click: the button's own click event.
    void Click(std::size_t i) { Choice(i)->Button()->onClick.Invoke(); }
    void Shot(const std::string& name) {
        app.RunFrame();
        SaveScreenshot(name);
    }

    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    TipTheWaiterMiniGame* game = nullptr;
    std::vector<Result> results;
};

// The bill is counted in steps of ten pence. 1005 is 100.5 steps and goes to the even 100, so
// 10.00; 1015 is 101.5 and goes to 102, so 10.20; 6995 is 699.5 and goes to 700, so 70.00.
// Rounding halves up would make the first one 10.10.
TEST(TipTheWaiterAmounts, BillsRoundToTenPenceWithHalvesToEven) {
    struct Case {
        int pence;
        float pounds;
    };
    for (Case c :
         {Case{1005, 10.00f}, Case{1015, 10.20f}, Case{1004, 10.00f}, Case{1006, 10.10f}, Case{6995, 70.00f}}) {
        SCOPED_TRACE(c.pence);
        EXPECT_FLOAT_EQ(TipTheWaiterMiniGame::BillFromPence(c.pence), c.pounds);
    }
    EXPECT_FLOAT_EQ(TipTheWaiterMiniGame::RightTip(10.00f, 15), 1.50f);
    // On paper 15% of 23.30 is 3.495, which would round to 3.50. In float it falls just under the
    // half and gives 3.49, so changing the number type or the order of the sums can move a tip by
    // a penny.
    EXPECT_FLOAT_EQ(TipTheWaiterMiniGame::RightTip(23.30f, 15), 3.49f) << "worked in single precision, 3.4949999";
    EXPECT_EQ(TipTheWaiterMiniGame::FormatAmount(4.35f), "4.35");
}

TEST_F(TipTheWaiterMiniGameTest, WrongAmountsStayNearTheRightOneDistinctAndAboveTheFloor) {
    QOVA::TipTheWaiterTuning tuning = game->Tuning();
    tuning.easyPercentages = {15};
    tuning.easyDeviation = 50;
    // 1000 and 1001 pence both round to 10.00, so the bill is known whichever is drawn. The tip is
    // then 1.50, and a deviation of 50 pence keeps the choices between 1.00 and 2.00.
    tuning.minBillAmount = 1000;
    tuning.maxBillAmount = 1001;
    game->SetTuning(tuning);
    // The wrong amounts are drawn at random, so the rules are tried on twenty separate setups.
    for (int round = 0; round < 20; ++round) {
        game->Setup({});
        EXPECT_FLOAT_EQ(game->BillAmount(), 10.00f);
        EXPECT_FLOAT_EQ(game->CorrectTipAmount(), 1.50f);
        EXPECT_EQ(game->TipPercentage(), "15%");
        std::set<long> cents;
        for (float amount : game->Choices()) {
            EXPECT_GE(amount, 1.00f - 1e-4f);
            EXPECT_LE(amount, 2.00f + 1e-4f);
            // Whole pence compare exactly where floats might not. Four entries in the set mean no
            // two choices look alike, and 150 must be one of them.
            cents.insert(std::lround(amount * 100));
        }
        EXPECT_EQ(cents.size(), 4u);
        EXPECT_EQ(cents.count(150), 1u);
    }
    EXPECT_EQ(game->GetParts().tipPercentageLabel->Text(), "15% tip please!");
    // The literal is split because a hex escape takes in all hex digits after it: written in one
    // piece, the 10 of the amount would become part of the escape.
    EXPECT_EQ(game->GetParts().billAmountLabel->Text(), "Total: \xC2\xA3"
                                                        "10.00");
    EXPECT_EQ(Choice(IndexOf(true))->Label()->Text(), "\xC2\xA3 1.50");
}

TEST_F(TipTheWaiterMiniGameTest, ASmallTipNeverOffersLessThanTheFloor) {
    QOVA::TipTheWaiterTuning tuning = game->Tuning();
    tuning.easyPercentages = {1};
    // One percent of 10.00 is 0.10, and a deviation of 500 pence would reach far below zero. The
    // wrong amounts must stop at 0.25, while the right tip may lie under that floor.
    tuning.easyDeviation = 500;
    tuning.minBillAmount = 1000;
    tuning.maxBillAmount = 1001;
    game->SetTuning(tuning);
    Play();
    EXPECT_FLOAT_EQ(game->CorrectTipAmount(), 0.10f);
    int floors = 0;
    for (float amount : game->Choices()) {
        if (!TipTheWaiterMiniGame::AreEqual(amount, 0.10f)) {
            EXPECT_GE(amount, 0.25f - 1e-6f);
        }
        floors += TipTheWaiterMiniGame::AreEqual(amount, 0.25f);
    }
    // A second choice at the floor would be a duplicate amount.
    EXPECT_LE(floors, 1);
}

TEST_F(TipTheWaiterMiniGameTest, ThreeChoicesHideTheFourthButton) {
    QOVA::TipTheWaiterTuning tuning = game->Tuning();
    // Three comes first, so the pass with four also proves that a hidden button returns on the
    // next play.
    for (int count : {3, 4}) {
        tuning.choiceCount = count;
        game->SetTuning(tuning);
        Play();
        EXPECT_EQ(game->Choices().size(), static_cast<std::size_t>(count));
        EXPECT_EQ(Choice(3)->GetGameObject()->ActiveSelf(), count == 4);
    }
}

// A client dish that differs from the date's chosen one gets its own line, and the quantity drops
// to 1x. With Cheeseburger for both there is one line marked 2x; Buffalo Wings for the client
// gives two lines.
TEST_F(TipTheWaiterMiniGameTest, BillLinesFollowTheDate) {
    struct Case {
        const char* clientFood;
        bool ateDessert;
        bool clientLine;
        const char* quantity;
    };
    for (Case c : {Case{"", false, false, "2x"}, Case{"#food_american_01", true, false, "2x"},
                   Case{"#food_american_02", true, true, "1x"}}) {
        SCOPED_TRACE(c.clientFood);
        state->Date->ChosenClientFoodKey = c.clientFood;
        state->Date->AteDessert = c.ateDessert;
        state->Date->ChosenDessertKey = "#food_american_05";
        Play();
        EXPECT_EQ(game->GetParts().clientFood->ActiveSelf(), c.clientLine);
        EXPECT_EQ(game->GetParts().foodQuantity->Text(), c.quantity);
        EXPECT_EQ(game->GetParts().chosenFoodLabel->Text(), "Cheeseburger");
        EXPECT_EQ(game->GetParts().dessert->ActiveSelf(), c.ateDessert);
    }
    EXPECT_EQ(game->GetParts().chosenDessertLabel->Text(), "Apple Pie");
}

TEST_F(TipTheWaiterMiniGameTest, TheBillSlidesInFromOneScreenToTheRight) {
    // Taken before Show, which moves the bill off to the side.
    const Platform::Vector2 rest = game->GetParts().bill->AnchoredPosition();
    QOVA::MiniGameParams params;
    game->Setup(params);
    game->Show(true);
    // Read before a frame has run, so this is the very start of the slide. The distance is 1920
    // although the test screen is 960 wide, so it cannot be worked out from ScreenWidth.
    EXPECT_NEAR(game->GetParts().bill->AnchoredPosition().x, rest.x + 1920, 1);
    RunSeconds(0.65);
    EXPECT_NEAR(game->GetParts().bill->AnchoredPosition().x, rest.x, 0.5f);
}

TEST_F(TipTheWaiterMiniGameTest, TheRightPickSucceedsAndReportsTheDilemma) {
    Play();
    Shot("minigame_tip_setup.png");
    QOVATest::LogCapture log;
    Click(IndexOf(true));
    EXPECT_EQ(results, (std::vector<Result>{Result::Success}));
    // The game hides itself within the click; no frames have to run first.
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(log.Contains("</b>. <color=green>Correct!</color>"));
    EXPECT_TRUE(log.Contains("#tip"));
}

TEST_F(TipTheWaiterMiniGameTest, AWrongPickFailsOnce) {
    Play();
    QOVATest::LogCapture log;
    // Looked up once before the clicks, so that both hit the same button. The second must add no
    // further result.
    const std::size_t wrong = IndexOf(false);
    Click(wrong);
    Click(wrong);
    EXPECT_EQ(results, (std::vector<Result>{Result::Fail}));
    EXPECT_TRUE(log.Contains("Selected <b>" + TipTheWaiterMiniGame::FormatAmount(game->Choices()[wrong]) +
                             "</b>. <color=red>Incorrect!</color>"));
    // Just the right pick logs this key, as the test above expects.
    EXPECT_FALSE(log.Contains("#tip"));
}

TEST_F(TipTheWaiterMiniGameTest, HintsTakeAwayOnlyLiveWrongAmountsAndStopWhenNoneRemain) {
    QOVA::TipTheWaiterTuning tuning = game->Tuning();
    // With -1 the number of hints sets no limit, so what ends them here is the lack of wrong
    // amounts.
    tuning.timesCanCheat = -1;
    game->SetTuning(tuning);
    Play();
    for (int hint = 0; hint < 3; ++hint) {
        game->OnCheat();
        EXPECT_TRUE(game->IsChoiceLive(IndexOf(true)));
        int live = 0;
        for (std::size_t i = 0; i < 4; ++i) live += game->IsChoiceLive(i);
        // Four choices, one of them right: 3, 2 and then 1 stay live, and the last is the right
        // one.
        EXPECT_EQ(live, 3 - hint);
    }
    Shot("minigame_tip_hints.png");
    EXPECT_FALSE(game->CanCheat());
    EXPECT_FALSE(game->CheatButton()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Player().Coins(), 100 - 3 * 20);
    // Called directly, since the hint button is hidden by now. Three hints at 20 took the 100
    // coins to 40, and this call must leave them there.
    game->OnCheat();
    EXPECT_EQ(Player().Coins(), 40) << "no coins for a hint that changes nothing";
    Click(IndexOf(true));
    EXPECT_EQ(results, (std::vector<Result>{Result::Success}));
}

TEST_F(TipTheWaiterMiniGameTest, TheShippedTuningStaysInRange) {
    // Capture starts before Load, so an empty list of warnings and errors speaks for the whole
    // reading of the tuning.
    QOVATest::LogCapture log;
    QOVA::TipTheWaiterTuning tuning = QOVA::TipTheWaiterTuning::Load("tuning/TipTheWaiterMiniGame.json");
    EXPECT_TRUE(log.Texts(Platform::LogLevel::Warning).empty() && log.Texts(Platform::LogLevel::Error).empty())
        << "the shipped file holds every value, each of its kind and within its range";
    EXPECT_LT(tuning.minBillAmount, tuning.maxBillAmount);
}

} // namespace TipTheWaiterMiniGameTests
} // namespace MiniGameTest
