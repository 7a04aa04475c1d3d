/*
 * Plays the perfume game from the first press to the reported result. A hold inside the spray area
 * adds to a timer, finishing grades the distance between that timer and the target, and the
 * verdict is shown for some seconds before OnComplete runs and the game switches itself off. The
 * grading and the result text are also checked alone, without a scene. The fixture fixes the
 * target and the thresholds, so the expected grades follow from the lengths of the holds.
 */
#include <gtest/gtest.h>

#include "characters/SceneCharacter.h"
#include "engine/audio/AudioManager.h"
#include "engine/input/Mouse.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "minigames/SoundLog.h"
#include "minigames/TimingGameFixture.h"
#include "minigames/timing/PerfumeMiniGame.h"
#include "minigames/timing/PerfumeMiniGameSubScene.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/dates/Date.h"
#include "shell/audio/OneShotAudio.h"
#include "support/LogCapture.h"
#include "support/ShippedTexts.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"

namespace MiniGameTest {
namespace PerfumeMiniGameTests {

using QOVA::PerfumeMiniGame;
using Result = QOVA::PerfumeMiniGameResult;

// Builds one game per case and drives it with mouse, pad and clock. Play must come before any
// hold, because it sets the game up and shows it.
class PerfumeMiniGameTest : public TimingGameFixture {
protected:
    void SetUp() override {
        TimingGameFixture::SetUp();
        strings->AddString("#perfumeGame08", "You sprayed for @seconds seconds");
        strings->AddString("#perfumeGame01", "Perfect!");
        strings->AddString("#perfumeGame05", "Not enough!");
        strings->AddString("#belvyperfume01", "Spray for exactly the time shown!");
        strings->AddString("#belvy_perfume_cheat_not_enough", "About @perfumeSeconds more seconds.");
        strings->AddString("#belvy_perfume_cheat_just_right", "Within @perfumeSeconds seconds!");
        strings->AddString("#belvy_perfume_cheat_too_much", "@perfumeSeconds seconds too much.");
        Engine::SoundGroup loop;
        // The looping group is registered under the game's own sound name, for the checks on
        // whether the spray loop is playing.
        loop.name = PerfumeMiniGame::SprayLoopSound;
        loop.loop = true;
        Engine::AudioManager::AddGroup(loop);
        main = MainCamera({0, 2.2f, -10});
        game = QOVA::PerfumeMiniGameSubScene::BuildGame(nullptr, main);
        QOVA::PerfumeTuning tuning = game->Tuning();
        // A list with one entry leaves nothing to chance: each easy game has the target 4.
        tuning.easyTimes = {4};
        tuning.thresholds = {0.25f, 0.5f, 1.0f, 1.5f};
        tuning.timesCanCheat = 1;
        game->SetTuning(tuning);
        // Results are collected in a list and not in a single value, so a result reported twice
        // would show.
        game->OnComplete = [this](Result r) { results.push_back(r); };
        state->Date = std::make_shared<QOVA::Model::Date>();
        // Names this game as the one the date is waiting for; the cases then look at the date's
        // success flag.
        state->Date->MidDateDilemma = PerfumeMiniGame::SuccessKey;
        Player().AddCoins(100);
        client = QOVA::Model::Character::Create(state->GenerateID());
        QOVA::Model::CharacterCreator::SetupRandomCharacter(*client, false);
    }
    // The short run after Show gives the opening some frames before input arrives. Calling it
    // again on the same game starts a new round.
    void Play(QOVA::Model::Difficulty difficulty = QOVA::Model::Difficulty::Easy) {
        QOVA::CharacterMiniGameParams params;
        params.Difficulty = difficulty;
        params.Character = client;
        game->Setup(params);
        game->Show(true);
        RunSeconds(0.2);
    }
    // Screen points (y up) inside and to the right of the spray area.
    Platform::Vector2 Inside() const { return game->GetParts().backingRect->ScreenRect().Center(); }
    // Lies 20 beyond the right edge at the height of the centre, so only the horizontal position
    // differs from a hold that counts.
    Platform::Vector2 Outside() const {
        const Platform::Rect area = game->GetParts().backingRect->ScreenRect();
        return {area.xMax() + 20, area.Center().y};
    }

