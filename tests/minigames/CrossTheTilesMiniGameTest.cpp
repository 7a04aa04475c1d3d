/*
 * Walks a piece across a six by six floor with hidden bad tiles and checks the layout, lives,
 * hints, coins and final result. The fixture fixes the tuning, texts and alarm sounds, then builds
 * the game; Start lays a random floor, Clear replaces it with one the test chooses, and Step
 * presses a tile and waits for the hop. Board columns run from 1 to 6 and column 0 is the
 * antechamber, while rows count from 0. Randomness is pinned by seed where the layout matters, and
 * most waits follow the game's own timed sequences.
 */
#include <gtest/gtest.h>

#include "support/ShippedTexts.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/ui/Button.h"
#include "minigames/MemoryGameTestSupport.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/memory/CrossTheTilesMiniGame.h"
#include "minigames/memory/CrossTheTilesMiniGameSubScene.h"
#include "model/dates/Date.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/TableTestSupport.h"
#include "platform/ContentIndex.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UISpeechBubble.h"
#include "ui/UIStrikesDisplay.h"

namespace MiniGameTest {
namespace CrossTheTilesMiniGameTests {

using QOVA::CrossTheTilesMiniGame;
using QOVA::CrossTheTilesTile;
using Result = QOVA::CrossTheTilesResult;
using State = CrossTheTilesTile::TileState;
using QOVA::Model::Difficulty;

// Results and alarms are gathered in order, so a test can also tell that something has not
// happened yet or has happened twice.
class CrossTheTilesMiniGameTest : public MiniGameFixture {
protected:
    int ScreenWidth() const override { return 960; }
    void SetUp() override {
        MiniGameFixture::SetUp();
        strings = QOVATest::ShippedStrings();
        // The symbol in this line is replaced by the name registered below, so the bubble reads
        // "Not Jo!".
        strings->AddString("#exline1", "Not @exFirstName!");
        strings->AddString(CrossTheTilesMiniGame::JackpotKey, "Jackpot! @Coins coins!");
        strings->AddString(CrossTheTilesMiniGame::BannerKey, "Cross to the hedge!");
        QOVA::Model::GameText::SetStrings(strings);
        QOVA::Model::GameText::AddLocalisedStringForSymbol("@exFirstName", "Jo");
        // With a single row in the table, whichever line the game draws after a misstep is this
        // one, so the bubble's text can be checked exactly.
        QOVATest::RegisterCsvTable(CrossTheTilesMiniGame::TableName, "key,animation,line\nex1,shocked01,#exline1\n");
        Platform::ContentIndex::Rescan();
        game = QOVA::CrossTheTilesMiniGameSubScene::BuildGame(canvas->GetGameObject());
        // The tuning is copied, changed and handed back whole, so values not named here keep their
        // defaults. Three lives match the three alarms, and the twelve coins are what a clean
        // crossing pays.
        QOVA::CrossTheTilesTuning tuning = game->Tuning();
        tuning.maxLives = 3;
        tuning.jackpotCoins = 12;
        tuning.startRow = 1;
        tuning.timesCanCheat = -1;
        game->SetTuning(tuning);
        game->OnComplete = [this](Result r) { results.push_back(r); };
        game->OnSceneLoaded();
        // The game writes its outcome into this date, where the tests read it as
        // MidDateMinigameSuccess.
        state->Date = std::make_shared<QOVA::Model::Date>();
        state->Date->MidDateDilemma = CrossTheTilesMiniGame::SuccessKey;
        Player().AddCoins(100);
        // Each alarm is replaced by a recorder that stores its number, so the order of the alarms
        // can be compared as a list.
        QOVA::OneShotAudio::Event("CrossTheTilesAlarm1SFX") = QOVA::PlayOneShotSound([this] { alarms.push_back(1); });
        QOVA::OneShotAudio::Event("CrossTheTilesAlarm2SFX") = QOVA::PlayOneShotSound([this] { alarms.push_back(2); });
        QOVA::OneShotAudio::Event("CrossTheTilesAlarm3SFX") = QOVA::PlayOneShotSound([this] { alarms.push_back(3); });
    }
    void TearDown() override {
        // The recorders capture this fixture and the event table is static, so they must be
        // cleared before the fixture is destroyed; a later alarm would otherwise call into a dead
        // object.
        QOVA::OneShotAudio::Event("CrossTheTilesAlarm1SFX") = {};
        QOVA::OneShotAudio::Event("CrossTheTilesAlarm2SFX") = {};
        QOVA::OneShotAudio::Event("CrossTheTilesAlarm3SFX") = {};
        QOVA::OneShotAudio::BindEvents();
        QOVA::Model::GameText::RemoveSymbolProcessor("@exFirstName");
        QOVA::Model::GameText::SetStrings(nullptr);
        MiniGameFixture::TearDown();
    }
    // Each call lays a new random floor for the given difficulty, so a loop can call it once per
    // seed.
    void Start(Difficulty difficulty = Difficulty::Easy) {
        QOVA::CrossTheTilesMiniGameParams params;
        params.Difficulty = difficulty;
        game->GetGameObject()->SetActive(true);
        game->Setup(params);
        game->Show(false);
    }
    // An empty floor with bad tiles only where the test puts them.
    void Clear(std::initializer_list<std::pair<int, int>> bad = {}) {
        game->ClearFailTiles();
        for (auto [row, column] : bad) game->TileAt(row, column)->SetIsCorrect(false);
        game->HighlightValidMoves();
    }
    // A click on the tile and the hop onto it.
    void Step(int row, int column, double wait = 0.25) {
        game->TileAt(row, column)->button->onClick.Invoke();
        RunSeconds(wait);
    }
    int Bad(int column) const { return game->CountFailsInColumn(column); }
    // Counts column 0 as well, so a bad tile in the antechamber would show up in the total.
    int TotalBad() const {
        int total = 0;
        for (int c = 0; c <= 6; ++c) total += Bad(c);
        return total;
    }

    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    CrossTheTilesMiniGame* game = nullptr;
    std::vector<Result> results;
    std::vector<int> alarms;
};

TEST_F(CrossTheTilesMiniGameTest, TheFirstStepGivesEveryRowAndColumnTwoToSixOneBadTile) {
    Start();
    for (int seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        // Thirty fixed seeds cover many layouts and still give the same ones on each run.
        VXToolbox::RandomToolbox::ResetSeed(seed, 0);
        game->ClearFailTiles();
        game->PlaceInitialFailTiles();
        // One bad tile in each of six rows makes six, shared among the five columns 2 to 6. With
        // at least one in each column, exactly one column must hold two, for example 1, 2, 1, 1,
        // 1.
        int doubled = 0;
        for (int c = 2; c <= 6; ++c) {
            EXPECT_GE(Bad(c), 1);
            EXPECT_LE(Bad(c), 2);
            if (Bad(c) == 2) {
                ++doubled;
                EXPECT_LT(c, 6) << "the End column never takes the sixth";
            }
        }
        EXPECT_EQ(doubled, 1);
        for (int r = 0; r < 6; ++r) EXPECT_EQ(game->CountFailsInRow(r), 1);
        EXPECT_EQ(Bad(0) + Bad(1), 0) << "the antechamber and the Start column stay safe";
    }
}

TEST_F(CrossTheTilesMiniGameTest, ExtraBadTilesStayWithinEachDifficultysBounds) {
    struct Case {
        Difficulty difficulty;
        // The highest number of bad tiles allowed on top of the six that each floor begins with.
        int most;
    };
    // Unknown is held to the same bound as Medium.
    for (Case c : {Case{Difficulty::Easy, 1}, Case{Difficulty::Medium, 3}, Case{Difficulty::Unknown, 3},
                   Case{Difficulty::Hard, 5}}) {
        int most = 0;
        for (int seed = 1; seed <= 15; ++seed) {
            // The seed is set before Start, because the layout is drawn during that call.
            VXToolbox::RandomToolbox::ResetSeed(seed, 0);
            Start(c.difficulty);
            // A floor with nine bad tiles has three extras, which is the most Medium allows.
            const int extra = TotalBad() - 6;
            EXPECT_GE(extra, 0);
            EXPECT_LE(extra, c.most) << static_cast<int>(c.difficulty);
            most = std::max(most, extra);
            EXPECT_EQ(Bad(0) + Bad(1), 0);
            for (int r = 0; r < 6; ++r) EXPECT_GE(game->CountFailsInRow(r), 1);
            // On the easier settings a row holds its first bad tile and at most one extra. Hard is
            // left out, since its extras may share a row.
            if (c.difficulty != Difficulty::Hard) {
                for (int r = 0; r < 6; ++r) EXPECT_LE(game->CountFailsInRow(r), 2) << "extras go to different rows";
            }
        }
        // Without this, a game that never added an extra would pass every upper bound above.
        EXPECT_GT(most, 0) << "some seed adds an extra";
    }
    // The same seed is used twice, and the floors are compared tile by tile in the order of the
    // tiles list.
    VXToolbox::RandomToolbox::ResetSeed(4, 0);
    Start(Difficulty::Hard);
    std::vector<bool> first;
    for (auto* tile : game->GetParts().tiles) first.push_back(tile->IsCorrect());
    VXToolbox::RandomToolbox::ResetSeed(4, 0);
    Start(Difficulty::Hard);
    std::vector<bool> again;
    for (auto* tile : game->GetParts().tiles) again.push_back(tile->IsCorrect());
    EXPECT_EQ(again, first) << "a seeded run lays the same floor";
}

TEST_F(CrossTheTilesMiniGameTest, TheAntechamberIsSafeCountsZeroAndCannotBeReentered) {
    // Hard lays the most bad tiles, so a zero count beside the antechamber says more here than on
    // an easier floor.
    Start(Difficulty::Hard);
    EXPECT_EQ(game->CurrentTile(), game->GetParts().antechamberTiles[1]);
    EXPECT_EQ(game->GetParts().playerPiece->IncorrectTilesNearby(), 0);
    EXPECT_FALSE(game->GetParts().playerPiece->warningSign->ActiveSelf());
    EXPECT_FALSE(game->CheatButton()->GetGameObject()->ActiveSelf()) << "nothing to reveal beside the antechamber";
    // Row 1 of column 0 is the antechamber's first tile; the piece began on its second.
    Step(1, 0);
    EXPECT_EQ(game->CurrentTile(), game->GetParts().antechamberTiles[0]) << "walking the antechamber is allowed";
    Clear();
    Step(1, 1, 0.5);
    // The floor was just emptied, so the sign shows even with no bad tile near: it comes with
    // standing on the board, not with danger.
    EXPECT_TRUE(game->GetParts().playerPiece->warningSign->ActiveSelf());
    // A step back into column 0, which must be refused, leaving the piece at row 1, column 1.
    Step(2, 0);
    EXPECT_EQ(game->CurrentTile(), game->TileAt(1, 1)) << "the antechamber is behind the piece now";
    RunSeconds(0.3);
    EXPECT_FALSE(game->GetParts().antechamberTiles[0]->GetGameObject()->ActiveSelf());
    // The antechamber disappears first and the background narrows after it, so the width is
    // checked later than the tiles.
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(game->GetParts().background->SizeDelta().x,
                    CrossTheTilesMiniGame::BackgroundWidthWithoutAntechamber);
}

TEST_F(CrossTheTilesMiniGameTest, MisstepsSoundTheAlarmByLivesLeftAndTheLastFails) {
    Start();
    // The three bad tiles fill the column ahead of row 2, column 1. All three count as near, so
    // diagonal neighbours are included.
    Clear({{1, 2}, {2, 2}, {3, 2}});
    Step(2, 1);
    EXPECT_EQ(game->GetParts().playerPiece->IncorrectTilesNearby(), 3);
    app.RunFrame();
    SaveShot("minigame_cross_tiles.png");
    // The row also serves as the expected number of strikes: row 1 is the first misstep, row 3 the
    // third and last.
    for (int row : {1, 2, 3}) {
        Step(row, 2, 0.3);
        EXPECT_EQ(game->TileAt(row, 2)->State(), State::Open);
        EXPECT_EQ(game->GetParts().strikesDisplay->ShownStrikes(), row);
        if (row < 3) {
            // The first two missteps play out in turn: the alarm, the bubble about 2.5 seconds in,
            // and the piece back in place by about 5.1 seconds. The third ends the game, so none
            // of this is expected for it.
            RunSeconds(2.2);
            EXPECT_EQ(game->GetParts().uiSpeechBubble->ThoughtText()->Text(), "Not Jo!");
            RunSeconds(2.6);
            EXPECT_EQ(game->CurrentTile(), game->TileAt(2, 1)) << "sent back to where it stood";
            EXPECT_EQ(game->GetParts().playerPiece->IncorrectTilesNearby(), 3) << "revealed ones still count";
        }
    }
    // The number rises as lives fall: alarm 1 sounds with two lives left and alarm 3 with none.
    EXPECT_EQ(alarms, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(game->Result(), Result::Fail);
    // The result is known at once but reported late. Nothing has arrived 3.8 seconds after the
    // last step, and the report is there by 5.3.
    RunSeconds(3.5);
    EXPECT_TRUE(results.empty()) << "the imp and the verdict show first";
    RunSeconds(1.5);
    EXPECT_EQ(results, std::vector<Result>{Result::Fail});
    EXPECT_FALSE(state->Date->MidDateMinigameSuccess);
    EXPECT_EQ(Player().Coins(), 100);
}

TEST_F(CrossTheTilesMiniGameTest, ARevealedBadTileIsNeverOfferedAgain) {
    Start();
    Clear({{2, 2}});
    Step(2, 1);
    // Five seconds let the misstep finish and the piece return, so the tile is then refused for
    // being revealed and not because a move is still running.
    Step(2, 2, 5);
    EXPECT_FALSE(game->IsValidMove(game->TileAt(2, 2)));
    EXPECT_FALSE(game->TileAt(2, 2)->IsInteractable());
    Step(2, 2, 0.3);
    // Three lives less the one misstep; the second press must not take another.
    EXPECT_EQ(game->Lives(), 2) << "a second press on it does nothing";
}

TEST_F(CrossTheTilesMiniGameTest, ACleanCrossingOnHardPaysTheJackpotAndTheAchievement) {
    Start(Difficulty::Hard);
    Clear();
    // Straight along row 2 from the first column to the last, with no misstep.
    for (int column = 1; column <= 6; ++column) Step(2, column);
    // After the sixth step the piece keeps moving on its own to leave the board.
    EXPECT_TRUE(game->IsMoving());
    RunSeconds(0.8);
    EXPECT_EQ(game->GetParts().belvyMessage->CurrentTitleText(), "Jackpot! 12 coins!");
    // The 100 coins from SetUp plus the jackpot of 12.
    EXPECT_EQ(Player().Coins(), 112);
    EXPECT_TRUE(Player().Achievements.IsUnlocked(CrossTheTilesMiniGame::JackpotAchievement));
    RunSeconds(2.2);
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
    EXPECT_TRUE(state->Date->MidDateMinigameSuccess);
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
}

TEST_F(CrossTheTilesMiniGameTest, ACrossingWithAMisstepStillWinsButPaysNothing) {
    Start(Difficulty::Medium);
    Clear({{2, 3}});
    Step(2, 1);
    Step(2, 2);
    // Costs a life and puts the piece back at row 2, column 2, from where the crossing goes on.
    Step(2, 3, 5);
    EXPECT_EQ(game->Lives(), 2);
    // The diagonal step to row 1 goes round the revealed tile, then the piece follows that row to
    // the end.
    for (auto [row, column] : {std::pair{1, 3}, std::pair{1, 4}, std::pair{1, 5}, std::pair{1, 6}}) Step(row, column);
    RunSeconds(3);
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
    EXPECT_TRUE(state->Date->MidDateMinigameSuccess);
    // One lost life is enough to lose the jackpot, though the crossing still counts as a success.
    EXPECT_EQ(Player().Coins(), 100);
    EXPECT_FALSE(Player().Achievements.IsUnlocked(CrossTheTilesMiniGame::JackpotAchievement));
}

TEST_F(CrossTheTilesMiniGameTest, TheHintRevealsAnUnseenBadNeighbourAndHidesWhenNoneIsLeft) {
    Start();
    // Two bad tiles touch row 2, column 1, and the third is two columns too far for a hint from
    // there.
    Clear({{1, 2}, {3, 2}, {2, 4}});
    Step(2, 1);
    EXPECT_TRUE(game->CheatButton()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(game->NotVisitedBadTilesAround(), 2);
    game->OnCheat();
    EXPECT_EQ(game->NotVisitedBadTilesAround(), 1);
    // The hint chooses at random, so either tile may come up first; the check asks that exactly
    // one of them is open.
    const bool firstUp = game->TileAt(1, 2)->State() == State::Open;
    EXPECT_NE(firstUp, game->TileAt(3, 2)->State() == State::Open) << "one of the two";
    game->OnCheat();
    EXPECT_EQ(game->TileAt(1, 2)->State(), State::Open);
    EXPECT_EQ(game->TileAt(3, 2)->State(), State::Open);
    EXPECT_FALSE(game->CanCheat());
    EXPECT_FALSE(game->CheatButton()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(game->IsValidMove(game->TileAt(1, 2)));
    // Revealing a tile lowers the hint's count but not the warning number, which still includes
    // open bad tiles.
    EXPECT_EQ(game->GetParts().playerPiece->IncorrectTilesNearby(), 2);
    EXPECT_EQ(game->TileAt(2, 4)->State(), State::Closed) << "a tile out of reach stays hidden";
    // Two hints took 40 of the 100 coins, 20 for each.
    EXPECT_EQ(Player().Coins(), 60);
    // With nothing left to reveal the hint is refused, and no coins are taken.
    game->OnCheat();
    EXPECT_EQ(Player().Coins(), 60);
    // The short wait catches the piece in the middle of its hop.
    Step(2, 2, 0.05);
    EXPECT_FALSE(game->CheatButton()->GetGameObject()->ActiveSelf()) << "no hint during a move";
}

TEST_F(CrossTheTilesMiniGameTest, AWrongTileCountLogsAndBuildsNoBoard) {
    // Dropping one tile leaves 35 where six by six needs 36. The parts are swapped before Start,
    // because the count is checked while the board is being built.
    CrossTheTilesMiniGame::Parts parts = game->GetParts();
    parts.tiles.pop_back();
    game->SetParts(parts);
    QOVATest::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("Tiles count (35) does not match grid dimensions (6x6)."));
    EXPECT_EQ(game->TileAt(2, 1), nullptr);
}

TEST_F(CrossTheTilesMiniGameTest, DebugModeTintsTheBadTilesRed) {
    Start();
    Clear({{0, 3}});
    game->SetDebugMode(true);
    // A tint shows after the next frame. It is read from the green channel: 0 on a red tile, 1 on
    // an untinted one.
    app.RunFrame();
    EXPECT_EQ(game->TileAt(0, 3)->image->GetColor().g, 0);
    EXPECT_EQ(game->TileAt(0, 4)->image->GetColor().g, 1);
    game->SetDebugMode(false);
    app.RunFrame();
    EXPECT_EQ(game->TileAt(0, 3)->image->GetColor().g, 1);
}

} // namespace CrossTheTilesMiniGameTests
} // namespace MiniGameTest

namespace MiniGameTest {
namespace CrossTheTilesMiniGameTests {

TEST_F(CrossTheTilesMiniGameTest, TheStandingTileHandsTheFocusOnAndThenShuts) {
    Start();
    Clear();
    Step(2, 1);
    CrossTheTilesTile* standing = game->CurrentTile();
    // After a hop the focus rests on the tile under the piece, and that tile stays interactable
    // for as long as it holds the focus.
    ASSERT_EQ(events->CurrentSelectedGameObject(), standing->GetGameObject());
    EXPECT_TRUE(standing->IsInteractable());
    // Moving the focus to a neighbour is what lets the old tile shut; the two frames give the game
    // time to notice the change.
    events->SetSelectedGameObject(game->TileAt(2, 2)->GetGameObject());
    app.RunFrames(2);
    EXPECT_FALSE(standing->IsInteractable()) << "focus cannot come back to where the piece stands";
    EXPECT_TRUE(game->TileAt(2, 2)->IsInteractable());
}

} // namespace CrossTheTilesMiniGameTests
} // namespace MiniGameTest
