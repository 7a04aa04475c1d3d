/*
 * Checks a higher-or-lower card game in which the player guesses how the next card compares with
 * the one on the table. The rules of a guess and the look of a card are tested on their own, and
 * the rest plays rounds through Start, Deal and the guess button. A right guess brings a line of
 * dialogue that must be continued before the next pair, unless it reaches the target and wins. A
 * wrong guess ends the game, while ties and skips deal on without counting.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "minigames/MemoryGameTestSupport.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/kit/MemoryGameKit.h"
#include "minigames/memory/StifleTheFartCard.h"
#include "minigames/memory/StifleTheFartMiniGame.h"
#include "minigames/memory/StifleTheFartMiniGameSubScene.h"
#include "model/dates/Date.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/TableTestSupport.h"
#include "platform/ContentIndex.h"
#include "support/ShippedTexts.h"
#include "ui/BelvyMessageTitle.h"

namespace MiniGameTest {
namespace StifleTheFartMiniGameTests {

using QOVA::StifleTheFartCard;
using QOVA::StifleTheFartMiniGame;
using Result = QOVA::StifleTheFartMiniGameResult;
using Suit = QOVA::StifleTheFartCardSuit;
using Verdict = QOVA::StifleTheFartMiniGame::Verdict;
using QOVA::Model::Difficulty;

class StifleTheFartMiniGameTest : public MiniGameFixture {
protected:
    int ScreenWidth() const override { return 960; }
    void SetUp() override {
        MiniGameFixture::SetUp();
        strings = QOVATest::ShippedStrings();
        // The table below lists #fart1 to #fart4, while the texts carry an added "a". The line for
        // row 1 therefore reads "strain 1", which lets a test tell which row was spoken.
        for (int row = 1; row <= 4; ++row)
            strings->AddString("#fart" + std::to_string(row) + "a", "strain " + std::to_string(row));
        strings->AddString("#belvyhighlow01", "Higher or lower?");
        strings->AddString("#belvyhighlow01a", "Pick one!");
        strings->AddString("#belvyhighlow03", "A tie! @Coins coins!");
        strings->AddString("#belvyhighlow04", "Right!");
        strings->AddString("#belvyhighlow05", "Wrong!");
        // GameText keeps these strings globally, so they are set before the game loads and cleared
        // again in TearDown.
        QOVA::Model::GameText::SetStrings(strings);
        QOVATest::RegisterCsvTable(StifleTheFartMiniGame::TableName, "line\n#fart1\n#fart2\n#fart3\n#fart4\n");
        // The rescan follows the registration so that the index can pick up the new table.
        Platform::ContentIndex::Rescan();
        dialogue = TestDialogue::Build(canvas->GetGameObject());
        game = QOVA::StifleTheFartMiniGameSubScene::BuildGame(canvas->GetGameObject());
        QOVA::StifleTheFartTuning tuning = game->Tuning();
        // Easy wins on the first right guess and Medium on the third, which gives the tests a
        // round without dialogue and one with it. -1 lifts the limit on hints.
        tuning.easyNumberOfCorrectAnswersToWin = 1;
        tuning.mediumNumberOfCorrectAnswersToWin = 3;
        tuning.timesCanCheat = -1;
        game->SetTuning(tuning);
        game->OnComplete = [this](Result r) { results.push_back(r); };
        game->OnSceneLoaded();
        state->Date = std::make_shared<QOVA::Model::Date>();
        state->Date->EndDateDilemma = StifleTheFartMiniGame::SuccessKey;
        Player().AddCoins(100);
    }
    void TearDown() override {
        // Drops the global strings so that they do not leak into the next test.
        QOVA::Model::GameText::SetStrings(nullptr);
        MiniGameFixture::TearDown();
    }
    void Start(Difficulty difficulty = Difficulty::Easy) {
        QOVA::MemoryGameKit::StartDialogueGame(game, dialogue.player, difficulty, false);
    }
    // Puts known cards on the table for the next guess.
    void Deal(int left, int right) {
        // Left is face up and right face down, as before a guess. Call it while the game waits for
        // one. Just the two cards on the table change; the deck and the card index stay as they
        // are, and the suits do not matter for the verdict.
        game->LeftCard()->Setup(left, Suit::Star, true);
        game->RightCard()->Setup(right, Suit::Sun, false);
    }
    // The flip (0.6 s), the banner and its gap (2 s).
    void WaitForVerdict() { RunSeconds(2.7); }

    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    TestDialogue dialogue;
    StifleTheFartMiniGame* game = nullptr;
    std::vector<Result> results;
};

TEST(StifleTheFartRules, TiesGuessesAndAces) {
    struct Case {
        int left, right;
        bool higher;
        Verdict verdict;
    };
    // Equal numbers tie whichever way the guess went. The ace, 1, ranks above the king: 13 then 1
    // is higher, and 1 then 13 is lower. 13 then 2 shows that the other low cards keep their rank.
    for (Case c :
         {Case{7, 7, true, Verdict::Tie}, Case{7, 7, false, Verdict::Tie}, Case{5, 9, true, Verdict::Right},
          Case{5, 9, false, Verdict::Wrong}, Case{13, 2, true, Verdict::Wrong}, Case{13, 1, true, Verdict::Right},
          Case{1, 13, false, Verdict::Right}, Case{1, 1, false, Verdict::Tie}, Case{12, 11, false, Verdict::Right}}) {
        SCOPED_TRACE(std::to_string(c.left) + " then " + std::to_string(c.right));
        EXPECT_EQ(StifleTheFartMiniGame::Judge(c.left, c.right, c.higher), c.verdict);
    }
}

TEST_F(StifleTheFartMiniGameTest, CardCodesGiveSuitsMarksAndColours) {
    StifleTheFartCard* card = game->GetParts().card1;
    struct Case {
        const char* code;
        Suit suit;
        bool red;
        const char* index;
        const char* mark;
    };
    // The first character of a code gives the suit and the rest the number, so "d11" is a red
    // Planet jack. 1, 11, 12 and 13 show as A, J, Q and K, other numbers as digits.
    for (Case c :
         {Case{"h1", Suit::Star, false, "A", "\xE2\x98\x85"}, Case{"d11", Suit::Planet, true, "J", "\xE2\x99\x81"},
          Case{"c12", Suit::Moon, false, "Q", "\xE2\x98\xBE"}, Case{"s13", Suit::Sun, true, "K", "\xE2\x98\x80"},
          Case{"h7", Suit::Star, false, "7", "\xE2\x98\x85"}}) {
        SCOPED_TRACE(c.code);
        card->Setup(c.code, true);
        EXPECT_EQ(card->Suit(), c.suit);
        EXPECT_EQ(StifleTheFartCard::IsRed(card->Suit()), c.red);
        EXPECT_EQ(card->letters[0]->Text(), c.index);
        EXPECT_EQ(card->suits[0]->Text(), c.mark);
        const Platform::Color ink = card->letters[0]->GetColor();
        EXPECT_EQ(ink.r, (c.red ? card->redColor : card->blackColor).r);
        EXPECT_FALSE(card->back->GetGameObject()->ActiveSelf());
    }
    // Still the card from the last case, h7, so that case has to stay last. The layouts count from
    // 0, which puts seven at index 6.
    EXPECT_TRUE(card->pipLayouts[6]->ActiveSelf()) << "a seven shows the layout of seven";
    EXPECT_EQ(card->pipLayouts[6]->GetComponentsInChildren<Engine::UI::Label>(true).size(), 7u);
    card->Setup("s13", false);
    EXPECT_TRUE(card->back->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(card->letters[0]->GetGameObject()->ActiveSelf());
    QOVATest::LogCapture log;
    // An unknown suit letter is logged and falls back to Moon.
    card->Setup("x4", true);
    EXPECT_EQ(card->Suit(), Suit::Moon);
    EXPECT_TRUE(log.Contains("Error with card suit: x4"));
}

TEST_F(StifleTheFartMiniGameTest, ATiePaysAndDealsTheNextCardWithoutCounting) {
    Start(Difficulty::Medium);
    ASSERT_TRUE(game->IsWaitingForGuess());
    Deal(7, 7);
    game->OnHigherButtonClicked();
    EXPECT_FALSE(game->GetParts().higherButton->GetGameObject()->ActiveSelf());
    // Just past the 0.6 s flip, when the tie is announced and its 15 coins are already paid.
    RunSeconds(0.7);
    EXPECT_EQ(game->GetParts().belvyMessageTitle->CurrentTitleText(), "A tie! 15 coins!");
    EXPECT_EQ(Player().Coins(), 115);
    RunSeconds(2.0 + 0.6);
    EXPECT_EQ(game->CorrectAnswers(), 0);
    // Two cards are dealt at the start, so the index begins at 1 and the next deal makes it 2.
    EXPECT_EQ(game->CurrentCardIndex(), 2);
    EXPECT_TRUE(game->IsWaitingForGuess());
    EXPECT_FALSE(game->RightCard()->IsFaceUp());
    EXPECT_EQ(game->LeftCard()->CardNumber(), 7) << "the turned card moved to the left";
    EXPECT_TRUE(game->GetParts().higherButton->GetGameObject()->ActiveSelf());
    app.RunFrame();
    SaveShot("minigame_higher_lower.png");
}

TEST_F(StifleTheFartMiniGameTest, WithATargetOfOneTheFirstRightGuessWinsWithoutALine) {
    Start(Difficulty::Easy);
    // King then ace, so the ace's high rank is also proved through a played round.
    Deal(13, 1);
    game->OnHigherButtonClicked();
    WaitForVerdict();
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
    // The win comes first: reaching the target skips the line that a right guess would otherwise
    // bring.
    EXPECT_EQ(dialogue.Said(), "");
    EXPECT_TRUE(state->Date->EndDateMinigameSuccess);
    RunSeconds(0.6);
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
}

TEST_F(StifleTheFartMiniGameTest, RightGuessesBringTheClientsLinesUntilTheTarget) {
    Start(Difficulty::Medium);
    for (int guess = 1; guess <= 3; ++guess) {
        Deal(4, 10);
        game->OnHigherButtonClicked();
        WaitForVerdict();
        EXPECT_EQ(game->CorrectAnswers(), guess);
        // The third guess reaches the target, so there is no line to continue and no further pair.
        if (guess == 3) break;
        EXPECT_EQ(dialogue.Said(), "strain " + std::to_string(guess));
        EXPECT_FALSE(game->IsWaitingForGuess()) << "the next pair waits for the line";
        RunSeconds(0.4);
        ASSERT_TRUE(dialogue.Continue());
        // Continuing the line does not open the next guess at once; the new pair takes a moment to
        // be ready.
        RunSeconds(0.6);
        ASSERT_TRUE(game->IsWaitingForGuess());
    }
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
}

TEST_F(StifleTheFartMiniGameTest, AWrongGuessFailsOnlyAfterTheClientsClip) {
    Start(Difficulty::Medium);
    Deal(9, 3);
    game->OnHigherButtonClicked();
    WaitForVerdict();
    // The game hides at the verdict, but the failure is reported later, so a hidden game does not
    // yet mean a result.
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(results.empty());
    RunSeconds(1.3);
    EXPECT_EQ(results, std::vector<Result>{Result::Failure});
    EXPECT_FALSE(state->Date->EndDateMinigameSuccess);
}

TEST_F(StifleTheFartMiniGameTest, TheSkipHintTurnsTheCardAndDealsWithoutCounting) {
    Start(Difficulty::Medium);
    game->OnCheat();
    EXPECT_EQ(Player().Coins(), 80);
    // While the skip is turning and dealing a second one is refused. It is allowed again once the
    // new pair lies ready, as the last check shows.
    EXPECT_FALSE(game->CanCheat()) << "one skip at a time";
    RunSeconds(0.7);
    EXPECT_TRUE(game->LeftCard()->IsFaceUp());
    RunSeconds(0.5);
    EXPECT_EQ(game->CorrectAnswers(), 0);
    EXPECT_EQ(game->CurrentCardIndex(), 2);
    EXPECT_TRUE(game->CanCheat());
}

TEST_F(StifleTheFartMiniGameTest, TheDeckIsReshuffledAfterItsLastCard) {
    Start();
    std::set<std::string> codes(game->Deck().begin(), game->Deck().end());
    // The set merges duplicates, so 52 entries mean 52 different cards.
    EXPECT_EQ(codes.size(), 52u);
    EXPECT_EQ(codes.count("h1") + codes.count("d13") + codes.count("c7") + codes.count("s13"), 4u);
    const auto before = game->Deck();
    // Fifty deals take the index from 1 to 51, the last card, and the order must not change on the
    // way.
    for (int dealt = 2; dealt < 52; ++dealt) game->DealNextCard();
    EXPECT_EQ(game->CurrentCardIndex(), 51);
    EXPECT_EQ(game->Deck(), before);
    game->DealNextCard();
    EXPECT_EQ(game->CurrentCardIndex(), 0);
    // A shuffle could repeat the old order, but the chance is one in 52 factorial.
    EXPECT_NE(game->Deck(), before);
    std::set<std::string> after(game->Deck().begin(), game->Deck().end());
    EXPECT_EQ(after, codes);
    // The new right card comes from the reshuffled deck; substr(1) cuts off the suit letter, so
    // "d11" gives 11.
    EXPECT_EQ(game->RightCard()->CardNumber(), std::stoi(game->Deck()[0].substr(1)));
}

} // namespace StifleTheFartMiniGameTests
} // namespace MiniGameTest
