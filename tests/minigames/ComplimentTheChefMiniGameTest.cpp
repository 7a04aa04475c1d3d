/*
 * Plays a watch-and-repeat memory game through its buttons and public calls, and checks what it
 * says, lights, charges and reports. The fixture installs numbered strings and a small line table,
 * builds the game under the canvas and collects results and choice events. A test usually goes
 * from Start, which draws the sequence, through WatchSequence, which taps and waits out the
 * playback, to Press for each button. The strings sit in global state, so they are cleared again
 * after use. The last test checks on its own how a line key turns into text.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/toolbox/RandomToolbox.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "minigames/MemoryGameTestSupport.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/kit/MemoryGameKit.h"
#include "minigames/memory/ComplimentTheChefMiniGame.h"
#include "minigames/memory/ComplimentTheChefMiniGameSubScene.h"
#include "model/dates/Date.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/TableTestSupport.h"
#include "platform/ContentIndex.h"
#include "support/ShippedTexts.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIFullscreenButton.h"

namespace MiniGameTest {
namespace ComplimentTheChefMiniGameTests {

using QOVA::ComplimentTheChefMiniGame;
using Result = QOVA::ComplimentTheChefMiniGameResult;
using Look = QOVA::ComplimentTheChefMiniGame::ButtonLook;
using QOVA::Model::Difficulty;

class ComplimentTheChefMiniGameTest : public MiniGameFixture {
protected:
    int ScreenWidth() const override { return 960; }
    void SetUp() override {
        MiniGameFixture::SetUp();
        strings = QOVATest::ShippedStrings();
        // The first csv row is the column name, then comes one key per row. Twelve rows give
        // buttons 0 to 5 two each: one for a right press and one for a wrong press.
        std::string csv = "line\n";
        // Row r speaks "line r", so a test reads which row a press used.
        for (int row = 1; row <= 12; ++row) {
            csv += "#chef" + std::to_string(row) + "\n";
            // The table holds the bare key while the text is stored under the key plus "a", the
            // variant that VoicedText falls back to, so the line is found even when the client's
            // own voice has no variant.
            strings->AddString("#chef" + std::to_string(row) + "a", "line " + std::to_string(row));
        }
        for (int i = 1; i <= 6; ++i)
            strings->AddString("#chefSubject0" + std::to_string(i), "Subject " + std::to_string(i));
        strings->AddString(ComplimentTheChefMiniGame::StartKey, "Watch!");
        strings->AddString(ComplimentTheChefMiniGame::RepeatKey, "Repeat!");
        QOVA::Model::GameText::SetStrings(strings);
        QOVATest::RegisterCsvTable(ComplimentTheChefMiniGame::TableName, csv);
        Platform::ContentIndex::Rescan();
        dialogue = TestDialogue::Build(canvas->GetGameObject());
        game = QOVA::ComplimentTheChefMiniGameSubScene::BuildGame(canvas->GetGameObject());
        QOVA::ComplimentTheChefTuning tuning = game->Tuning();
        // WatchSequence and the playback test count on this exact step; if it changes, their waits
        // must change too.
        tuning.timeToHighlightSequenceButton = 0.5f;
        // A negative limit does not block the hint: CanCheat is expected to be true after playback
        // with this value.
        tuning.timesCanCheat = -1;
        game->SetTuning(tuning);
        game->OnComplete = [this](Result r) { results.push_back(r); };
        choices = game->OnChoice.Subscribe([this] { ++choiceEvents; });
        game->OnSceneLoaded();
        state->Date = std::make_shared<QOVA::Model::Date>();
        // With this key as the date's dilemma, a win is expected to set EndDateMinigameSuccess on
        // the date and a loss to leave it false.
        state->Date->EndDateDilemma = ComplimentTheChefMiniGame::SuccessKey;
        Player().AddCoins(100);
    }
    void TearDown() override {
        // GameText holds the strings globally, so they are taken out before another test can read
        // them.
        QOVA::Model::GameText::SetStrings(nullptr);
        MiniGameFixture::TearDown();
    }
    // Passes the test's dialogue player to the game, which is how dialogue.Said() can read the
    // line of the latest press. It may be called repeatedly on one game; each call draws a
    // sequence.
    void Start(Difficulty difficulty = Difficulty::Easy) {
        QOVA::MemoryGameKit::StartDialogueGame(game, dialogue.player, difficulty, false);
    }
    // Taps to start and waits out the sequence.
    void WatchSequence() {
        game->FullscreenButton()->Button()->onClick.Invoke();
        // One step per button plus a tenth of a second of slack: four buttons take 2.0 seconds and
        // the wait is 2.1.
        RunSeconds(0.5 * static_cast<double>(game->Sequence().size()) + 0.1);
    }
    void Press(int b) { game->ChoiceButton(b)->Button()->onClick.Invoke(); }
    // Finds the lowest button that is wrong at every position. It returns -1 when the sequence
    // uses all the buttons, so a caller has to check before pressing.
    int NotInSequence() const {
        for (int b = 0; b < game->ButtonCount(); ++b)
            if (std::find(game->Sequence().begin(), game->Sequence().end(), b) == game->Sequence().end()) return b;
        return -1;
    }

    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    TestDialogue dialogue;
    ComplimentTheChefMiniGame* game = nullptr;
    std::vector<Result> results;
    Engine::Subscription choices;
    int choiceEvents = 0;
};

TEST_F(ComplimentTheChefMiniGameTest, SequencesNeverRepeatAButtonAndFollowTheDifficulty) {
    QOVA::ComplimentTheChefTuning tuning = game->Tuning();
    tuning.easySequenceLength = 2;
    tuning.mediumSequenceLength = 4;
    tuning.hardSequenceLength = 6;
    game->SetTuning(tuning);
    QOVATest::LogCapture log;
    // An unknown difficulty is expected to play at the easy length. The three lengths differ so
    // that a mix-up between the settings shows.
    for (auto [difficulty, length] : {std::pair{Difficulty::Unknown, 2}, std::pair{Difficulty::Easy, 2},
                                      std::pair{Difficulty::Medium, 4}, std::pair{Difficulty::Hard, 6}}) {
        for (int seed = 1; seed <= 10; ++seed) {
            // Start draws the sequence, so the seed has to be set before it.
            VXToolbox::RandomToolbox::ResetSeed(seed, 0);
            Start(difficulty);
            ASSERT_EQ(game->Sequence().size(), static_cast<std::size_t>(length));
            std::set<int> distinct(game->Sequence().begin(), game->Sequence().end());
            EXPECT_EQ(distinct.size(), game->Sequence().size());
            for (int b : game->Sequence()) EXPECT_TRUE(b >= 0 && b < game->ButtonCount());
        }
    }
    // The game still holds the last draw, hard with seed 10, so that is the sequence looked for in
    // the log.
    EXPECT_TRUE(log.Contains("Correct sequence: " + game->GetCorrectButtonSequenceAsString()));
    VXToolbox::RandomToolbox::ResetSeed(7, 0);
    game->GenerateSequence(3);
    // This must be a copy, because the next GenerateSequence replaces the sequence it is compared
    // with.
    const auto first = game->Sequence();
    VXToolbox::RandomToolbox::ResetSeed(7, 0);
    game->GenerateSequence(3);
    EXPECT_EQ(game->Sequence(), first) << "a replayed date draws the same sequence";
}

TEST_F(ComplimentTheChefMiniGameTest, PressesWaitForTheSequenceWhichLightsEachButtonInTurn) {
    Start();
    EXPECT_EQ(game->BelvyMessage()->CurrentTitleText(), "Watch!");
    EXPECT_TRUE(game->FullscreenButton()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(game->CanCheat()) << "nothing to replay before it has played";
    // Tapped by hand instead of through WatchSequence, so the checks below see the game while it
    // is still playing.
    game->FullscreenButton()->Button()->onClick.Invoke();
    EXPECT_TRUE(game->IsPlayingSequence());
    EXPECT_EQ(game->LookOf(game->Sequence()[0]), Look::Green);
    Press(game->Sequence()[0]);
    EXPECT_EQ(game->PlayerInputIndex(), 0) << "a press during playback does nothing";
    EXPECT_EQ(choiceEvents, 0);
    RunSeconds(0.55);
    EXPECT_EQ(game->LookOf(game->Sequence()[0]), Look::Default);
    EXPECT_EQ(game->LookOf(game->Sequence()[1]), Look::Green);
    // Added to the 0.55 above, this ends 0.05 seconds after the last step: for four buttons 0.55 +
    // 1.5 = 2.05 against 2.0.
    RunSeconds(0.5 * static_cast<double>(game->Sequence().size() - 1));
    EXPECT_FALSE(game->IsPlayingSequence());
    EXPECT_TRUE(game->CanCheat());
    EXPECT_EQ(game->BelvyMessage()->CurrentTitleText(), "Repeat!");
    app.RunFrame();
    SaveShot("minigame_compliment_chef.png");
}

TEST_F(ComplimentTheChefMiniGameTest, EachPressSpeaksItsRowAndTheLastRightOneWins) {
    Start();
    WatchSequence();
    const auto sequence = game->Sequence();
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        Press(sequence[i]);
        EXPECT_EQ(dialogue.Said(), "line " + std::to_string(2 * sequence[i] + 1));
        EXPECT_EQ(game->LookOf(sequence[i]), Look::Green);
    }
    EXPECT_EQ(choiceEvents, static_cast<int>(sequence.size()));
    EXPECT_EQ(game->Result(), Result::Success);
    EXPECT_TRUE(results.empty()) << "the player closes the finished game";
    EXPECT_FALSE(game->CanCheat());
    // The button that started the playback is back and now closes the game. This tap, not the last
    // right press, is what reports the result.
    ASSERT_TRUE(game->FullscreenButton()->GetGameObject()->ActiveSelf());
    game->FullscreenButton()->Button()->onClick.Invoke();
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
    EXPECT_TRUE(state->Date->EndDateMinigameSuccess);
    EXPECT_EQ(dialogue.Said(), "") << "closing hides the client's speech";
}

TEST_F(ComplimentTheChefMiniGameTest, TheFirstWrongPressFailsEvenAfterRightOnes) {
    Start(Difficulty::Medium);
    WatchSequence();
    Press(game->Sequence()[0]);
    const int wrong = NotInSequence();
    ASSERT_GE(wrong, 0);
    QOVATest::LogCapture log;
    Press(wrong);
    EXPECT_EQ(dialogue.Said(), "line " + std::to_string(2 * wrong + 2));
    EXPECT_EQ(game->LookOf(wrong), Look::Red);
    EXPECT_EQ(game->Result(), Result::Fail);
    EXPECT_TRUE(log.Contains("Selected <b>" + std::to_string(wrong) + "</b>. <color=red>Incorrect!</color>"));
    // This would have been the right second button. The index stays at 1, the number of right
    // presses before the mistake.
    Press(game->Sequence()[1]);
    EXPECT_EQ(game->PlayerInputIndex(), 1) << "no second chance";
    game->FullscreenButton()->Button()->onClick.Invoke();
    EXPECT_EQ(results, std::vector<Result>{Result::Fail});
    EXPECT_FALSE(state->Date->EndDateMinigameSuccess);
}

TEST_F(ComplimentTheChefMiniGameTest, TheHintReplaysTheSequenceAndKeepsTheProgress) {
    Start(Difficulty::Medium);
    WatchSequence();
    Press(game->Sequence()[0]);
    Press(game->Sequence()[1]);
    game->OnCheat();
    EXPECT_EQ(Player().Coins(), 80);
    EXPECT_TRUE(game->IsPlayingSequence());
    EXPECT_FALSE(game->CanCheat());
    EXPECT_EQ(game->LookOf(game->Sequence()[0]), Look::Green) << "the replay starts from the beginning";
    // OnCheat starts the playback itself, so this waits as long as WatchSequence does but without
    // the tap.
    RunSeconds(0.5 * static_cast<double>(game->Sequence().size()) + 0.1);
    EXPECT_EQ(game->BelvyMessage()->CurrentTitleText(), "Repeat!");
    EXPECT_EQ(game->PlayerInputIndex(), 2);
    // Presses go on from index 2. Had the replay reset the progress, the third button would be
    // judged as the first and fail.
    for (std::size_t i = 2; i < game->Sequence().size(); ++i) Press(game->Sequence()[i]);
    EXPECT_EQ(game->Result(), Result::Success);
}

TEST_F(ComplimentTheChefMiniGameTest, RowsOfTheTableByButtonNumber) {
    Start();
    // Each button owns two neighbouring rows, right then wrong, at 2b + 1 and 2b + 2: button 3 has
    // rows 7 and 8.
    for (auto [button, right, row] : {std::tuple{0, true, 1}, std::tuple{0, false, 2}, std::tuple{3, true, 7},
                                      std::tuple{3, false, 8}, std::tuple{5, false, 12}})
        EXPECT_EQ(game->LineKey(button, right), "#chef" + std::to_string(row));
}

TEST_F(ComplimentTheChefMiniGameTest, TheShippedTuningAndTableFitTheButtons) {
    QOVA::ComplimentTheChefTuning tuning = QOVA::ComplimentTheChefTuning::Load();
    // A sequence repeats no button, so a length above the button count could not be filled.
    for (int length : {tuning.easySequenceLength, tuning.mediumSequenceLength, tuning.hardSequenceLength})
        EXPECT_LE(length, game->ButtonCount());
    EXPECT_EQ(tuning.buttonCaptionKeys.size(), static_cast<std::size_t>(game->ButtonCount()));
}

} // namespace ComplimentTheChefMiniGameTests
} // namespace MiniGameTest

namespace MiniGameTest {
namespace ComplimentTheChefMiniGameTests {

// Voice variants are letters after the key. Posh finds "b" for #line, Earthy falls back to "a" for
// #only, and #none has no text and comes back as the key. There is no fixture here, so the test
// installs and clears the global strings itself.
TEST(MemoryGameLines, AMissingVoiceVariantFallsBackToTheFirstThenToTheKey) {
    auto strings = QOVATest::ShippedStrings();
    strings->AddString("#linea", "plain");
    strings->AddString("#lineb", "posh");
    strings->AddString("#onlya", "only plain");
    QOVA::Model::GameText::SetStrings(strings);
    using QOVA::Model::VoiceType;
    EXPECT_EQ(QOVA::MemoryGameKit::VoicedText("#line", VoiceType::Posh), "posh");
    EXPECT_EQ(QOVA::MemoryGameKit::VoicedText("#only", VoiceType::Earthy), "only plain");
    EXPECT_EQ(QOVA::MemoryGameKit::VoicedText("#none", VoiceType::Posh), "#none");
    EXPECT_EQ(QOVA::MemoryGameKit::VoicedText("", VoiceType::Posh), "");
    QOVA::Model::GameText::SetStrings(nullptr);
}

} // namespace ComplimentTheChefMiniGameTests
} // namespace MiniGameTest
