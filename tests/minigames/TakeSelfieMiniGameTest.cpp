/*
 * Plays the selfie game on a headless screen and checks how two faces become one verdict. Play
 * sets the game up, shows it and waits until the phone is raised; Pose then forces changes until
 * both faces are of the wanted kinds, and Shutter takes the photo through the button. The verdict
 * can be read from the game at once, while OnComplete reports it later, after the flash, into
 * results. Fixed expression pools and a fixed random seed keep the draws repeatable.
 */
#include <gtest/gtest.h>

#include "characters/CharacterEmote.h"
#include "characters/EyesController.h"
#include "characters/SceneCharacter.h"
#include "core/helpers/RenderTextureCamera.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "minigames/TimingGameFixture.h"
#include "minigames/timing/TakeSelfieMiniGame.h"
#include "minigames/timing/TakeSelfieMiniGameSubScene.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/dates/Date.h"
#include "support/LogCapture.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"

namespace MiniGameTest {
namespace TakeSelfieMiniGameTests {

using QOVA::TakeSelfieMiniGame;
using Result = QOVA::TakeSelfieMiniGameResult;
using Type = TakeSelfieMiniGame::ExpressionType;

class TakeSelfieMiniGameTest : public TimingGameFixture {
protected:
    void SetUp() override {
        TimingGameFixture::SetUp();
        // Seeded before the people and the game are made, so their draws repeat from run to run
        // and the bounded loops in Pose end the same way each time.
        VXToolbox::RandomToolbox::ResetSeed(4711);
        strings->AddString("#selfiePerfectPhoto", "Perfect photo!");
        strings->AddString("#selfieGoodPhoto", "Good photo");
        strings->AddString("#selfieBadPhoto", "Bad photo");
        // The main camera takes the same position that Play later gives the game's render texture
        // camera.
        main = MainCamera(QOVA::TakeSelfieMiniGameSubScene::RenderCameraPosition);
        main->orthographicSize = 2.4f;
        QOVA::TakeSelfieMiniGameSubScene::BuildRestaurant(nullptr);
        place = Engine::GameObject::Create("MiniGamePlace");
        place->GetTransform().SetPosition({300, 0, 0});
        game = QOVA::TakeSelfieMiniGameSubScene::BuildGame(place);
        // A copy is edited and handed back through SetTuning. Two names a pool is the fewest that
        // lets both faces be of one kind, since they may not show the same name. With six names
        // and two on show, four are left to draw from.
        QOVA::TakeSelfieTuning tuning = game->Tuning();
        tuning.awfulExpressions = {"distraught player", "irritated player"};
        tuning.goodExpressions = {"content player", "default player"};
        tuning.greatExpressions = {"happy player", "ecstatic player"};
        tuning.timesCanCheat = 1;
        game->SetTuning(tuning);
        game->OnComplete = [this](Result r) { results.push_back(r); };
        // The date names this game's success key as its dilemma. Tests read MidDateMinigameSuccess
        // from the same date after the photo.
        state->Date = std::make_shared<QOVA::Model::Date>();
        state->Date->MidDateDilemma = TakeSelfieMiniGame::SuccessKey;
        Player().AddCoins(100);
        // Loops over the addresses of the members, so that the new characters land in client and
        // candidate and not in copies.
        for (auto* person : {&client, &candidate}) {
            *person = QOVA::Model::Character::Create(state->GenerateID());
            QOVA::Model::CharacterCreator::SetupRandomCharacter(**person, false);
        }
    }
    // The order is Setup, Show, then time for the phone to rise: 1.1 seconds are 66 frames, and a
    // show without animation gets 6. The game object stands at x = 300, so the camera position is
    // set explicitly to the restaurant view.
    void Play(QOVA::Model::Difficulty difficulty = QOVA::Model::Difficulty::Easy, bool animate = true) {
        QOVA::CharactersMiniGameParams params;
        params.Difficulty = difficulty;
        params.Character1 = client;
        params.Character2 = candidate;
        game->Setup(params);
        game->Show(animate);
        game->SetRenderTextureCameraPosition(QOVA::TakeSelfieMiniGameSubScene::RenderCameraPosition);
        RunSeconds(animate ? 1.1 : 0.1);
    }
    // Forced changes until each face shows the wanted kind; the draws are seeded, so this ends.
    void Pose(Type clientType, Type candidateType) {
        // The client is settled first, and naming the candidate in the second loop leaves the
        // client's face as it is. If 200 draws do not hit the wanted kind the loop just ends, and
        // the asserts below report it.
        for (int i = 0; i < 200 && game->GetExpressionType(game->CurrentClientExpression()) != clientType; ++i)
            game->UpdatePose(true, "client");
        for (int i = 0; i < 200 && game->GetExpressionType(game->CurrentCandidateExpression()) != candidateType; ++i)
            game->UpdatePose(true, "candidate");
        ASSERT_EQ(game->GetExpressionType(game->CurrentClientExpression()), clientType);
        ASSERT_EQ(game->GetExpressionType(game->CurrentCandidateExpression()), candidateType);
    }
    QOVA::EyesController* Eyes(QOVA::SceneCharacter* character) { return character->Emote()->GetEyesController(); }
    // Closes the eyes in a blink that lasts far longer than the test.
    void Blink(QOVA::SceneCharacter* character) {
        QOVA::EyesController* eyes = Eyes(character);
        QOVA::EyesTuning tuning = eyes->Tuning();
        // No gap between blinks lets the single short tick below shut the eyes, and the long
        // duration keeps them shut through the shot.
        tuning.minMaxBetweenBlinks = {0, 0};
        tuning.minMaxBlinkDuration = {100, 100};
        eyes->SetTuning(tuning);
        eyes->StartBlinking();
        eyes->Tick(0.01f);
        ASSERT_TRUE(eyes->AreEyesClosedFromBlinking());
    }
    // Fires the button's own click event, so the wiring from button to game is tested too. Tests
    // that need a shot while the button is of no use call TakePhoto directly.
    void Shutter() { game->GetParts().cameraButton->Button()->onClick.Invoke(); }
    Engine::UI::Label* Indicator() { return game->GetParts().photoQualityIndicator; }

