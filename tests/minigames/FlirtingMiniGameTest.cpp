/*
 * Plays the flirting mini-game through its own reels and buttons and checks its feedback, error
 * count, hint, swapping, final result and recorded statistics. The fixture builds the game under a
 * canvas with shortened pauses, and Play starts a round by running Setup, Show and one frame. A
 * test then fills three reels from the hidden sequence, presses submit and lets simulated time run
 * before reading the outcome. Finished rounds arrive through OnComplete in a shared results list,
 * so a test can check both the outcome and how often it was reported. A last test, which needs no
 * fixture, checks the tuning loaded from content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/MiniGameScreenshot.h"
#include "minigames/choice/FlirtingMiniGame.h"
#include "minigames/choice/FlirtingMiniGameSubScene.h"
#include "minigames/kit/MemoryGameKit.h"
#include "model/dates/Date.h"
#include "model/progression/StatStrings.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "platform/ContentIndex.h"
#include "support/ShippedTexts.h"
#include "ui/BelvyMessageMultilineTitle.h"

namespace MiniGameTest {
namespace FlirtingMiniGameTests {

using QOVA::FlirtingMiniGame;
using QOVA::FlirtingOptionsReel;
using Result = QOVA::FlirtingMiniGameResult;
using Feedback = FlirtingMiniGame::Feedback;

// Holds one game per test, plus helpers that act through the reels and the submit button instead
// of setting the game's state directly.
class FlirtingMiniGameTest : public MiniGameFixture {
protected:
    int ScreenWidth() const override { return 960; }
    void SetUp() override {
        MiniGameFixture::SetUp();
        strings = QOVATest::ShippedStrings();
        strings->AddString(FlirtingMiniGame::TitleSmallKey, "Tell your client what to do!");
        strings->AddString(FlirtingMiniGame::TitleKey, "Choose three flirting techniques");
        QOVA::Model::GameText::SetStrings(strings);
        Platform::ContentIndex::Rescan();
        game = QOVA::FlirtingMiniGameSubScene::BuildGame(canvas->GetGameObject());
        // Short pauses keep the played sequence quick; the order of things is what counts.
        QOVA::FlirtingTuning tuning = game->Tuning();
        tuning.buttonRevealTime = 0.05f;
        tuning.earpieceSeconds = tuning.beforeRevealSeconds = 0.05f;
        tuning.reactionSeconds = 0.1f;
        tuning.endDelaySeconds = 0.2f;
        tuning.timesCanCheat = -1;
        // The edits above were made to a local copy, so they reach the game only through this
        // call.
        game->SetTuning(tuning);
        game->OnSceneLoaded();
        // Appending instead of overwriting lets a test notice a round that reports its result
        // twice.
        game->OnComplete = [this](Result r) { results.push_back(r); };
        Player().AddCoins(100);
    }
    void TearDown() override {
        // The text table is set through a static call and would outlive this test, so it is
        // cleared before the base fixture shuts down.
        QOVA::Model::GameText::SetStrings(nullptr);
        MiniGameFixture::TearDown();
    }
    // Can be called again on the same game; tests do so to change the difficulty or replay.
    // Sequence and pool should be read after this call, since Setup may choose new ones.
    void Play(QOVA::Model::Difficulty difficulty = QOVA::Model::Difficulty::Easy) {
        QOVA::SceneCharactersMiniGameParams params;
        params.Difficulty = difficulty;
        game->Setup(params);
        game->Show(false);
        app.RunFrame();
    }
    FlirtingOptionsReel* Reel(int i) { return game->GetParts().reels[static_cast<std::size_t>(i)]; }
    // What a player does: open the reel and click the entry showing the technique.
    void Choose(int reel, const std::string& icon) {
        game->ShowReel(Reel(reel));
        // AllButtons also returns entries the current pool leaves inactive, hence the ActiveSelf
        // check. The loop stops at the first match, so one call clicks one entry, and a missing
        // icon is recorded as a test failure.
        for (QOVA::UIButton* button : Reel(reel)->AllButtons())
            if (Reel(reel)->IconOf(button) == icon && button->GetGameObject()->ActiveSelf()) {
                button->Button()->onClick.Invoke();
                return;
            }
        ADD_FAILURE() << "no entry " << icon;
    }
    void ChooseAll(const std::array<std::string, 3>& icons) {
        for (int i = 0; i < 3; ++i) Choose(i, icons[static_cast<std::size_t>(i)]);
    }
    // A pool technique outside the hidden sequence.
    std::string Outsider() {
        for (const auto& icon : game->SelectedSprites())
            if (std::find(game->CorrectSequence().begin(), game->CorrectSequence().end(), icon) ==
                game->CorrectSequence().end())
                return icon;
        return "";
    }
    bool SubmitShown() { return game->GetParts().submitButton->GetGameObject()->ActiveSelf(); }
    void SubmitAndWait() {
        // A failed ASSERT leaves this helper but not the calling test, which carries on with its
        // own checks.
        ASSERT_TRUE(SubmitShown());
        game->GetParts().submitButton->Button()->onClick.Invoke();
        EXPECT_TRUE(game->IsPlayingSequence());
        // Must outlast the whole played sequence with the shortened pauses; longer pauses in SetUp
        // need a longer wait here.
        RunSeconds(1.6);
        EXPECT_FALSE(game->IsPlayingSequence());
    }
    Platform::Color FaceColour(int reel) {
        // Relies on the order of images under the selected button: the second one carries the
        // feedback colour. The reel must have a selection, and a change in the button's layout can
        // shift the index.
        auto images = Reel(reel)->SelectedButton()->GetGameObject()->GetComponentsInChildren<Engine::UI::Image>(true);
        return images[1]->GetColor();
    }
    void Shot(const std::string& name) {
        RunSeconds(0.6);
        SaveScreenshot(name);
    }

    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    // Null until SetUp builds the game; the fixture never deletes it.
    FlirtingMiniGame* game = nullptr;
    std::vector<Result> results;
};

TEST_F(FlirtingMiniGameTest, ThePoolAndTheHiddenSequenceFollowTheDifficulty) {
    struct Case {
        QOVA::Model::Difficulty difficulty;
        std::size_t pool;
    };
    for (Case c : {Case{QOVA::Model::Difficulty::Easy, 4}, Case{QOVA::Model::Difficulty::Medium, 5},
                   Case{QOVA::Model::Difficulty::Hard, 6}}) {
        Play(c.difficulty);
        EXPECT_EQ(game->SelectedSprites().size(), c.pool);
        const auto& sequence = game->CorrectSequence();
        EXPECT_NE(sequence[0], sequence[1]);
        EXPECT_NE(sequence[1], sequence[2]);
        EXPECT_NE(sequence[0], sequence[2]);
        for (const auto& icon : sequence)
            EXPECT_NE(std::find(game->SelectedSprites().begin(), game->SelectedSprites().end(), icon),
                      game->SelectedSprites().end());
        int shown = 0;
        // Each active flag adds 0 or 1, so the hard pool of six gives seven with the default
        // entry.
        for (auto* button : Reel(0)->AllButtons()) shown += button->GetGameObject()->ActiveSelf();
        EXPECT_EQ(shown, static_cast<int>(c.pool) + 1) << "the pool and the default entry";
    }
}

TEST_F(FlirtingMiniGameTest, FeedbackColoursTellRightPlaceWrongPlaceAndNoUse) {
    Play();
    const auto& s = game->CorrectSequence();
    // Left right, middle holds the left's technique (wrong place), right holds one outside the sequence.
    ChooseAll({s[0], s[2], Outsider()});
    SubmitAndWait();
    // Take a sequence A, B, C with D outside it: the reels hold A, C, D. A is in its place, C
    // belongs to the right reel, and D belongs nowhere.
    EXPECT_EQ(game->ReelFeedback(0), Feedback::Correct);
    EXPECT_EQ(game->ReelFeedback(1), Feedback::InSequence);
    EXPECT_EQ(game->ReelFeedback(2), Feedback::Wrong);
    EXPECT_EQ(FaceColour(0), FlirtingMiniGame::FeedbackColour(Feedback::Correct));
    EXPECT_EQ(FaceColour(1), FlirtingMiniGame::FeedbackColour(Feedback::InSequence));
    EXPECT_EQ(FaceColour(2), FlirtingMiniGame::FeedbackColour(Feedback::Wrong));
    // Errors count attempts, not reels: two reels are off here, yet the count rises by one.
    EXPECT_EQ(game->Errors(), 1);
    EXPECT_EQ(game->GetParts().duplicatesHolder->GetTransform().ChildCount(), 3) << "the ghost row of the attempt";
    Shot("minigame_flirting_feedback.png");
    EXPECT_TRUE(results.empty());
}

TEST_F(FlirtingMiniGameTest, ARotatedSequenceGivesThreeAmberAndAnError) {
    Play();
    const auto& s = game->CorrectSequence();
    // A sequence A, B, C is entered as B, C, A, so all the techniques are right and none is in its
    // place.
    ChooseAll({s[1], s[2], s[0]});
    SubmitAndWait();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(game->ReelFeedback(i), Feedback::InSequence) << i;
    EXPECT_EQ(game->Errors(), 1);
    EXPECT_EQ(game->CurrentResult(), Result::Fail);
}

TEST_F(FlirtingMiniGameTest, ThreeErrorsFailOnce) {
    Play();
    const auto& s = game->CorrectSequence();
    for (int attempt = 0; attempt < 3; ++attempt) {
        ChooseAll({s[1], s[2], s[0]});
        if (attempt > 0) {
            EXPECT_TRUE(SubmitShown()) << "the reels keep their choices";
        }
        SubmitAndWait();
    }
    EXPECT_EQ(game->Errors(), 3);
    // Covers the 0.2 second end delay set in SetUp, after which the result is reported.
    RunSeconds(0.4);
    EXPECT_EQ(results, std::vector<Result>{Result::Fail});
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
}

TEST_F(FlirtingMiniGameTest, TheHintLowersTheErrorCountAndShowsOnlyAfterAMistake) {
    Play();
    EXPECT_FALSE(game->CanCheat());
    EXPECT_FALSE(game->CheatButton()->GetGameObject()->ActiveSelf());
    // Called directly, past the hidden button, to show that the game itself refuses the hint and
    // takes no coins.
    game->OnCheat();
    EXPECT_EQ(Player().Coins(), 100) << "no hint before a wrong sequence";
    const auto& s = game->CorrectSequence();
    for (int attempt = 0; attempt < 2; ++attempt) {
        ChooseAll({s[1], s[2], s[0]});
        SubmitAndWait();
    }
    EXPECT_EQ(game->Errors(), 2);
    EXPECT_TRUE(game->CheatButton()->GetGameObject()->ActiveSelf());
    // One hint takes the errors from 2 to 1 and costs 20 of the 100 coins.
    game->OnCheat();
    EXPECT_EQ(game->Errors(), 1);
    EXPECT_EQ(Player().Coins(), 80);
    // So a fourth attempt is possible: two more wrong ones, then the right one.
    for (int attempt = 0; attempt < 1; ++attempt) {
        ChooseAll({s[1], s[2], s[0]});
        SubmitAndWait();
    }
    // Without the hint this would have been the third error, which ends the round as a failure.
    EXPECT_EQ(game->Errors(), 2);
    ChooseAll({s[0], s[1], s[2]});
    SubmitAndWait();
    RunSeconds(0.4);
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
}

TEST_F(FlirtingMiniGameTest, AChoiceHeldByAnotherReelSwapsOrClearsIt) {
    Play();
    // Copied, so the expected icons stay fixed while the reels change.
    auto pool = game->SelectedSprites();
    Choose(0, pool[0]);
    Choose(1, pool[1]);
    // The middle reel takes the left's technique: the two swap.
    Choose(1, pool[0]);
    EXPECT_EQ(game->ReelIcon(0), pool[1]);
    EXPECT_EQ(game->ReelIcon(1), pool[0]);
    // The game's record and the reel's own selection must agree after a swap, so both are checked.
    EXPECT_EQ(Reel(0)->SelectedSprite(), pool[1]);
    Choose(2, pool[2]);
    EXPECT_TRUE(SubmitShown());
    // An empty reel taking a held technique leaves the other reel empty.
    game->Setup({});
    app.RunFrame();
    pool = game->SelectedSprites();
    ASSERT_EQ(pool.size(), 4u) << "an unknown difficulty plays the easy pool";
    Choose(0, pool[0]);
    Choose(2, pool[1]);
    Choose(1, pool[0]);
    // The reels held P0, nothing, P1. The middle one had nothing to give back for P0, so the left
    // ends up empty and submit is hidden again.
    EXPECT_EQ(game->ReelIcon(0), "");
    EXPECT_FALSE(Reel(0)->IsAnyOptionSelected());
    EXPECT_EQ(game->ReelIcon(1), pool[0]);
    EXPECT_FALSE(SubmitShown());
    Shot("minigame_flirting_choosing.png");
}

TEST_F(FlirtingMiniGameTest, ListenersAreSubscribedOnceHoweverOftenSetupRuns) {
    Play();
    Play();
    Play();
    for (int i = 0; i < 3; ++i) {
        // A count that grew with each Setup would make one click run the same handler several
        // times.
        EXPECT_EQ(Reel(i)->onOptionSelected.SubscriberCount(), 1u);
        EXPECT_EQ(Reel(i)->onReelOpen.SubscriberCount(), 1u);
        EXPECT_EQ(Reel(i)->onReelClosed.SubscriberCount(), 1u);
    }
}

TEST_F(FlirtingMiniGameTest, TheRightSequenceSucceedsAndRecordsTheTechniques) {
    // The date and its dilemma key are in place before the round, so that the win can be recorded
    // on the date.
    state->Date = std::make_shared<QOVA::Model::Date>();
    state->Date->EndDateDilemma = FlirtingMiniGame::SuccessKey;
    Play();
    const auto s = game->CorrectSequence();
    ChooseAll({s[0], s[1], s[2]});
    SubmitAndWait();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(game->ReelFeedback(i), Feedback::Correct);
    // The candidate answers the third right move with a different technique of its own.
    EXPECT_NE(game->LastCandidateAnimation(), game->LastClientAnimation());
    EXPECT_NE(game->LastCandidateAnimation().find("characterAnim_"), std::string::npos);
    RunSeconds(0.4);
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
    EXPECT_TRUE(state->Date->EndDateMinigameSuccess);
    EXPECT_EQ(Player().Stats.GetIntStatValue(QOVA::Model::StatStrings::flirtingTechniquesUsed), 3);

    // A second win counts only the techniques not found before.
    std::set<std::string> found(s.begin(), s.end());
    results.clear();
    // A finished round can leave the game object inactive, as the three-error test shows, so it is
    // switched on before the replay.
    game->GetGameObject()->SetActive(true);
    Play();
    const auto again = game->CorrectSequence();
    // The set merges repeats: a first win with A, B, C and a second with B, C, D give an expected
    // total of 4, not 6.
    found.insert(again.begin(), again.end());
    ChooseAll({again[0], again[1], again[2]});
    SubmitAndWait();
    RunSeconds(0.4);
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
    EXPECT_EQ(Player().Stats.GetIntStatValue(QOVA::Model::StatStrings::flirtingTechniquesUsed),
              static_cast<int>(found.size()));
}

TEST(FlirtingTuningFile, TheShippedTuningHoldsSixDistinctTechniques) {
    Platform::ContentIndex::Rescan();
    QOVA::FlirtingTuning tuning = QOVA::FlirtingTuning::Load();
    ASSERT_EQ(tuning.techniques.size(), 6u);
    std::set<std::string> icons;
    for (const auto& technique : tuning.techniques) icons.insert(technique.Icon);
    // The set drops repeated icons, so two techniques sharing one would give 5 here although the
    // list still holds six.
    EXPECT_EQ(icons.size(), 6u);
}

} // namespace FlirtingMiniGameTests
} // namespace MiniGameTest
