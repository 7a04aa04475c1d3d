/*
 * Plays the flying-item bonus game through simulated frames and input, and checks what spawns, how
 * it is caught, what is reported and what is paid. Setup opens a cycle in which one coin and one
 * cherub can each appear once, and Show sends one of them out. The fixture builds the input root,
 * a main camera and the game, and appends each completion to a list. A test therefore sets up,
 * shows, runs some seconds and reads that list. The fixture starts in mouse mode, so a gamepad
 * test has to switch before Show.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "minigames/prizes/FlyingCoin.h"

#include <filesystem>
#include <set>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "input/InputGameFixture.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/MiniGameScreenshot.h"
#include "minigames/prizes/FlyingCherub.h"
#include "minigames/prizes/FlyingCoin.h"
#include "minigames/prizes/FlyingItemMiniGame.h"
#include "minigames/prizes/FlyingItemMiniGameSubScene.h"
#include "model/dates/Date.h"
#include "model/progression/StatStrings.h"
#include "model/text/TableTestSupport.h"
#include "platform/ContentIndex.h"
#include "support/LogCapture.h"
#include "ui/BelvyMessageMultilineTitle.h"

namespace MiniGameTest {
namespace FlyingItemMiniGameTests {

using QOVA::FlyingItemMiniGame;
using Result = QOVA::FlyingItemMiniGameResult;
using Spawn = FlyingItemMiniGame::SpawnType;
using QOVA::Model::Difficulty;

// One completion as the callback saw it. The coin balance is read inside the callback, so a test
// can tell a payment made before the report from one made after it.
struct Outcome {
    Result result;
    int intensity;
    float seconds;
    int coinsThen;
};

// The restaurant's bonus event with real input devices and a camera over the room.
class FlyingItemMiniGameTest : public MiniGameFixture {
protected:
    int ScreenWidth() const override { return 960; }
    void SetUp() override {
        MiniGameFixture::SetUp();
        // Input is reached through static calls, so it is shared state: it is reset here before
        // the devices are added and again in TearDown.
        Engine::InputSystem::Reset();
        Engine::InputSystem::Attach(app, false);
        mouse = Engine::InputSystem::AddDevice<Engine::Mouse>();
        Engine::InputSystem::AddDevice<Engine::Keyboard>();
        pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(Engine::GamepadFamily::Xbox);
        QOVATest::InputRootParts parts = QOVATest::CreateInputRoot();
        manager = parts.manager;
        reader = parts.reader;
        root = parts.root;

        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = {0.42f, 0.28f, 0.24f, 1};
        camera->GetTransform().SetPosition({0, 1.5f, -10});
        camera->SetMain(true);
        // The coin tap test clicks a world object by its screen point, which needs a raycaster
        // beside the camera.
        camera->GetGameObject()->AddComponent<Engine::UI::Physics2DRaycaster>();

        // One row with a cell per difficulty: 2, 3 and 4 are the intensities the tests below
        // expect for easy, medium and hard.
        QOVATest::RegisterCsvTable("date_events_scoring", "key,easy,medium,hard\n#date_score_flyby_cherub,2,3,4\n");
        Platform::ContentIndex::Rescan();
        game = QOVA::FlyingItemMiniGameSubScene::BuildGame(nullptr);
        game->OnComplete = [this](Result r, int intensity, float seconds) {
            outcomes.push_back({r, intensity, seconds, Player().Coins()});
        };
        state->Date = std::make_shared<QOVA::Model::Date>();
        app.RunFrame();
        // Leaves each test in mouse mode, whatever the order in which the devices were added.
        UseMouse();
    }
    void TearDown() override {
        Engine::InputSystem::Reset();
        MiniGameFixture::TearDown();
    }
    // Starts a fresh cycle on the same game object, which is how the looping tests reuse one game.
    // It does not empty the outcomes list, so a loop that counts reports clears that itself.
    void SetUpGame(Difficulty difficulty = Difficulty::Easy) {
        QOVA::FlyingItemMiniGameParams params;
        params.Difficulty = difficulty;
        game->Setup(params);
    }
    // Press and release each get a frame of their own, so the game sees both changes. A tap
    // therefore also moves the game on by two frames.
    void Tap(Engine::InputControl& control) {
        Engine::InputSystem::Press(control);
        app.RunFrame();
        Engine::InputSystem::Release(control);
        app.RunFrame();
    }
    // The press itself switches the input type. Callers do this before Show, so that it cannot
    // count as a catch.
    void UsePad() { Tap(pad->ButtonNorth()); }
    // A click on an empty corner.
    void UseMouse() {
        // The pointer is moved a frame ahead of the press, so the click lands in the corner and
        // not where the pointer was before.
        Engine::InputSystem::QueueValue(mouse->Position(), Platform::Vector2{5, 5});
        app.RunFrame();
        Tap(mouse->LeftButton());
        // A failed ASSERT returns from this helper only; the calling test is marked as failed but
        // goes on.
        ASSERT_EQ(manager->CurrentInputType(), QOVA::InputType::MouseKeyboard);
    }
    // Returns the first face button in the list that differs from the given one: south as a rule,
    // east when south is the expected one.
    Engine::InputControl* OtherFaceButton(Engine::InputControl* expected) {
        for (auto* control : {&pad->ButtonSouth(), &pad->ButtonEast(), &pad->ButtonWest(), &pad->ButtonNorth()})
            if (control != expected) return control;
        return nullptr;
    }
    void Shot(const std::string& name) {
        app.RunFrame();
        SaveScreenshot(name);
    }

    Engine::Mouse* mouse = nullptr;
    Engine::Gamepad* pad = nullptr;
    QOVA::InputManager* manager = nullptr;
    QOVA::InputReader* reader = nullptr;
    QOVATest::TestRoot* root = nullptr;
    Engine::Camera* camera = nullptr;
    FlyingItemMiniGame* game = nullptr;
    std::vector<Outcome> outcomes;
};

// Each round spends both kinds and then asks for a third item, first freely and then by force.
TEST_F(FlyingItemMiniGameTest, OneCoinAndOneCherubPerCycleThenNoMore) {
    std::set<bool> coinsFirst;
    for (int cycle = 0; cycle < 6; ++cycle) {
        SCOPED_TRACE(cycle);
        outcomes.clear();
        SetUpGame();
        EXPECT_TRUE(game->CanSpawn());
        game->Show(true);
        // The kind is told by its component: an item without FlyingCoin is taken to be the cherub.
        const bool coinFirst = game->CurrentItem()->GetComponent<QOVA::FlyingCoin>() != nullptr;
        coinsFirst.insert(coinFirst);
        // A kind is spent as soon as it is shown, not when its flight ends.
        EXPECT_EQ(game->CanSpawnCoin(), !coinFirst);
        RunSeconds(4.1);
        ASSERT_EQ(outcomes.size(), 1u) << "an item that is not caught is missed after the crossing";
        EXPECT_EQ(outcomes[0].result, Result::Missed);
        // A miss carries the cherub's easy intensity too, even when the missed item was the coin.
        EXPECT_EQ(outcomes[0].intensity, 2);
        EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(game->CanSpawn());
        game->Show(true);
        EXPECT_EQ(game->CurrentItem()->GetComponent<QOVA::FlyingCoin>() != nullptr, !coinFirst) << "the other kind";
        EXPECT_FALSE(game->CanSpawn());
        RunSeconds(4.1);
        ASSERT_EQ(outcomes.size(), 2u);
        QOVATest::LogCapture log;
        game->Show(true);
        EXPECT_FALSE(game->GetGameObject()->ActiveSelf()) << "no third item in one cycle";
        game->Show(true, Spawn::Coin);
        game->Show(true, Spawn::Cherub);
        EXPECT_TRUE(log.Contains("Forced spawn for Coin failed: CanSpawnCoin is false."));
        EXPECT_TRUE(log.Contains("Forced spawn for Cherub failed: CanSpawnCherub is false."));
        EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
        // The refused calls must not lead to a late report either, so time runs on before the
        // count is checked again.
        RunSeconds(5);
        EXPECT_EQ(outcomes.size(), 2u);
    }
    // The set can hold only true and false, so a size of 2 means that each kind led at least one
    // of the six cycles.
    EXPECT_EQ(coinsFirst.size(), 2u) << "either kind may come first";
}

// A forced kind is never swapped for the other one: the refused cherub leaves the game hidden, and
// the coin can still be asked for afterwards.
TEST_F(FlyingItemMiniGameTest, AForcedSpawnOfASpentKindSpawnsNothing) {
    SetUpGame();
    game->Show(true, Spawn::Cherub);
    RunSeconds(4.1);
    QOVATest::LogCapture log;
    game->Show(true, Spawn::Cherub);
    EXPECT_TRUE(log.Contains("Forced spawn for Cherub failed: CanSpawnCherub is false."));
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
    game->Show(true, Spawn::Coin);
    EXPECT_NE(game->CurrentItem()->GetComponent<QOVA::FlyingCoin>(), nullptr);
}

TEST_F(FlyingItemMiniGameTest, UnderGamepadInputTheItemsFlySlowerByTheSpeedFactor) {
    struct Case {
        bool pad;
        Difficulty difficulty;
        float x, y;
    };
    // The expected durations come from the live tuning, so only the 0.75 factor is fixed here.
    // Dividing by it lengthens the flight: 3 seconds would become 4.
    const auto& t = game->Tuning();
    for (Case c : {Case{false, Difficulty::Easy, t.xEasyMoveDuration, t.yEasyMoveDuration},
                   Case{true, Difficulty::Easy, t.xEasyMoveDuration / 0.75f, t.yEasyMoveDuration / 0.75f},
                   Case{false, Difficulty::Hard, t.xHardMoveDuration, t.yHardMoveDuration},
                   Case{true, Difficulty::Medium, t.xMediumMoveDuration / 0.75f, t.yMediumMoveDuration / 0.75f}}) {
        SCOPED_TRACE(std::to_string(c.pad) + " " + std::to_string(static_cast<int>(c.difficulty)));
        if (c.pad)
            UsePad();
        else
            UseMouse();
        SetUpGame(c.difficulty);
        game->Show(true, Spawn::Coin);
        EXPECT_FLOAT_EQ(game->CurrentItem()->XMoveDuration(), c.x);
        EXPECT_FLOAT_EQ(game->CurrentItem()->YMoveDuration(), c.y);
        // The button prompt belongs to gamepad play and stays hidden under the mouse.
        EXPECT_EQ(game->CurrentItem()->PromptSpriteRenderer()->GetGameObject()->ActiveSelf(), c.pad);
        // The horizontal duration decides when the item is gone; a tenth of a second past it the
        // game must have hidden itself.
        RunSeconds(c.x + 0.1);
        EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
    }
}

TEST_F(FlyingItemMiniGameTest, ThePromptIntervalIsExactOnEasyAndSpreadsOnTheOthers) {
    UsePad();
    for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Medium}) {
        SCOPED_TRACE(static_cast<int>(difficulty));
        SetUpGame(difficulty);
        game->Show(true, Spawn::Cherub);
        std::set<float> intervals;
        // Samples fall at 0, 0.5 and so on up to 2.5 seconds. With intervals of at most 1.2, that
        // spans more than one prompt change, and the set drops repeated values.
        for (int step = 0; step < 6; ++step) {
            intervals.insert(game->LastPromptInterval());
            RunSeconds(0.5);
        }
        for (float interval : intervals) {
            if (difficulty == Difficulty::Easy) {
                EXPECT_EQ(interval, game->Tuning().buttonChangeInterval);
            } else {
                EXPECT_GE(interval, 0.8f);
                EXPECT_LE(interval, 1.2f);
            }
        }
        // Easy must leave a single distinct value, while medium must leave at least two.
        EXPECT_EQ(intervals.size() > 1, difficulty != Difficulty::Easy);
        RunSeconds(3);
    }
}

TEST_F(FlyingItemMiniGameTest, OnlyTheExpectedFaceButtonCatches) {
    UsePad();
    SetUpGame();
    game->Show(true, Spawn::Coin);
    ASSERT_NE(game->ExpectedControl(), nullptr);
    // Kept from before the catch, so that the same prompt can be checked as hidden afterwards.
    auto* prompt = game->CurrentItem()->PromptSpriteRenderer();
    EXPECT_TRUE(prompt->GetGameObject()->ActiveSelf());
    EXPECT_NE(prompt->GetSprite(), nullptr) << "the expected button's prompt";
    RunSeconds(1);
    Shot("minigame_flying_coin_pad.png");
    Tap(*OtherFaceButton(game->ExpectedControl()));
    EXPECT_FALSE(game->CurrentItem()->Caught());
    // The expected control is asked for again, because the prompt can change while the second and
    // the wrong tap go by.
    Tap(*game->ExpectedControl());
    ASSERT_TRUE(game->CurrentItem());
    EXPECT_TRUE(game->CurrentItem()->Caught());
    EXPECT_FALSE(prompt->GetGameObject()->ActiveSelf());
}

TEST_F(FlyingItemMiniGameTest, ATappedCoinPaysThroughTheFlightAndReportsOnlyAfterArrival) {
    UseMouse();
    SetUpGame();
    game->Show(true, Spawn::Coin);
    RunSeconds(2);
    auto* coin = game->CurrentItem();
    // The coin is moving, so its position is projected right before the click, with no frame
    // between the two.
    Platform::Vector3 screen = camera->WorldToScreenPoint(coin->GetTransform().Position());
    events->Click({screen.x, screen.y});
    ASSERT_TRUE(coin->Caught()) << "a tap on the coin catches it";
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(Player().Coins(), 0);
    RunSeconds(0.3);
    Shot("minigame_flying_coin_caught.png");
    EXPECT_TRUE(outcomes.empty()) << "the caught event waits for the flight";
    RunSeconds(3);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].result, Result::CoinCaught);
    // The balance was 0 at the catch, so 20 is the coin's whole pay. Being read in the callback,
    // it shows that the money was there before the report.
    EXPECT_EQ(outcomes[0].coinsThen, 20) << "paid on the flight's arrival, before the report";
    EXPECT_EQ(Player().Stats.GetIntStatValue(QOVA::Model::StatStrings::coinsCaught), 1);
    EXPECT_TRUE(state->Date->CaughtCoin);
}

// The coin trails sparkles as it flies and bursts when caught; the cherub trails hearts until it is
// caught, bursts hearts as its arrow leaves and vanishes in a puff.
TEST_F(FlyingItemMiniGameTest, ACaughtCoinBurstsAndTheCherubTrailsHeartsAndVanishesInAPuff) {
    SetUpGame();
    game->Show(true, Spawn::Coin);
    RunSeconds(1);
    auto* coin = game->CurrentItem()->GetComponent<QOVA::FlyingCoin>();
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(coin->Trail(), nullptr);
    EXPECT_TRUE(coin->Trail()->IsPlaying());
    EXPECT_GT(coin->Trail()->ParticleCount(), 0);
    EXPECT_EQ(coin->Burst()->ParticleCount(), 0);
    // Calls the catch directly, without a device, so the test can stay in mouse mode.
    game->HandleCorrectButtonPress();
    EXPECT_FALSE(coin->Trail()->IsAlive()) << "the trail goes with the catch";
    RunSeconds(0.1);
    EXPECT_GT(coin->Burst()->ParticleCount(), 10);
    Shot("minigame_flying_coin_burst.png");
    // The coin's flight has to finish and report before the next Setup reuses the game.
    RunSeconds(4);
    ASSERT_EQ(outcomes.size(), 1u);

    SetUpGame();
    game->Show(true, Spawn::Cherub);
    RunSeconds(0.5);
    auto* cherub = game->CurrentItem()->GetComponent<QOVA::FlyingCherub>();
    ASSERT_NE(cherub, nullptr);
    const auto& parts = cherub->GetCherubParts();
    ASSERT_TRUE(parts.heartsTrail && parts.heartBurst && parts.disappear);
    EXPECT_GT(parts.heartsTrail->ParticleCount(), 0);
    game->HandleCorrectButtonPress();
    // Time for the caught cherub to reach the middle, where it becomes ready to shoot.
    RunSeconds(0.6);
    ASSERT_TRUE(game->CherubCanShoot());
    EXPECT_FALSE(parts.heartsTrail->IsPlaying()) << "the trail stops at the middle";
    game->ShootCherubAtTarget(false, 0.5f);
    RunSeconds(0.6);
    EXPECT_GT(parts.heartBurst->ParticleCount(), 0);
    // The two effects are checked in turn: the hearts 0.6 seconds after the shot is ordered, the
    // puff at about 0.95.
    RunSeconds(0.35);
    EXPECT_GT(parts.disappear->ParticleCount(), 0);
    Shot("minigame_flying_cherub_puff.png");
}

TEST_F(FlyingItemMiniGameTest, TheCherubIntensityIsReadByDifficulty) {
    struct Case {
        Difficulty difficulty;
        int intensity;
    };
    // An unknown difficulty falls back to the easy value, 2.
    for (Case c : {Case{Difficulty::Easy, 2}, Case{Difficulty::Medium, 3}, Case{Difficulty::Hard, 4},
                   Case{Difficulty::Unknown, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        SetUpGame(c.difficulty);
        EXPECT_EQ(game->CherubIntensity(), c.intensity);
    }
    // The first table has the row, but its medium cell is not a number; the second has neither the
    // row nor a medium column. Setup reads the table anew each time, so both take effect, score 0
    // and leave a log message.
    for (const char* table : {"key,easy,medium,hard\n#date_score_flyby_cherub,,x,\n", "key,easy\n#other,5\n"}) {
        SCOPED_TRACE(table);
        QOVATest::RegisterCsvTable("date_events_scoring", table);
        QOVATest::LogCapture log;
        SetUpGame(Difficulty::Medium);
        EXPECT_EQ(game->CherubIntensity(), 0);
        EXPECT_TRUE(log.Contains("the cherub scores 0"));
    }
}

// Follows one caught cherub from the middle of the room through aiming and the arrow's flight to
// the report.
TEST_F(FlyingItemMiniGameTest, ACaughtCherubWaitsForItsTargetAndShootsWhereAimed) {
    UsePad();
    SetUpGame(Difficulty::Hard);
    game->Show(true, Spawn::Cherub);
    RunSeconds(0.5);
    game->HandleCorrectButtonPress();
    RunSeconds(0.6);
    auto* cherub = game->CurrentItem()->GetComponent<QOVA::FlyingCherub>();
    ASSERT_NE(cherub, nullptr);
    EXPECT_TRUE(game->CherubCanShoot());
    EXPECT_TRUE(game->GetParts().leftButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(game->GetParts().belvyMessage->CurrentSmallText(), QOVA::Model::GameText::GetString("#belvycherub01"));
    Platform::Vector3 at = cherub->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, game->Tuning().cherubCenterPosition.x, 0.01f);
    EXPECT_NEAR(at.y, game->Tuning().cherubCenterPosition.y, 0.01f);
    RunSeconds(6);
    EXPECT_TRUE(outcomes.empty()) << "no time limit on choosing";
    Shot("minigame_flying_cherub.png");
    // The aim changes only past a threshold lying between 0.4 and 0.9, so slight stick movement
    // does not turn the cherub.
    game->HandleNavigate({-0.4f, 0});
    EXPECT_FALSE(game->CherubAimTargetIsClient()) << "a small push keeps the aim";
    game->HandleNavigate({-0.9f, 0});
    EXPECT_TRUE(game->CherubAimTargetIsClient());
    EXPECT_TRUE(cherub->IsFacingLeft());
    Tap(pad->ButtonSouth());
    // Confirming closes the choice at once, before the arrow has left: no further shot is allowed
    // and the buttons go.
    EXPECT_FALSE(game->CherubCanShoot());
    EXPECT_FALSE(game->GetParts().leftButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(cherub->LastTrigger(), QOVA::FlyingCherub::AIM_LEFT_TRIGGER);
    // Aiming and shooting are two separate triggers, with the second following within this wait.
    RunSeconds(0.6);
    EXPECT_EQ(cherub->LastTrigger(), QOVA::FlyingCherub::SHOOT_LEFT_TRIGGER);
    // The report comes only after the arrow's travel time, with 0.2 seconds to spare.
    RunSeconds(game->Tuning().arrowMoveTime + 0.2);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].result, Result::CherubHitClient);
    EXPECT_EQ(outcomes[0].intensity, 4);
    EXPECT_EQ(Player().Stats.GetIntStatValue(QOVA::Model::StatStrings::cherubsCaught), 1);
    EXPECT_TRUE(state->Date->CaughtCherub);
}

TEST_F(FlyingItemMiniGameTest, TheShootingButtonsPickTheirSideAndTheConfirmDefaultsToTheCandidate) {
    struct Case {
        bool useButton, left;
        Result result;
    };
    // Left means the client and right the candidate. The last case confirms without aiming and
    // must hit the candidate.
    for (Case c : {Case{true, true, Result::CherubHitClient}, Case{true, false, Result::CherubHitCandidate},
                   Case{false, false, Result::CherubHitCandidate}}) {
        SCOPED_TRACE(std::to_string(c.useButton) + std::to_string(c.left));
        outcomes.clear();
        SetUpGame();
        game->Show(true, Spawn::Cherub);
        game->HandleCorrectButtonPress();
        RunSeconds(0.6);
        if (!c.useButton)
            game->HandleConfirmCherub();
        else
            (c.left ? game->GetParts().leftButton : game->GetParts().rightButton)->Button()->onClick.Invoke();
        // A second confirm during the shot must be ignored. In the left-button case it would
        // otherwise bring a candidate hit or a second report.
        game->HandleConfirmCherub();
        // Half a second of aiming, the arrow's flight and a small margin.
        RunSeconds(0.5 + game->Tuning().arrowMoveTime + 0.2);
        ASSERT_EQ(outcomes.size(), 1u) << "one shot only";
        EXPECT_EQ(outcomes[0].result, c.result);
    }
}

// Loads the real tuning file and relies on the loader logging a warning or an error for a bad
// value, so an empty log stands for a good file.
TEST_F(FlyingItemMiniGameTest, TheShippedTuningStaysInRange) {
    QOVATest::LogCapture log;
    QOVA::FlyingItemTuning t = QOVA::FlyingItemTuning::Load();
    EXPECT_TRUE(log.Texts(Platform::LogLevel::Warning).empty() && log.Texts(Platform::LogLevel::Error).empty())
        << "the shipped file holds every value, each of its kind and within its range";
    // The gamepad speed test writes this factor out as 0.75, so a change to the shipped value has
    // to be made there as well.
    EXPECT_FLOAT_EQ(t.gamepadSpeedModifier, 0.75f);
    EXPECT_LE(t.minSpawnPositionY, t.maxSpawnPositionY);
}

} // namespace FlyingItemMiniGameTests
} // namespace MiniGameTest
