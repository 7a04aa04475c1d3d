/*
 * Drives the wheel mini game through its public parts: the fixture builds it on a canvas, Play
 * sets it up and shows it, and SpinAndStop presses the spin button and runs frames until the wheel
 * rests. Completions and cancels come back through two subscriptions that fill results and
 * cancels, which tests compare at the end. A test that needs a known outcome changes the tuning
 * before Setup, because Setup lays the result list on the segments. The real-spin test leaves the
 * outcome to the physics and checks that the segments, lights and sounds agree with it. The
 * pointer and swipe tests feed contacts, angles and touches in by hand, so their numbers are
 * exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/toolbox/RandomToolbox.h"
#include "engine/Device.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "minigames/ConversationPickerFixture.h"
#include "minigames/topics/WheelOfMisfortuneArrow.h"
#include "minigames/topics/WheelOfMisfortuneLightAnimator.h"
#include "minigames/topics/WheelOfMisfortuneMiniGame.h"
#include "minigames/topics/WheelOfMisfortuneMiniGameSubScene.h"
#include "minigames/topics/WheelOfMisfortuneSegment.h"
#include "ui/BelvyMessageMultilineTitle.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIFullscreenButton.h"

namespace MiniGameTest {
namespace WheelOfMisfortuneMiniGameTests {

using QOVA::WheelOfMisfortuneMiniGame;
using Level = QOVA::WheelOfMisfortuneDifficulty;
using Result = QOVA::WheelOfMisfortuneMiniGameResult;

// Tallies a list so that two lists can be compared whatever their order: {Fail, Success, Fail}
// gives Fail 2, Success 1. A result that does not occur has no key at all, so asking the map for
// its count gives 0.
std::map<Result, int> Counts(const std::vector<Result>& list) {
    std::map<Result, int> counts;
    for (Result r : list) ++counts[r];
    return counts;
}

class WheelOfMisfortuneMiniGameTest : public ConversationPickerFixture {
protected:
    void SetUp() override {
        ConversationPickerFixture::SetUp();
        // The texts are the test's own, so the expectations can compare whole sentences. The
        // @Coins mark must stay in the bonus text: the bonus test expects the amount paid in its
        // place.
        for (auto [key, text] :
             std::initializer_list<std::pair<const char*, const char*>>{{"#belvygame03", "Feeling lucky?"},
                                                                        {"#belvygame03a", "Spin the wheel!"},
                                                                        {"#wof01", "Phew!"},
                                                                        {"#wof02", "Oh no!"},
                                                                        {"#wof03", "Bonus! @Coins coins!"},
                                                                        {"#wof04", "Jackpot! @Coins coins!"}})
            strings->AddString(key, text);
        game = QOVA::WheelOfMisfortuneMiniGameSubScene::BuildGame(canvas->GetGameObject());
        // Completions are appended rather than overwritten, so comparing results with a
        // one-element list also catches a game that completes twice.
        completed = game->OnComplete.Subscribe([this](Result r) { results.push_back(r); });
        cancelled = game->OnCancelled.Subscribe([this] { ++cancels; });
        Player().AddCoins(200);
    }
    void TearDown() override {
        // The mobile flag is static and would carry over into the next test. Resetting it here,
        // rather than at the end of the swipe test, also covers a test that an assertion ended
        // early.
        Engine::Device::SetIsMobile(false);
        ConversationPickerFixture::TearDown();
    }
    const WheelOfMisfortuneMiniGame::Parts& Parts() const { return game->GetParts(); }
    // Setup must come before Show, since it deals the results for the level. The wait lets the
    // tutorial finish, so that callers start with a wheel ready to spin. A failed ASSERT leaves
    // just this helper; the calling test carries on with the failure recorded.
    void Play(Level level = Level::Level1) {
        QOVA::WheelOfMisfortuneMiniGameParams params;
        params.WheelDifficulty = level;
        game->Setup(params);
        game->Show(true);
        ASSERT_TRUE(RunUntil([&] { return game->IsTutorialDone(); }, 3));
    }
    // Presses the button the way a player would and returns once the wheel is at rest, so callers
    // can read the result straight away. The limit of 30 is a ceiling, not the expected length of
    // a spin.
    void SpinAndStop() {
        Parts().spinButton->Button()->onClick.Invoke();
        ASSERT_TRUE(RunUntil([&] { return game->WheelStopped(); }, 30)) << "the wheel comes to rest";
    }
    // Every segment gets the same result, so whatever the physics the result is known.
    void AllSegments(Result result) {
        // Works on a copy and hands it back through SetTuning. It must be called before Play,
        // whose Setup reads the list, and it suits Level1 alone, because easyResults is the one
        // list it fills. The 12 entries match the 12 segments; another count would leave the
        // segments as they were.
        QOVA::WheelOfMisfortuneTuning tuning = game->Tuning();
        tuning.easyResults.assign(12, result);
        tuning.wheelAngularDrag = 5; // a shorter spin
        game->SetTuning(tuning);
    }

    WheelOfMisfortuneMiniGame* game = nullptr;
    // The handlers behind these capture this and write to the two members below.
    Engine::Subscription completed, cancelled;
    std::vector<Result> results;
    int cancels = 0;
};

TEST_F(WheelOfMisfortuneMiniGameTest, EachLevelLaysItsOwnResultListOnTheWheel) {
    QOVA::WheelOfMisfortuneTuning tuning = game->Tuning();
    const Result F = Result::Fail, S = Result::Success, B = Result::Bonus, J = Result::Jackpot;
    // Each list has its own mix, so a level that picked up another level's list would show in the
    // counts. Level2, for example, must give 2 fails, 9 successes and 1 jackpot, while Level3
    // gives 3, 7 and 2 bonuses.
    tuning.allSuccessResults = {S, S, S, S, S, S, S, S, S, S, B, J};
    tuning.easyResults = {F, S, S, S, S, S, S, S, S, S, S, B};
    tuning.mediumResults = {F, F, S, S, S, S, S, S, S, S, S, J};
    tuning.hardResults = {F, F, F, S, S, S, S, S, S, S, B, B};
    tuning.hardestResults = {F, F, F, F, S, S, S, S, S, S, J, J};
    game->SetTuning(tuning);
    struct Case {
        Level level;
        const std::vector<Result>* list;
    };
    // The last case casts 9, which is no named level, and expects the easy list: an unknown
    // difficulty falls back to Level1's results.
    for (Case c : {Case{Level::NoFail, &tuning.allSuccessResults}, Case{Level::Level1, &tuning.easyResults},
                   Case{Level::Level2, &tuning.mediumResults}, Case{Level::Level3, &tuning.hardResults},
                   Case{Level::Level4, &tuning.hardestResults}, Case{static_cast<Level>(9), &tuning.easyResults}}) {
        SCOPED_TRACE(static_cast<int>(c.level));
        QOVA::WheelOfMisfortuneMiniGameParams params;
        params.WheelDifficulty = c.level;
        game->Setup(params);
        // Setup shuffles, so the order cannot be foretold and just the counts are compared. The
        // next line then checks that segment i took entry i of the shuffled list.
        EXPECT_EQ(Counts(game->ResultArray()), Counts(*c.list));
        for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(Parts().segments[i]->GetResult(), game->ResultArray()[i]);
    }
    // The same seed shuffles the same way.
    VXToolbox::RandomToolbox::ResetSeed(42, 0);
    game->Setup({});
    const auto first = game->ResultArray();
    // The first Setup has already drawn from the generator, so the seed has to be set again for
    // the second to start from the same place.
    VXToolbox::RandomToolbox::ResetSeed(42, 0);
    game->Setup({});
    EXPECT_EQ(game->ResultArray(), first);
}

TEST_F(WheelOfMisfortuneMiniGameTest, MoreResultsThanSegmentsIsLoggedAndTheSegmentsKeepTheirs) {
    game->Setup({});
    const auto before = Parts().segments[0]->GetResult();
    QOVA::WheelOfMisfortuneTuning tuning = game->Tuning();
    // Makes the easy list 13 long for 12 segments, with an extra entry that differs from what
    // segment 0 holds now. After the second Setup the result array has all 13, yet the segments
    // were not dealt again.
    tuning.easyResults.push_back(before == Result::Fail ? Result::Success : Result::Fail);
    game->SetTuning(tuning);
    QOVATest::LogCapture log;
    game->Setup({});
    EXPECT_TRUE(log.Contains("The number of segments and results do not match!"));
    EXPECT_EQ(game->ResultArray().size(), 13u);
    EXPECT_EQ(Parts().segments[0]->GetResult(), before);
}

TEST_F(WheelOfMisfortuneMiniGameTest, ABonusSegmentShowsAndPaysItsCoins) {
    AllSegments(Result::Bonus);
    Play();
    EXPECT_EQ(Parts().segments[3]->GetParts().label->Text(), "+" + std::to_string(game->BonusCoins()));
    EXPECT_TRUE(Parts().segments[3]->GetParts().label->GetGameObject()->ActiveSelf());
    SoundLog sounds;
    // Read before the spin, so the difference is the payout alone. It is checked before the
    // fullscreen press below, which shows that the coins do not wait for the player to dismiss the
    // message.
    const int before = Player().Coins();
    SpinAndStop();
    EXPECT_EQ(game->CurrentResult(), Result::Bonus);
    EXPECT_EQ(Player().Coins(), before + game->BonusCoins()) << "paid at once";
    EXPECT_EQ(Parts().endGameBelvyMessage->CurrentTitleText(),
              "Bonus! " + std::to_string(game->BonusCoins()) + " coins!");
    EXPECT_EQ(Parts().endGameBelvyMessage->CurrentMessageType(), QOVA::BelvyMessageTitleType::Positive);
    EXPECT_EQ(sounds.Count("ReceiveMoneySFX"), 1);
    EXPECT_FALSE(game->CanCheat()) << "only a fail offers a re-spin";
    ASSERT_TRUE(Parts().fullscreenButton->GetGameObject()->ActiveSelf());
    // This press closes the round: it reports the single result and hides the game.
    Parts().fullscreenButton->Button()->onClick.Invoke();
    EXPECT_EQ(results, std::vector<Result>{Result::Bonus});
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
}

TEST_F(WheelOfMisfortuneMiniGameTest, TheRealSpinStopsOnTheSegmentUnderThePointerAndClicksOverPegs) {
    Play();
    EXPECT_FALSE(Parts().resultIconImage->GetGameObject()->ActiveSelf()) << "no result before a spin";
    RunSeconds(0.5); // the hostess's banner has bounced in
    Shot("minigame_wheel_ready.png");
    SoundLog sounds;
    Parts().spinButton->Button()->onClick.Invoke();
    // No frame runs between the two presses, so the first must block the second at once, not on
    // the next update.
    Parts().spinButton->Button()->onClick.Invoke();
    EXPECT_EQ(sounds.Count("WheelMisfortuneRotateStartSFX"), 1) << "a double press spins once";
    EXPECT_FALSE(Parts().spinButton->GetGameObject()->ActiveSelf());
    RunSeconds(0.5);
    Shot("minigame_wheel_spinning.png");
    ASSERT_TRUE(RunUntil([&] { return game->WheelStopped(); }, 30));
    // A lower bound, because the number of pegs passed depends on how far the physics carries the
    // wheel.
    EXPECT_GT(sounds.Count("WheelMisfortuneClickSFX"), 3) << "the pointer ticks over the pegs";
    // The lit segment is the one the result came from.
    int lit = 0;
    // A segment counts as lit when its background shows its own good or bad lit sprite. Exactly
    // one may be lit, and its result must equal the game's, which ties the picture to the outcome
    // without knowing where the wheel stopped.
    for (auto* segment : Parts().segments)
        if (segment->GetParts().backgroundImage->sprite == segment->GetParts().goodLitSection ||
            segment->GetParts().backgroundImage->sprite == segment->GetParts().badLitSection) {
            ++lit;
            EXPECT_EQ(segment->GetResult(), game->CurrentResult());
        }
    EXPECT_EQ(lit, 1);
    EXPECT_EQ(Parts().lightAnimator->CurrentState(), QOVA::WheelOfMisfortuneLightAnimator::LightState::Result);
    EXPECT_TRUE(Parts().resultIconImage->GetGameObject()->ActiveSelf());
    Shot("minigame_wheel_result.png");
}

TEST_F(WheelOfMisfortuneMiniGameTest, AFailOffersReSpinsThatDoubleToTheirCapAndTheCostComesBackAtTheEnd) {
    AllSegments(Result::Fail);
    // With -1 the game still offers a re-spin after each of the five paid ones below.
    game->SetTimesCanCheat(-1);
    Play();
    SpinAndStop();
    EXPECT_EQ(Parts().endGameBelvyMessage->CurrentMessageType(), QOVA::BelvyMessageTitleType::Negative);
    std::vector<int> paid;
    for (int respin = 0; respin < 5; ++respin) {
        ASSERT_TRUE(game->CheatButton()->GetGameObject()->ActiveSelf());
        const int shown = game->CheatButton()->Cost();
        const int before = Player().Coins();
        // The re-spin is bought with the gamepad's west button, and the price is measured from the
        // balance, not taken from the game's own figure.
        Tap(pad->ButtonWest());
        paid.push_back(before - Player().Coins());
        EXPECT_EQ(paid.back(), shown) << "the tag shows the price charged";
        EXPECT_FALSE(game->WheelStarted()) << "the wheel may spin again";
        EXPECT_TRUE(Parts().spinButton->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(Parts().backButton->GetGameObject()->ActiveSelf());
        // Topped up after the price was measured, so the gift does not distort it, and the dearer
        // re-spins stay affordable.
        Player().AddCoins(200);
        SpinAndStop();
    }
    // The cost doubles from 20 to 160 and then holds: the fifth re-spin would be 320 without the
    // cap.
    EXPECT_EQ(paid, (std::vector<int>{20, 40, 80, 160, 160}));
    Parts().fullscreenButton->Button()->onClick.Invoke();
    // Six failed spins still report one Fail, since a result goes out when the player closes the
    // round, not when the wheel stops. Closing also brings the cost back to 20.
    EXPECT_EQ(results, std::vector<Result>{Result::Fail});
    EXPECT_EQ(game->CheatCost(), 20);
}

TEST_F(WheelOfMisfortuneMiniGameTest, TheSamePegTouchedTwiceClicksOnce) {
    Play();
    auto* arrow = Parts().arrow;
    Engine::GameObject* pegA = nullptr;
    Engine::GameObject* pegB = nullptr;
    // The first peg found goes to pegA and each later one overwrites pegB, so the two differ as
    // soon as the wheel has two pegs.
    for (auto* collider : Parts().wheelRigidbody->GetComponentsInChildren<Engine::Collider2D>())
        if (collider->GetGameObject()->Name() == "Peg") (pegA ? pegB : pegA) = collider->GetGameObject();
    ASSERT_TRUE(pegA && pegB);
    SoundLog sounds;
    auto touch = [&](Engine::GameObject* peg) {
        Engine::Collision2D contact;
        contact.collider = peg->GetComponent<Engine::Collider2D>();
        arrow->OnCollisionEnter2D(contact);
    };
    touch(pegA);
    touch(pegA);
    EXPECT_EQ(sounds.Count("WheelMisfortuneClickSFX"), 1);
    touch(pegB);
    // Peg A clicks again once B has been touched, because just the last peg is remembered. The
    // count runs 1 for A, still 1 for A again, 2 for B, 3 for A.
    touch(pegA);
    EXPECT_EQ(sounds.Count("WheelMisfortuneClickSFX"), 3);
    Engine::Collision2D notAPeg;
    notAPeg.collider = Parts().segments[0]->GetComponent<Engine::Collider2D>();
    arrow->OnCollisionEnter2D(notAPeg);
    EXPECT_EQ(sounds.Count("WheelMisfortuneClickSFX"), 3);
}

TEST_F(WheelOfMisfortuneMiniGameTest, ThePointersSpringTurnsItBackTowardsRest) {
    Play();
    auto* arrow = Parts().arrow;
    // As a spin sets it going: its shape on, then free to turn.
    Parts().arrowCollider->SetEnabled(true);
    Parts().arrowRigidbody->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    // Both sides are tried because the sign is what matters: torque times deviation is negative
    // exactly when the torque points against the lean.
    for (float deviation : {20.0f, -20.0f}) {
        arrow->GetTransform().SetLocalRotation(deviation);
        EXPECT_NEAR(arrow->SignedAngleFromDown(), deviation, 0.01f);
        EXPECT_LT(arrow->RestoringTorque() * deviation, 0) << "the torque turns it back";
    }
    arrow->GetTransform().SetLocalRotation(2);
    EXPECT_EQ(arrow->RestoringTorque(), 0) << "a small rest zone";
    arrow->GetTransform().SetLocalRotation(30);
    // Lets the physics act on the torque. Under 10 degrees is enough, since the spring stops
    // pulling inside its rest zone and the pointer need not end at exactly 0.
    RunSeconds(1.5);
    EXPECT_LT(std::fabs(arrow->SignedAngleFromDown()), 10);
    // Far outside the swing, to show that one frame is enough to bring it back to the limit, give
    // or take 15 degrees.
    arrow->GetTransform().SetLocalRotation(120);
    app.RunFrame();
    EXPECT_LE(std::fabs(arrow->SignedAngleFromDown()), arrow->MaxAngle() + 15) << "held within its swing";
}

TEST_F(WheelOfMisfortuneMiniGameTest, ASlowSwipeDoesNotSpinAndAFastOneDoes) {
    Engine::Device::SetIsMobile(true);
    Play();
    auto* wheelRect = Parts().wheelRigidbody->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
    const Platform::Vector2 centre = CentreOf(wheelRect);
    // Four tenths of the width keeps the finger inside the rim, which lies at half the width.
    const float radius = wheelRect->ScreenRect().width * 0.4f;
    auto at = [&](float degrees) {
        return centre + Platform::Vector2{radius * std::cos(degrees * 3.14159265f / 180),
                                          radius * std::sin(degrees * 3.14159265f / 180)};
    };
    // Presses at 90 degrees, moves six steps with falling angles, then lets go. A frame runs
    // before each move, so the step size sets the speed: at 60 frames a second, 2 degrees a frame
    // is 120 a second.
    auto swipe = [&](float degreesPerFrame) {
        reader->OnPrimaryTap.Invoke(at(90));
        float angle = 90;
        for (int frame = 0; frame < 6; ++frame) {
            app.RunFrame();
            angle -= degreesPerFrame;
            reader->OnPointerMoved.Invoke(at(angle), true);
        }
        reader->OnPrimaryHoldEnded.Invoke();
    };
    const float before = Parts().wheelRigidbody->GetTransform().LocalRotation();
    swipe(2); // 120 degrees a second, below the least charge force
    EXPECT_FALSE(game->WheelStarted());
    // Six steps of 2 degrees turn the wheel by 12, and it stays there after the release.
    EXPECT_NEAR(Parts().wheelRigidbody->GetTransform().LocalRotation(), before - 12, 0.5f)
        << "the wheel follows the finger";
    swipe(30); // 1800 degrees a second
    EXPECT_TRUE(game->WheelStarted());
    EXPECT_LT(Parts().wheelRigidbody->AngularVelocity(), -game->Tuning().minChargeForce) << "clockwise, as swiped";
}

TEST_F(WheelOfMisfortuneMiniGameTest, BackBeforeSpinningCancels) {
    Play();
    ASSERT_TRUE(Parts().backButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Parts().belvyMultilineMessage->CurrentSmallText(), "Feeling lucky?");
    Parts().backButton->Button()->onClick.Invoke();
    EXPECT_EQ(cancels, 1);
    // Backing out goes through the cancel event alone; no result is reported.
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
}

TEST_F(WheelOfMisfortuneMiniGameTest, TheStandAloneSceneShowsTheFirstLevel) {
    const QOVA::WheelOfMisfortuneTuning shipped = QOVA::WheelOfMisfortuneTuning::Load();
    for (auto* list : {&shipped.allSuccessResults, &shipped.easyResults, &shipped.mediumResults, &shipped.hardResults,
                       &shipped.hardestResults})
        EXPECT_EQ(list->size(), 12u);
    EXPECT_EQ(Counts(shipped.allSuccessResults).count(Result::Fail), 0u) << "no fail on the no-fail wheel";
    Engine::GameObject* sceneRoot = Engine::GameObject::Create("WheelScene");
    // The root stays off while the game is moved under it and the scene component added, so that
    // everything is in place when it is switched on and the component can find the game.
    sceneRoot->SetActive(false);
    game->GetGameObject()->GetTransform().SetParent(&sceneRoot->GetTransform(), false);
    auto* scene = sceneRoot->AddComponent<QOVA::WheelOfMisfortuneMiniGameSubScene>();
    sceneRoot->SetActive(true);
    ASSERT_EQ(scene->Game(), game);
    // Play is not called here: loading the scene has to choose the level and show the game by
    // itself.
    scene->SceneLoaded(0);
    EXPECT_EQ(game->WheelDifficulty(), Level::Level1);
    EXPECT_TRUE(game->GetGameObject()->ActiveSelf());
}

} // namespace WheelOfMisfortuneMiniGameTests
} // namespace MiniGameTest