    Engine::Camera* main = nullptr;
    Engine::GameObject* place = nullptr;
    TakeSelfieMiniGame* game = nullptr;
    std::shared_ptr<QOVA::Model::Character> client, candidate;
    // One entry for each OnComplete call, so comparing the whole vector also catches a verdict
    // reported twice.
    std::vector<Result> results;
};

// One awful face spoils the photo whatever the other shows, and the result names whose it was.
// Great needs both faces: Great with Good counts as BothGood.
TEST_F(TakeSelfieMiniGameTest, TheIndicatorJudgesBothFaces) {
    Play();
    struct Case {
        Type client, candidate;
        Result result;
        const char* text;
        Platform::Color colour;
    };
    // The expected colours come from the tuning the game itself uses, so a retuned green or red
    // does not break the table.
    const auto& t = game->Tuning();
    for (Case c : {Case{Type::Great, Type::Great, Result::BothGreat, "Perfect photo!", t.green},
                   Case{Type::Great, Type::Good, Result::BothGood, "Good photo", t.yellow},
                   Case{Type::Good, Type::Good, Result::BothGood, "Good photo", t.yellow},
                   Case{Type::Awful, Type::Great, Result::ClientAwful, "Bad photo", t.red},
                   Case{Type::Good, Type::Awful, Result::CandidateAwful, "Bad photo", t.red},
                   Case{Type::Awful, Type::Awful, Result::BothAwful, "Bad photo", t.red}}) {
        SCOPED_TRACE(c.text);
        // No photo is taken here. Result and the indicator follow the poses directly, even though
        // the hint that makes the indicator visible has not been bought.
        Pose(c.client, c.candidate);
        EXPECT_EQ(game->Result(), c.result);
        EXPECT_EQ(Indicator()->Text(), c.text);
        EXPECT_EQ(Indicator()->GetColor(), c.colour);
    }
    // An unknown name counts as the worst kind, so a misspelt expression cannot yield a good
    // photo.
    EXPECT_EQ(game->GetExpressionType("open wide"), Type::Awful) << "a name in no pool";
}

TEST_F(TakeSelfieMiniGameTest, ABlinkAtTheShotMakesTheFaceAwful) {
    Play();
    Pose(Type::Great, Type::Great);
    // Both faces are Great by name and would give BothGreat; the closed eyes alone turn the
    // candidate's half into Awful. The log shows it in red with the great expression's name.
    Blink(game->GetParts().candidateCharacter);
    QOVATest::LogCapture log;
    Shutter();
    EXPECT_EQ(game->Result(), Result::CandidateAwful);
    EXPECT_TRUE(log.Contains("Candidate expression: <color=red>" + game->CurrentCandidateExpression() +
                             " (blinking: True)</color>"));
    EXPECT_TRUE(log.Contains("Client expression: <color=green>" + game->CurrentClientExpression() +
                             " (blinking: False)</color> - "));
}

// Checks two rules over 300 forced changes: the faces differ after each step, and a face that
// changed takes a name that neither face showed before it.
TEST_F(TakeSelfieMiniGameTest, TheCurrentExpressionsAreNeverDrawnAgain) {
    Play();
    for (int i = 0; i < 300; ++i) {
        // Held as strings of their own, because the names are compared after UpdatePose has
        // replaced them.
        const std::string before[] = {game->CurrentClientExpression(), game->CurrentCandidateExpression()};
        // Steps 0, 3, 6 name the client, 1, 4, 7 the candidate, and 2, 5, 8 pass no name.
        game->UpdatePose(true, i % 3 == 0 ? "client" : i % 3 == 1 ? "candidate" : "");
        const std::string after[] = {game->CurrentClientExpression(), game->CurrentCandidateExpression()};
        ASSERT_NE(after[0], after[1]) << "step " << i;
        for (int who = 0; who < 2; ++who)
            if (after[who] != before[who]) {
                // With faces A and B on show, a client that moves to B fails here even if the
                // candidate left B in the same step.
                ASSERT_NE(after[who], before[0]) << "step " << i;
                ASSERT_NE(after[who], before[1]) << "step " << i;
            }
    }
}

TEST_F(TakeSelfieMiniGameTest, TooFewNamesAreReportedAndTheDrawStillEnds) {
    QOVA::TakeSelfieTuning tuning = game->Tuning();
    // Three entries but two distinct names, as one stands in two pools. Both are on show at once,
    // so there is no third to change to.
    tuning.awfulExpressions = {"distraught player"};
    tuning.goodExpressions = {};
    tuning.greatExpressions = {"happy player", "distraught player"};
    game->SetTuning(tuning);
    // Capture starts before Play, because the report about the pools is logged while the game is
    // being set up and shown.
    QOVATest::LogCapture log;
    Play();
    EXPECT_TRUE(log.Contains("[TakeSelfie] the expression pools hold 2 distinct names"));
    EXPECT_NE(game->CurrentClientExpression(), game->CurrentCandidateExpression());
    const std::string shown[] = {game->CurrentClientExpression(), game->CurrentCandidateExpression()};
    // Even a forced change must return with both faces kept and a log line, and not search on for
    // a name that does not exist.
    game->UpdatePose(true, "client");
    EXPECT_TRUE(log.Contains("no expression left that neither face shows"));
    EXPECT_EQ(game->CurrentClientExpression(), shown[0]);
    EXPECT_EQ(game->CurrentCandidateExpression(), shown[1]);
}

TEST_F(TakeSelfieMiniGameTest, TheHintShowsTheIndicatorFollowingLive) {
    Play();
    EXPECT_FALSE(Indicator()->GetGameObject()->ActiveSelf());
    game->CheatButton()->UIButton()->Button()->onClick.Invoke();
    // The hint costs 20 of the 100 coins given in SetUp.
    EXPECT_EQ(Player().Coins(), 80);
    EXPECT_TRUE(Indicator()->GetGameObject()->ActiveSelf());
    Pose(Type::Great, Type::Great);
    EXPECT_EQ(Indicator()->Text(), "Perfect photo!");
    Pose(Type::Great, Type::Awful);
    EXPECT_EQ(Indicator()->Text(), "Bad photo") << "as soon as one face changes";
    // Left alone, the faces change by themselves within the difficulty's longest wait.
    const std::string before = game->CurrentClientExpression() + "|" + game->CurrentCandidateExpression();
    // The wait is read from the running game, with 0.2 seconds (12 frames) on top, so the test
    // holds for other tunings.
    RunSeconds(game->TimeBetweenPoses() + 0.2);
    EXPECT_NE(game->CurrentClientExpression() + "|" + game->CurrentCandidateExpression(), before);
}

// Setup and Show are called by hand because Play would already have waited out the rise of the
// phone. The faces may change during the rise, but a photo is refused until it is over.
TEST_F(TakeSelfieMiniGameTest, TheShutterWaitsForTheStartAndWorksOnce) {
    QOVA::CharactersMiniGameParams params;
    params.Character1 = client;
    params.Character2 = candidate;
    game->Setup(params);
    game->Show(true);
    QOVATest::LogCapture log;
    game->TakePhoto();
    EXPECT_TRUE(log.Contains("Can't take photo right now!")) << "while the phone rises";
    EXPECT_TRUE(game->CanChangePoses());
    RunSeconds(1.1);
    ASSERT_TRUE(game->CanTakePhoto());
    Pose(Type::Good, Type::Great);
    Shutter();
    // The first shot logs its own verdict lines. Clearing them means the checks below see just
    // what the second call wrote.
    log.Clear();
    game->TakePhoto();
    EXPECT_TRUE(log.Contains("Can't take photo right now!")) << "a second shot";
    EXPECT_FALSE(log.Contains("Client expression:")) << "no second verdict";
    EXPECT_EQ(game->Result(), Result::BothGood);
}

// The shot freezes the scene at once: no new poses, no blinking, no hint, and the camera button
// and focus hidden. OnComplete follows later, between 1.9 and 3.9 seconds after the shot.
TEST_F(TakeSelfieMiniGameTest, AfterTheShotTheFacesStayAndTheVerdictIsReported) {
    Play();
    Pose(Type::Great, Type::Good);
    Shutter();
    EXPECT_FALSE(game->CanChangePoses());
    EXPECT_FALSE(game->GetParts().cameraButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(game->GetParts().cameraFocus->ActiveSelf());
    EXPECT_FALSE(game->CanCheat());
    EXPECT_FALSE(Eyes(game->GetParts().clientCharacter)->Enabled()) << "no blink after the shot";
    const std::string faces = game->CurrentClientExpression() + "|" + game->CurrentCandidateExpression();
    RunSeconds(1.9);
    EXPECT_TRUE(results.empty()) << "the flash is still fading";
    RunSeconds(2);
    EXPECT_EQ(game->CurrentClientExpression() + "|" + game->CurrentCandidateExpression(), faces);
    EXPECT_EQ(results, (std::vector<Result>{Result::BothGood}));
    // BothGood is enough for the date to count the game as a success; BothGreat is not required.
    EXPECT_TRUE(state->Date->MidDateMinigameSuccess);
    EXPECT_FALSE(game->GetParts().phone->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(game->GetGameObject()->ActiveSelf()) << "the handler carries the scene on";

    // A new play thaws the faces.
    results.clear();
    // The same game object is played again without being rebuilt, so Setup and Show have to undo
    // all that the shot froze.
    Play();
    EXPECT_TRUE(game->CanChangePoses());
    EXPECT_TRUE(Eyes(game->GetParts().clientCharacter)->Enabled());
}

TEST_F(TakeSelfieMiniGameTest, AnAwfulPhotoIsNotASuccess) {
    Play();
    Pose(Type::Awful, Type::Great);
    Shutter();
    // Four seconds, longer than the 3.9 in which the verdict is known to arrive.
    RunSeconds(4);
    EXPECT_EQ(results, (std::vector<Result>{Result::ClientAwful}));
    EXPECT_FALSE(state->Date->MidDateMinigameSuccess);
}

TEST_F(TakeSelfieMiniGameTest, TheDifficultyPicksTheLongestWait) {
    QOVA::TakeSelfieTuning tuning = game->Tuning();
    // Three different values make a mixed-up mapping show. Unknown shares the easy wait of 3.
    tuning.maxTimeUntilNextPoseEasy = 3;
    tuning.maxTimeUntilNextPoseMedium = 2;
    tuning.maxTimeUntilNextPoseHard = 1;
    game->SetTuning(tuning);
    using D = QOVA::Model::Difficulty;
    EXPECT_FLOAT_EQ(game->GetMaxTimeUntilNextPose(D::Unknown), 3);
    EXPECT_FLOAT_EQ(game->GetMaxTimeUntilNextPose(D::Easy), 3);
    EXPECT_FLOAT_EQ(game->GetMaxTimeUntilNextPose(D::Medium), 2);
    EXPECT_FLOAT_EQ(game->GetMaxTimeUntilNextPose(D::Hard), 1);
}

TEST_F(TakeSelfieMiniGameTest, TheShippedTuningHasEnoughFaces) {
    QOVA::TakeSelfieTuning tuning = QOVA::TakeSelfieTuning::Load();
    game->SetTuning(tuning);
    // Two names are on show at any time, so a third is the least that still allows a change.
    EXPECT_GE(game->DistinctExpressionCount(), 3u);
    for (float wait :
         {tuning.maxTimeUntilNextPoseEasy, tuning.maxTimeUntilNextPoseMedium, tuning.maxTimeUntilNextPoseHard})
        EXPECT_TRUE(wait >= 0.5f && wait <= 5);
}

TEST_F(TakeSelfieMiniGameTest, TheStandAloneScenePairsANewClientAndCandidate) {
    Engine::GameObject* root = Engine::GameObject::Create("SelfieScene");
    // The root stays inactive until both the game and the sub-scene component are on it. After it
    // is switched on, the scene must have found the game beside it.
    root->SetActive(false);
    TakeSelfieMiniGame* own = QOVA::TakeSelfieMiniGameSubScene::BuildGame(root);
    auto* scene = root->AddComponent<QOVA::TakeSelfieMiniGameSubScene>();
    root->SetActive(true);
    ASSERT_EQ(scene->Game(), own);
    // The fixture's own pair is not in the state, so the client and candidate checked here come
    // from this call. SceneLoaded then hands them to the two scene characters.
    scene->CreateTestData();
    ASSERT_TRUE(state->Client());
    ASSERT_TRUE(state->Candidate());
    EXPECT_NE(state->Client(), state->Candidate());
    scene->SceneLoaded(0);
    EXPECT_EQ(own->GetParts().clientCharacter->Character(), state->Client());
    EXPECT_EQ(own->GetParts().candidateCharacter->Character(), state->Candidate());
    EXPECT_NEAR(own->GetParts().renderTextureCamera->GetTransform().Position().y, 0.1f, 1e-4f);
    EXPECT_FALSE(own->CanTakePhoto()) << "the phone is still rising";
    RunSeconds(1.1);
    EXPECT_TRUE(own->CanTakePhoto());
}

// Differs in width alone: screenshots are taken at 960 by 540, while the other selfie tests run at
// 480 by 270.
class TakeSelfieMiniGameScreenTest : public TakeSelfieMiniGameTest {
protected:
    int ScreenWidth() const override { return 960; }
};

TEST_F(TakeSelfieMiniGameScreenTest, ThePhoneShowsThePairOverTheRestaurant) {
    Play();
    ASSERT_TRUE(game->GetParts().sceneBackgroundRawImage->renderTexture);
    // The hint is bought first so that the indicator is on show in the aiming picture.
    game->CheatButton()->UIButton()->Button()->onClick.Invoke();
    Pose(Type::Great, Type::Great);
    Shot("minigame_selfie_aiming.png");
    Shutter();
    RunSeconds(2.2);
    Shot("minigame_selfie_result.png");
}

} // namespace TakeSelfieMiniGameTests
} // namespace MiniGameTest
