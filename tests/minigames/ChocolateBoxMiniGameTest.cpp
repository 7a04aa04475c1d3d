/*
 * Plays a box of twelve chocolates in which one flavour is the favourite and another disliked, and
 * checks the filling, the neighbour counts, the comments, the hints and the final report. The
 * fixture registers small comment and flavour tables, so each spoken key can be traced to its row.
 * Play sets the game up and shows it, OfType finds chocolates that can still be taken, and Pick
 * taps one and waits for the eating to finish. Tests change the tuning before Play to decide how
 * many picks end the round. A finished round hides the game object, so tests that play several
 * rounds activate it again first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/MiniGameScreenshot.h"
#include "minigames/prizes/ChocolateBoxChocolateWrap.h"
#include "minigames/prizes/ChocolateBoxMiniGame.h"
#include "minigames/prizes/ChocolateBoxMiniGameSubScene.h"
#include "model/dates/Date.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/TableTestSupport.h"
#include "platform/ContentIndex.h"
#include "support/LogCapture.h"
#include "support/ShippedTexts.h"
#include "ui/UISpeechBubble.h"

namespace MiniGameTest {
namespace ChocolateBoxMiniGameTests {

using QOVA::ChocolateBoxChocolate;
using QOVA::ChocolateBoxMiniGame;
using Type = QOVA::ChocolateBoxChocolateType;
using QOVA::Model::Difficulty;

class ChocolateBoxMiniGameTest : public MiniGameFixture {
protected:
    int ScreenWidth() const override { return 960; }
    void SetUp() override {
        MiniGameFixture::SetUp();
        // Comments: rows 1..9 liked, 10 the favourite, 11 on the disliked picks in turn.
        std::string comments = "key\n";
        // Row order matters more than the key names: nine liked rows put the favourite in row 10
        // and the first disliked comment in row 11, so the second disliked pick lands on row 12.
        for (int i = 1; i <= 9; ++i) comments += "#like" + std::to_string(i) + "\n";
        comments += "#fav\n#wrong1\n#wrong2\n#wrong3\n";
        QOVATest::RegisterCsvTable("chocolate_box_game", comments);
        std::string names = "key\n";
        for (int f = 0; f < ChocolateBoxChocolate::FlavourCount; ++f) names += "#name" + std::to_string(f) + "\n";
        QOVATest::RegisterCsvTable("chocolate_names", names);
        strings = QOVATest::ShippedStrings();
        // A flavour's enum value numbers its name, so flavour 3 has the key "#name3" and reads
        // "Flavour3".
        for (int f = 0; f < ChocolateBoxChocolate::FlavourCount; ++f)
            strings->AddString("#name" + std::to_string(f), "Flavour" + std::to_string(f));
        // The disliked comments exist only with a voice letter at the end, while "#fav" has none.
        // Between them they cover both ways of finding the text for a key.
        strings->AddString("#wrong1a", "Yuck, @DefaultString.");
        strings->AddString("#wrong2a", "@DefaultString again?");
        strings->AddString("#fav", "My favourite, @DefaultString!");
        strings->AddString("#belvychocgame01", "Pick a chocolate!");
        QOVA::Model::GameText::SetStrings(strings);
        Platform::ContentIndex::Rescan();
        game = QOVA::ChocolateBoxMiniGameSubScene::BuildGame(canvas->GetGameObject());
        game->OnComplete = [this](int liked) { results.push_back(liked); };
        state->Date = std::make_shared<QOVA::Model::Date>();
        // The date's final dilemma is set to this game's SuccessKey; the report test then watches
        // EndDateMinigameSuccess on the same date.
        state->Date->EndDateDilemma = ChocolateBoxMiniGame::SuccessKey;
        Player().AddCoins(100);
    }
    void TearDown() override {
        QOVA::Model::GameText::SetStrings(nullptr);
        MiniGameFixture::TearDown();
    }
    void Play(Difficulty difficulty = Difficulty::Easy) {
        QOVA::SceneCharacterMiniGameParams params;
        params.Difficulty = difficulty;
        game->Setup(params);
        game->Show(true);
        RunSeconds(1);
    }
    // Scans row by row and leaves out pieces that are no longer available, so the list shrinks as
    // chocolates are eaten or removed by a hint. Callers that pick repeatedly ask again each time
    // and take the first entry.
    std::vector<ChocolateBoxChocolate*> OfType(Type type) {
        std::vector<ChocolateBoxChocolate*> found;
        for (int r = 0; r < ChocolateBoxMiniGame::RowCount; ++r)
            for (int c = 0; c < ChocolateBoxMiniGame::ColumnCount; ++c)
                if (game->At(r, c)->Type() == type && game->At(r, c)->Available()) found.push_back(game->At(r, c));
        return found;
    }
    // The player's tap, then the whole eating sequence.
    void Pick(ChocolateBoxChocolate* chocolate) {
        chocolate->Button()->onClick.Invoke();
        // Long enough for the box to take taps again; the comment test below steps through the
        // same 3.6 s in two parts, 1.6 and 2.
        RunSeconds(3.6);
    }
    void Shot(const std::string& name) {
        app.RunFrame();
        SaveScreenshot(name);
    }

    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    ChocolateBoxMiniGame* game = nullptr;
    std::vector<int> results;
};

TEST_F(ChocolateBoxMiniGameTest, EachDifficultyFillsTheBoxWithItsDislikedCount) {
    struct Case {
        Difficulty difficulty;
        int wrong;
    };
    // Unknown is dealt like Easy, with two disliked pieces. The twelve places always split into
    // one favourite, the disliked ones and the rest: for Hard that is 1 + 4 + 7.
    for (Case c : {Case{Difficulty::Easy, 2}, Case{Difficulty::Medium, 3}, Case{Difficulty::Hard, 4},
                   Case{Difficulty::Unknown, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        QOVA::SceneCharacterMiniGameParams params;
        params.Difficulty = c.difficulty;
        // Setup alone fills the box, so the contents can be checked without showing the game or
        // running time.
        game->Setup(params);
        EXPECT_EQ(OfType(Type::Wrong).size(), static_cast<std::size_t>(c.wrong));
        EXPECT_EQ(OfType(Type::Favorite).size(), 1u);
        EXPECT_EQ(OfType(Type::Correct).size(), static_cast<std::size_t>(11 - c.wrong));
        EXPECT_EQ(game->RemainingWrongChocolates(), c.wrong);
        EXPECT_NE(game->Favorite(), game->Disliked());
        for (auto* chocolate : OfType(Type::Correct)) {
            EXPECT_NE(chocolate->Flavour(), game->Favorite());
            EXPECT_NE(chocolate->Flavour(), game->Disliked());
        }
        for (auto* chocolate : OfType(Type::Wrong)) EXPECT_EQ(chocolate->Flavour(), game->Disliked());
        EXPECT_EQ(OfType(Type::Favorite)[0]->Flavour(), game->Favorite());
        // The list of liked flavours stays at ten in each case, though the box holds nine liked
        // pieces at most, on Easy.
        EXPECT_EQ(game->CorrectFlavours().size(), 10u);
    }
    // These names belong to the last box dealt, as each Setup in the loop chose a favourite and a
    // disliked flavour.
    EXPECT_EQ(game->FavoriteChocolateFlavour(), "Flavour" + std::to_string(static_cast<int>(game->Favorite())));
    EXPECT_EQ(game->WrongChocolateFlavour(), "Flavour" + std::to_string(static_cast<int>(game->Disliked())));
}

TEST_F(ChocolateBoxMiniGameTest, NeighbourCountsCoverTheCellsAroundAPlace) {
    game->Setup({});
    struct Case {
        int row, column, neighbours;
    };
    // In a box of 3 rows by 4 columns a corner has 3 neighbours, an edge place 5 and an inner
    // place 8. The cases take two of each.
    for (Case c : {Case{0, 0, 3}, Case{2, 3, 3}, Case{0, 1, 5}, Case{1, 0, 5}, Case{1, 1, 8}, Case{1, 2, 8}}) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
        auto around = game->GetRightAndWrongChocolatesAround(game->At(c.row, c.column), false);
        // The favourite is counted among the right ones too: right and wrong together already
        // cover all the neighbours, and favourite only tells whether it is one of them.
        EXPECT_EQ(around.right + around.wrong, c.neighbours);
        int wrong = 0, favourite = 0;
        for (int r = c.row - 1; r <= c.row + 1; ++r)
            for (int col = c.column - 1; col <= c.column + 1; ++col) {
                if (r < 0 || r > 2 || col < 0 || col > 3 || (r == c.row && col == c.column)) continue;
                // Adds the comparison as 0 or 1. The loop recounts the neighbours by hand, clipped
                // at the borders and without the centre, to check the game's own count.
                wrong += game->At(r, col)->Type() == Type::Wrong;
                favourite += game->At(r, col)->Type() == Type::Favorite;
            }
        EXPECT_EQ(around.wrong, wrong);
        EXPECT_EQ(around.favourite, favourite);
    }
    QOVATest::LogCapture log;
    // This chocolate sits on the game object but has no place in the grid, so the count comes back
    // empty and an error text is logged.
    ChocolateBoxChocolate* stray = game->GetGameObject()->AddComponent<ChocolateBoxChocolate>();
    EXPECT_EQ(game->GetRightAndWrongChocolatesAround(stray, false), QOVA::ChocolatesAround{});
    EXPECT_TRUE(log.Contains("Chocolate not found in the chocolates array."));
}

TEST_F(ChocolateBoxMiniGameTest, AnEatenDislikedNeighbourStopsCountingWhenTakenOnesAreIgnored) {
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore);
        QOVA::ChocolateBoxTuning tuning = game->Tuning();
        tuning.ignoreSelectedChocolates = ignore;
        // Six picks to the end keep the round open after the single pick made here, so the counts
        // can still be read.
        tuning.chocolateCountToEndGame = 6;
        game->SetTuning(tuning);
        game->GetGameObject()->SetActive(true);
        Play();
        ChocolateBoxChocolate* wrong = OfType(Type::Wrong)[0];
        // A neighbour of the disliked one that is not disliked itself.
        ChocolateBoxChocolate* neighbour = nullptr;
        // Finding a piece with some disliked neighbour is not enough, as an Easy box holds two
        // disliked ones. The inner loops make sure the very piece about to be eaten is next to it.
        // One always exists: even a corner has three neighbours, and only one of them can be the
        // other disliked piece.
        for (int r = 0; r < 3 && !neighbour; ++r)
            for (int c = 0; c < 4 && !neighbour; ++c) {
                auto* other = game->At(r, c);
                if (other == wrong || other->Type() == Type::Wrong) continue;
                auto around = game->GetRightAndWrongChocolatesAround(other, false);
                if (around.wrong > 0) {
                    for (int rr = r - 1; rr <= r + 1; ++rr)
                        for (int cc = c - 1; cc <= c + 1; ++cc)
                            if (rr >= 0 && rr < 3 && cc >= 0 && cc < 4 && game->At(rr, cc) == wrong) neighbour = other;
                }
            }
        ASSERT_NE(neighbour, nullptr);
        const int before = game->GetRightAndWrongChocolatesAround(neighbour, ignore).wrong;
        Pick(wrong);
        // If both disliked pieces touch the neighbour, before is 2. After one is eaten the count
        // is 1 when taken pieces are ignored, and still 2 when they are not.
        EXPECT_EQ(game->GetRightAndWrongChocolatesAround(neighbour, ignore).wrong, ignore ? before - 1 : before);
    }
}

TEST_F(ChocolateBoxMiniGameTest, DislikedPicksReadTheirCommentRowsInTurnAndShowTheCounts) {
    QOVA::ChocolateBoxTuning tuning = game->Tuning();
    // Two picks are made below, so an end count of 3 leaves the round running after both.
    tuning.chocolateCountToEndGame = 3;
    game->SetTuning(tuning);
    Play();
    auto wrong = OfType(Type::Wrong);
    ASSERT_EQ(wrong.size(), 2u);
    // Tapped directly instead of through Pick, so the test can look at the box in the middle of
    // the eating.
    wrong[0]->Button()->onClick.Invoke();
    EXPECT_FALSE(game->GetParts().chocolateBoxCanvasGroup->interactable) << "no second pick while one is eaten";
    auto* counts = wrong[0]->Wrap()->ResultAroundCanvasGroup();
    RunSeconds(1.6);
    EXPECT_EQ(game->LastCommentKey(), "#wrong1");
    const std::string name = game->WrongChocolateFlavour();
    // The placeholder is replaced by the disliked flavour's name, so with flavour 3 the bubble
    // reads "Yuck, Flavour3." The recorded key above has no voice letter, though the text was
    // found under "#wrong1a".
    EXPECT_EQ(game->GetParts().speechBubble->SpeechText()->Text(), "Yuck, " + name + ".");
    Shot("minigame_chocolate_comment.png");
    RunSeconds(2);
    EXPECT_FLOAT_EQ(counts->alpha, 1);
    auto around = game->GetRightAndWrongChocolatesAround(wrong[0], false);
    EXPECT_EQ(wrong[0]->Wrap()->WrongAroundText()->Text(), std::to_string(around.wrong));
    // The second number is shown only if the favourite is a neighbour; liked pieces alone do not
    // bring it up.
    EXPECT_EQ(wrong[0]->Wrap()->CorrectAroundText()->GetGameObject()->ActiveSelf(), around.favourite > 0);
    EXPECT_TRUE(game->GetParts().chocolateBoxCanvasGroup->interactable);
    Pick(wrong[1]);
    EXPECT_EQ(game->LastCommentKey(), "#wrong2") << "the second disliked pick reads row 12";
    EXPECT_EQ(game->RemainingWrongChocolates(), 0);
}

TEST_F(ChocolateBoxMiniGameTest, TheResultIsReportedOnlyWhenLikedPicksOutnumberDisliked) {
    struct Case {
        int endCount, liked, disliked;
        bool reported;
    };
    // The cases sit around the limit: 2 against 1 and 1 against 0 set the success flag, while 1
    // against 2 and the tie of 1 against 1 do not.
    for (Case c : {Case{3, 2, 1, true}, Case{3, 1, 2, false}, Case{2, 1, 1, false}, Case{1, 1, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.liked) + " liked of " + std::to_string(c.endCount));
        results.clear();
        // The same date serves all four cases, so a flag set by one round has to be cleared before
        // the next.
        state->Date->EndDateMinigameSuccess = false;
        QOVA::ChocolateBoxTuning tuning = game->Tuning();
        tuning.chocolateCountToEndGame = c.endCount;
        game->SetTuning(tuning);
        game->GetGameObject()->SetActive(true);
        Play();
        for (int i = 0; i < c.disliked; ++i) Pick(OfType(Type::Wrong)[0]);
        for (int i = 0; i < c.liked; ++i) Pick(OfType(Type::Correct)[0]);
        // The callback gets the number of liked picks in each case, even when the date is not
        // marked as a success.
        EXPECT_EQ(results, std::vector<int>{c.liked});
        EXPECT_EQ(state->Date->EndDateMinigameSuccess, c.reported);
        EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
    }
}

TEST_F(ChocolateBoxMiniGameTest, TheFavouritePaysThroughTheRewardFlight) {
    Play();
    Pick(OfType(Type::Favorite)[0]);
    EXPECT_TRUE(game->FavoriteChocolateSelected());
    EXPECT_EQ(game->LastCommentKey(), "#fav");
    EXPECT_EQ(game->GetParts().speechBubble->SpeechText()->Text(),
              "My favourite, " + game->FavoriteChocolateFlavour() + "!")
        << "a comment without voice variants is said as written";
    // The coins arrive only after a flight that outlasts Pick, so the balance is read two seconds
    // later.
    RunSeconds(2);
    EXPECT_EQ(Player().Coins(), 100 + game->Tuning().extraCoinsPerFavouriteSelected);
    // The favourite also counts as a correct pick, besides paying its extra coins.
    EXPECT_EQ(game->CorrectChocolatesSelected(), 1);
}

TEST_F(ChocolateBoxMiniGameTest, HintsRemoveDislikedChocolatesUntilNoneRemain) {
    QOVA::ChocolateBoxTuning tuning = game->Tuning();
    tuning.timesCanCheat = -1;
    game->SetTuning(tuning);
    Play();
    EXPECT_TRUE(game->CheatButton()->GetGameObject()->ActiveSelf());
    game->OnCheat();
    // The removed chocolate stops being available at once, so the list is down from 2 to 1 while
    // its removal is still playing.
    EXPECT_EQ(OfType(Type::Wrong).size(), 1u);
    EXPECT_FALSE(game->CanCheat()) << "no second hint while the first chocolate goes";
    RunSeconds(1.1);
    EXPECT_TRUE(game->CanCheat());
    Shot("minigame_chocolate_hint.png");
    game->OnCheat();
    RunSeconds(1.1);
    EXPECT_EQ(game->RemainingWrongChocolates(), 0);
    EXPECT_FALSE(game->CanCheat());
    EXPECT_FALSE(game->CheatButton()->GetGameObject()->ActiveSelf());
    // Two hints at 20 coins each leave 60. The third call finds no disliked chocolate left and
    // must take nothing.
    EXPECT_EQ(Player().Coins(), 100 - 2 * 20);
    game->OnCheat();
    EXPECT_EQ(Player().Coins(), 60);
}

TEST_F(ChocolateBoxMiniGameTest, TheShippedTuningStaysInRange) {
    // Capturing starts after SetUp and just before Load, so the warnings and errors it looks for
    // are those of this one read.
    QOVATest::LogCapture log;
    QOVA::ChocolateBoxTuning tuning = QOVA::ChocolateBoxTuning::Load();
    EXPECT_TRUE(log.Texts(Platform::LogLevel::Warning).empty() && log.Texts(Platform::LogLevel::Error).empty())
        << "the shipped file holds every value, each of its kind and within its range";
    EXPECT_LE(tuning.chocolateCountToEndGame, 3) << "the date's story knows outputs for 0 to 3 liked picks";
}

} // namespace ChocolateBoxMiniGameTests
} // namespace MiniGameTest