    void HoldFor(double seconds) { HoldFor(seconds, Inside()); }
    // The pointer is moved before the press, so the hold begins at the given place. The extra
    // frame after the release lets the game see that the button is up; without it a following
    // press could look like the same hold.
    void HoldFor(double seconds, Platform::Vector2 at) {
        MoveMouse(at);
        Engine::InputSystem::Press(mouse->LeftButton());
        RunSeconds(seconds);
        Engine::InputSystem::Release(mouse->LeftButton());
        app.RunFrame();
    }
    QOVA::UIButton* Finish() { return game->GetParts().finishButton; }
    // Asks for the state in the hierarchy, so a control under a hidden parent counts as inactive,
    // and so does a null one.
    bool Active(Engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }

    Engine::Camera* main = nullptr;
    std::shared_ptr<QOVA::Model::Character> client;
    PerfumeMiniGame* game = nullptr;
    std::vector<Result> results;
};

// The sprayed times are mostly quarters of a second, which floats hold exactly, so the comparisons
// at the edges are not blurred by rounding. With the target 4, 3.5 is off by 0.5 and still Great,
// while 2.25 is off by 1.75, past the last threshold, and is NotEnough because it is short. The
// same distance above, 5.75, is TooMuch.
TEST(PerfumeGrades, ADifferenceEqualToAThresholdEarnsThatGrade) {
    const QOVA::PerfumeResultThresholds t{0.25f, 0.5f, 1.0f, 1.5f};
    struct Case {
        float sprayed;
        Result result;
    };
    for (Case c : {Case{4, Result::Perfect}, Case{4.25f, Result::Perfect}, Case{3.75f, Result::Perfect},
                   Case{3.5f, Result::Great}, Case{5, Result::Good}, Case{2.5f, Result::Average},
                   Case{5.5f, Result::Average}, Case{2.25f, Result::NotEnough}, Case{0, Result::NotEnough},
                   Case{5.75f, Result::TooMuch}, Case{99.9f, Result::TooMuch}}) {
        SCOPED_TRACE(c.sprayed);
        EXPECT_EQ(PerfumeMiniGame::Grade(4, c.sprayed, t), c.result);
    }
}

TEST(PerfumeGrades, TheTimeTextShowsTheTargetWhenPerfectAndIsColouredByResult) {
    // There is no fixture here, so the text table is put in place by hand and taken away at the
    // end; it is shared, and later tests would otherwise see it.
    auto strings = QOVATest::ShippedStrings();
    strings->AddString("#perfumeGame08", "@seconds s");
    QOVA::Model::GameText::SetStrings(strings);
    struct Case {
        Result result;
        float sprayed;
        const char* text;
    };
    // A perfect 4.1 is shown as the plain target 4. The others are rounded to one decimal, so 4.96
    // becomes 5.0 with its zero kept. The result is passed in and not worked out again, so it
    // alone picks the colour.
    for (Case c : {Case{Result::Perfect, 4.1f, "<color=#00FF00>4</color> s"},
                   Case{Result::Great, 4.44f, "<color=#00FF00>4.4</color> s"},
                   Case{Result::Good, 4.96f, "<color=#00FF00>5.0</color> s"},
                   Case{Result::Average, 2.5f, "<color=#FFEB04>2.5</color> s"},
                   Case{Result::NotEnough, 1.2f, "<color=#FF0000>1.2</color> s"},
                   Case{Result::TooMuch, 7.0f, "<color=#FF0000>7.0</color> s"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PerfumeMiniGame::FinalTimeText(c.result, c.sprayed, 4), c.text);
    }
    QOVA::Model::GameText::SetStrings(nullptr);
}

TEST_F(PerfumeMiniGameTest, TheDifficultyPicksTheTimesAndTheBackground) {
    QOVA::PerfumeTuning tuning = game->Tuning();
    tuning.easyTimes = {3};
    tuning.mediumTimes = {6};
    tuning.hardTimes = {9};
    game->SetTuning(tuning);
    using D = QOVA::Model::Difficulty;
    struct Case {
        D difficulty;
        float target;
        Engine::GameObject* background;
    };
    const auto& parts = game->GetParts();
    // An unknown difficulty plays as easy. All rounds use the same game, so each one must also
    // switch off the background of the round before.
    for (Case c : {Case{D::Unknown, 3, parts.easyBackground}, Case{D::Easy, 3, parts.easyBackground},
                   Case{D::Medium, 6, parts.mediumBackground}, Case{D::Hard, 9, parts.hardBackground}}) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        Play(c.difficulty);
        EXPECT_FLOAT_EQ(game->TargetTime(), c.target);
        EXPECT_EQ(parts.sprayTargetLabel->Text(), std::to_string(static_cast<int>(c.target)));
        for (Engine::GameObject* background : {parts.easyBackground, parts.mediumBackground, parts.hardBackground})
            EXPECT_EQ(background->ActiveSelf(), background == c.background);
    }
}

// Gives the screen a width of its own for the case that takes screenshots; everything else comes
// from the base fixture.
class PerfumeMiniGameScreenTest : public PerfumeMiniGameTest {
protected:
    int ScreenWidth() const override { return 960; }
};

// Follows a whole winning round. Each hold may be off by 0.05, so the sum stays well inside the
// 0.25 allowed for Perfect.
TEST_F(PerfumeMiniGameScreenTest, TwoHoldsAddUpAndTheExactTargetIsPerfectInGreen) {
    Play();
    Shot("minigame_perfume_start.png");
    EXPECT_TRUE(game->CanSpray());
    EXPECT_FALSE(Active(Finish())) << "nothing to finish before the first spray";
    EXPECT_EQ(game->GetParts().belvyMessageTitle->CurrentTitleText(), "Spray for exactly the time shown!");
    HoldFor(2);
    EXPECT_NEAR(game->SprayTimer(), 2, 0.05f);
    EXPECT_TRUE(Active(Finish()));
    EXPECT_FALSE(game->GetParts().belvyMessageTitle->GetGameObject()->ActiveSelf()) << "hidden once spraying";
    EXPECT_FALSE(game->GetParts().sprayPS->IsPlaying());
    EXPECT_FALSE(game->IsSprayLoopPlaying());
    // Written out instead of using HoldFor, because the picture has to be taken while the button
    // is still down.
    MoveMouse(Inside());
    Engine::InputSystem::Press(mouse->LeftButton());
    RunSeconds(2);
    Shot("minigame_perfume_spraying.png");
    Engine::InputSystem::Release(mouse->LeftButton());
    app.RunFrame();
    EXPECT_NEAR(game->SprayTimer(), 4, 0.05f);

    QOVATest::LogCapture log;
    Finish()->Button()->onClick.Invoke();
    EXPECT_EQ(game->Result(), Result::Perfect);
    EXPECT_TRUE(game->IsFinished());
    EXPECT_FALSE(Active(Finish()));
    EXPECT_FALSE(game->GetParts().sprayBottle->ActiveSelf());
    EXPECT_FALSE(Active(game->CheatButton()));
    EXPECT_EQ(game->GetParts().finalSprayTimeLabel->Text(), "You sprayed for <color=#00FF00>4</color> seconds");
    // The final time moves in after a delay, so it is looked for only after about a second.
    RunSeconds(1.1);
    EXPECT_TRUE(Active(game->GetParts().finalSprayTimeLabel));
    Shot("minigame_perfume_result.png");
    HoldFor(1);
    EXPECT_NEAR(game->SprayTimer(), 4, 0.05f) << "no spraying after the finish";
    // Long enough for the result to be shown and the game to close; only then are the reported
    // result, the inactive game and the date's flag checked.
    RunSeconds(6);
    EXPECT_EQ(results, (std::vector<Result>{Result::Perfect}));
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(state->Date->MidDateMinigameSuccess);
}

TEST_F(PerfumeMiniGameTest, TooLittleIsNotEnoughInRedAndReportsNoSuccess) {
    Play();
    HoldFor(1);
    // A secondary tap finishes once something was sprayed.
    Tap(pad->ButtonNorth());
    EXPECT_EQ(game->Result(), Result::NotEnough);
    EXPECT_EQ(game->GetParts().finalSprayTimeLabel->Text(), "You sprayed for <color=#FF0000>1.0</color> seconds");
    RunSeconds(6);
    EXPECT_EQ(results, (std::vector<Result>{Result::NotEnough}));
    EXPECT_FALSE(state->Date->MidDateMinigameSuccess);
}

// The result label sounds the verdict as it moves in; the game adds no second one.
TEST_F(PerfumeMiniGameTest, TheVerdictSoundPlaysOnce) {
    QOVA::OneShotAudio::BindEvents();
    struct Case {
        double sprayed;
        Result result;
        const char* sound;
    };
    // The game of the first round is used again, and the timer must start from zero: a left-over 4
    // plus 1 would be 5, which is off by 1 and would be graded Good instead of NotEnough.
    for (const Case& c :
         {Case{4, Result::Perfect, "PositiveResultSFX"}, Case{1, Result::NotEnough, "NegativeResultSFX"}}) {
        // The game has switched itself off at the end of the round before.
        game->GetGameObject()->SetActive(true);
        Play();
        HoldFor(c.sprayed);
        // Created after the hold, so it hears only what the finish sets off.
        SoundLog sounds;
        Finish()->Button()->onClick.Invoke();
        // Stops here on a wrong grade, since the sound expected below depends on it.
        ASSERT_EQ(game->Result(), c.result);
        RunSeconds(6);
        EXPECT_EQ(sounds.Only({"PositiveResultSFX", "NegativeResultSFX"}), std::vector<std::string>{c.sound})
            << c.sprayed << " s";
        EXPECT_EQ(sounds.Count("GenericHUDAppearSFX"), 1) << "the final time appears once";
    }
    EXPECT_EQ(results, (std::vector<Result>{Result::Perfect, Result::NotEnough}));
}

// Until something has been sprayed the finish button stays hidden and the secondary tap is
// ignored, so a round cannot end at zero by accident.
TEST_F(PerfumeMiniGameTest, HoldsOutsideTheAreaAndEarlyTapsDoNothing) {
    Play();
    Tap(pad->ButtonNorth());
    EXPECT_FALSE(game->IsFinished()) << "a secondary tap before any spraying";
    HoldFor(1, Outside());
    EXPECT_FLOAT_EQ(game->SprayTimer(), 0);
    EXPECT_FALSE(game->GetParts().sprayBottle->ActiveSelf());
    EXPECT_FALSE(Active(Finish()));
}

// Leaving the area ends the spray for the rest of that hold. The bottle still follows the pointer,
// so seeing it does not mean that time is being added.
TEST_F(PerfumeMiniGameTest, DraggingOutStopsTheSprayAndBackDoesNotResumeIt) {
    Play();
    MoveMouse(Inside());
    Engine::InputSystem::Press(mouse->LeftButton());
    RunSeconds(1);
    EXPECT_TRUE(game->GetParts().sprayPS->IsPlaying());
    EXPECT_TRUE(game->IsSprayLoopPlaying());
    MoveMouse(Outside());
    // Read once the pointer is outside, so that the close comparison below shows whether the
    // second of holding after the return added anything.
    const float sprayed = game->SprayTimer();
    EXPECT_FALSE(game->GetParts().sprayBottle->ActiveSelf());
    EXPECT_FALSE(game->GetParts().sprayPS->IsPlaying());
    EXPECT_FALSE(game->IsSprayLoopPlaying());
    MoveMouse(Inside());
    RunSeconds(1);
    EXPECT_TRUE(game->GetParts().sprayBottle->ActiveSelf()) << "the bottle follows the pointer back";
    EXPECT_NEAR(game->SprayTimer(), sprayed, 1e-4f) << "still the same hold";
    Engine::InputSystem::Release(mouse->LeftButton());
    app.RunFrame();
    HoldFor(0.5);
    EXPECT_NEAR(game->SprayTimer(), sprayed + 0.5f, 0.05f) << "a new hold sprays again";
}

TEST_F(PerfumeMiniGameTest, TheTimeIsCappedAtNinetyNinePointNine) {
    Play();
    // At ten times the speed, 11 seconds of holding give about 110 seconds of spraying, which
    // passes the cap without running that many frames.
    Engine::Time::SetTimeScale(10);
    HoldFor(11);
    // The scale is shared by everything that uses the engine's clock, so it goes back to 1 as soon
    // as the hold is over.
    Engine::Time::SetTimeScale(1);
    EXPECT_GT(game->SprayTimer(), 99.9f);
    // The timer runs past 99.9 while spraying; the cap is applied on finishing, so the label and
    // the grade use the capped value.
    game->FinishClicked();
    EXPECT_FLOAT_EQ(game->SprayTimer(), 99.9f);
    EXPECT_EQ(game->Result(), Result::TooMuch);
    EXPECT_EQ(game->GetParts().finalSprayTimeLabel->Text(), "You sprayed for <color=#FF0000>99.9</color> seconds");
}

// The hint compares the time sprayed so far with the target and picks both the wording and the
// look from the difference.
TEST_F(PerfumeMiniGameTest, TheHintTellsHowFarOffTheTimeIs) {
    QOVA::PerfumeTuning tuning = game->Tuning();
    // The fixture allows one hint; -1 lets this case ask three times.
    tuning.timesCanCheat = -1;
    game->SetTuning(tuning);
    Play();
    EXPECT_FALSE(Active(game->CheatButton())) << "offered only once spraying";
    HoldFor(1);
    ASSERT_TRUE(Active(game->CheatButton()));
    QOVA::BelvyMessageTitle* title = game->GetParts().belvyMessageTitle;
    struct Step {
        double hold;
        const char* text;
        QOVA::BelvyMessageTitleType look;
    };
    // The holds add up on top of the first second. After 1 second 3 are missing, after 3 the time
    // is 1 off and counts as just right, and after 6 it is 2 too much.
    for (Step s : {Step{0, "About 3 more seconds.", QOVA::BelvyMessageTitleType::Regular},
                   Step{2, "Within 1 seconds!", QOVA::BelvyMessageTitleType::Positive},
                   Step{3, "2 seconds too much.", QOVA::BelvyMessageTitleType::Negative}}) {
        SCOPED_TRACE(s.text);
        if (s.hold > 0) HoldFor(s.hold);
        game->CheatButton()->UIButton()->Button()->onClick.Invoke();
        EXPECT_EQ(title->CurrentTitleText(), s.text);
        EXPECT_EQ(title->CurrentMessageType(), s.look);
    }
    // Each hint costs 20, so three of them leave 40 of the 100 coins.
    EXPECT_EQ(Player().Coins(), 100 - 3 * 20);
    game->FinishClicked();
    // Finishing ends the offer even though the number of hints has no limit here.
    EXPECT_FALSE(game->CanCheat());
    EXPECT_FALSE(Active(game->CheatButton()));
}

TEST_F(PerfumeMiniGameTest, TheStandAloneSceneMakesAClientOnlyWhenThereIsNoneAndPlaysEasy) {
    Engine::GameObject* root = Engine::GameObject::Create("PerfumeScene");
    // The root stays inactive until both the game and the scene component are in place, and is
    // switched on only then, so the component finds the finished game.
    root->SetActive(false);
    PerfumeMiniGame* own = QOVA::PerfumeMiniGameSubScene::BuildGame(root, main);
    auto* scene = root->AddComponent<QOVA::PerfumeMiniGameSubScene>();
    root->SetActive(true);
    ASSERT_EQ(scene->Game(), own);
    EXPECT_TRUE(scene->IsLoaded());
    scene->CreateTestData();
    const auto made = state->Client();
    ASSERT_TRUE(made);
    // The second call must keep the same client object, so a client that is already in the state
    // is not replaced by a test one.
    scene->CreateTestData();
    EXPECT_EQ(state->Client(), made) << "a client already there stays";
    scene->SceneLoaded(0);
    EXPECT_TRUE(own->GetGameObject()->ActiveSelf());
    EXPECT_EQ(own->GetParts().sceneCharacter->Character(), made);
    EXPECT_TRUE(own->GetParts().easyBackground->ActiveSelf());
    EXPECT_EQ(own->GetParts().belvyMessageTitle->CurrentTitleText(), "Spray for exactly the time shown!")
        << "shown without an intro";
}

// Reads the real tuning file, not the values set by the fixture. The reader logs what it cannot
// use or has to clamp, so a log without warnings and errors means that no default had to step in.
TEST_F(PerfumeMiniGameTest, TheShippedTuningStaysInRange) {
    QOVATest::LogCapture log;
    QOVA::PerfumeTuning tuning = QOVA::PerfumeTuning::Load();
    EXPECT_TRUE(log.Texts(Platform::LogLevel::Warning).empty() && log.Texts(Platform::LogLevel::Error).empty())
        << "the shipped file holds every value, each of its kind and within its range";
    const auto& t = tuning.thresholds;
    // The thresholds must not fall from Perfect to Average, because each grade covers the
    // differences above the one before it: with 0.25 and 0.5, Great is what lies between them.
    EXPECT_LE(t.Perfect, t.Great);
    EXPECT_LE(t.Great, t.Good);
    EXPECT_LE(t.Good, t.Average);
}

} // namespace PerfumeMiniGameTests
} // namespace MiniGameTest
