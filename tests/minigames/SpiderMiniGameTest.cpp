/*
 * A spider is lowered onto a table, runs there, and a swinging glass is dropped on it; the tests
 * play this through to a catch or a miss and the choice that follows. Most tests first bring the
 * game to the running spider, then set positions by hand so that the outcome depends on known
 * distances. Results arrive through callbacks, later than the moment at which the game counts as
 * resolved. The same game objects are replayed within the loops, so a case has to let its
 * animations and timers run out before the next begins.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "minigames/PhysicsWorldFixture.h"
#include "minigames/physics/Spider.h"
#include "minigames/physics/SpiderGlass.h"
#include "minigames/physics/SpiderMiniGame.h"
#include "minigames/physics/SpiderMiniGameSubScene.h"
#include "model/dates/Date.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "platform/ContentIndex.h"
#include "support/LogCapture.h"
#include "support/ShippedTexts.h"
#include "support/screen/ScreenCheck.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIChoiceBubble.h"
#include "ui/UIChoiceBubbleButton.h"

namespace MiniGameTest {
namespace SpiderMiniGameTests {

using QOVA::Spider;
using QOVA::SpiderGlass;
using QOVA::SpiderMiniGame;
using Result = QOVA::SpiderMiniGameResult;
using QOVA::Model::Difficulty;

class SpiderMiniGameTest : public PhysicsWorldFixture {
protected:
    // The known texts are installed before the game is built, so a lookup during the build already
    // finds them. Catch or miss and the player's later answer come through two callbacks, kept in
    // separate lists.
    void SetUp() override {
        PhysicsWorldFixture::SetUp();
        camera->GetGameObject()->SetActive(false); // the harness brings the game's own camera
        strings = QOVATest::ShippedStrings();
        strings->AddString("#belvyspider01", "A spider! What now?");
        strings->AddString("#belvyspider02", "Click to drop the glass!");
        strings->AddString("#belvyspider03", "Tap to drop the glass!");
        strings->AddString("#spidergame01", "Show it to your date");
        strings->AddString("#spidergame02", "Call the waiter");
        QOVA::Model::GameText::SetStrings(strings);
        Platform::ContentIndex::Rescan();
        Engine::GameObject* root = Engine::GameObject::Create("SpiderScene");
        harness = QOVA::SpiderMiniGameSubScene::BuildHarness(root);
        game = QOVA::SpiderMiniGameSubScene::BuildGame(root);
        game->OnComplete = [this](Result r) { results.push_back(r); };
        game->OnChoiceMade = [this](Result r) { choices.push_back(r); };
        spider = game->GetParts().spider;
        glass = game->GetParts().glass;
        // The hint test counts down from these 100 coins.
        state->Player.AddCoins(100);
        UseMouse();
    }
    // The strings are static state and would outlive this test, so they are taken out before the
    // base fixture shuts down.
    void TearDown() override {
        QOVA::Model::GameText::SetStrings(nullptr);
        PhysicsWorldFixture::TearDown();
    }

    // Up to the spider running on the table, as the dilemma drives it.
    void PlayToTheTable(Difficulty difficulty = Difficulty::Easy, bool bowl = false) {
        // The order matters: activate, set up, lower the spider, and only then show the glass. The
        // spider may not run until some time after Show, hence the second wait. Calling this again
        // replays the game on the same objects, even after a miss has deactivated them. It does
        // not clear the recorded results, so looping tests do that themselves.
        QOVA::SpiderMiniGameParams params;
        params.Difficulty = difficulty;
        params.IsBowlFood = bowl;
        game->GetGameObject()->SetActive(true);
        game->Setup(params);
        bool descended = false;
        game->AnimateSpider([&] { descended = true; });
        ASSERT_TRUE(app.RunUntil([&] { return descended; }, 400));
        game->Show(true);
        ASSERT_TRUE(app.RunUntil([&] { return spider->CanMove(); }, 300));
    }
    // The two warning triggers are children of the glass. Tests hand them to the spider directly,
    // so a reaction is judged at an exact position and not wherever physics reports the contact.
    Engine::Collider2D* Warning(bool right) {
        return glass->GetGameObject()
            ->GetTransform()
            .Find(right ? "WarningRight" : "WarningLeft")
            ->GetGameObject()
            ->GetComponent<Engine::Collider2D>();
    }
    // Height and depth stay as they are, so the spider remains on the table and the glass at its
    // current point of the fall.
    void PlaceX(Engine::Component* part, float x) {
        Platform::Vector3 p = part->GetTransform().Position();
        part->GetTransform().SetPosition({x, p.y, p.z});
    }
    // A frame runs first so that the picture shows the latest changes.
    void Shot(const std::string& name) {
        app.RunFrame();
        QOVATest::Screen::Shot(name);
    }

    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    Engine::GameObject* harness = nullptr;
    SpiderMiniGame* game = nullptr;
    Spider* spider = nullptr;
    SpiderGlass* glass = nullptr;
    std::vector<Result> results, choices;
};

// Only 1 and 3 pick their own speed here; 0, 2 and 7 all end up at medium. Setup writes both the
// current and the original speed, and the original is what a dodge later returns to.
TEST_F(SpiderMiniGameTest, TheSpeedFollowsTheDifficultyWithMediumForAnyOtherValue) {
    struct Case {
        int difficulty;
        float speed;
    };
    const QOVA::SpiderTuning& t = game->Tuning();
    for (Case c : {Case{0, t.mediumSpiderSpeed}, Case{1, t.easySpiderSpeed}, Case{2, t.mediumSpiderSpeed},
                   Case{3, t.hardSpiderSpeed}, Case{7, t.mediumSpiderSpeed}}) {
        SCOPED_TRACE(c.difficulty);
        EXPECT_FLOAT_EQ(game->GetSpiderSpeed(static_cast<Difficulty>(c.difficulty)), c.speed);
        QOVA::SpiderMiniGameParams params;
        params.Difficulty = static_cast<Difficulty>(c.difficulty);
        game->Setup(params);
        EXPECT_FLOAT_EQ(spider->Speed(), c.speed);
        EXPECT_FLOAT_EQ(spider->OriginalSpeed(), c.speed);
    }
    EXPECT_NE(t.easySpiderSpeed, t.mediumSpiderSpeed) << "the shipped tuning tells the sets apart";
}

TEST_F(SpiderMiniGameTest, TheSpiderDescendsLandsAndRunsWhileTheGlassSwings) {
    QOVA::SpiderMiniGameParams params;
    game->GetGameObject()->SetActive(true);
    // Before the descent there is nothing to catch yet, so neither the drop button nor the hint
    // may be available.
    game->Setup(params);
    EXPECT_FALSE(game->GetParts().releaseButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(game->CanCheat());
    PlayToTheTable();
    EXPECT_TRUE(game->GetParts().releaseButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(glass->IsSwinging());
    EXPECT_GE(glass->SwingSeconds(), 2.25f);
    EXPECT_LE(glass->SwingSeconds(), 3.0f);
    EXPECT_TRUE(game->CanCheat()) << "the hint is on offer while the spider runs";
    // The fixture selected the mouse, so the click text is expected here and not the tap text.
    EXPECT_EQ(game->GetParts().belvyMessage->CurrentTitleText(), "Click to drop the glass!");
    const float x = spider->GetTransform().Position().x;
    RunSeconds(0.5);
    // The expected distance is direction times half a second times speed, so it holds for a run to
    // either side.
    EXPECT_NEAR(spider->GetTransform().Position().x - x, spider->Direction() * 0.5f * spider->Speed(), 0.15f);
    EXPECT_NEAR(spider->GetComponent<Engine::Rigidbody2D>()->Velocity().y, 0, 0.05f) << "runs on the table";
    Shot("minigame_spider_running.png");
}

TEST_F(SpiderMiniGameTest, AGamepadShowsNoInstruction) {
    // SetUp chose the mouse, so the pad has to take over before the game is shown.
    UsePad();
    PlayToTheTable();
    EXPECT_FALSE(game->GetParts().belvyMessage->GetGameObject()->ActiveSelf());
}

// A spider heading for the glass centre rushes in even from 3 units away. One heading away rushes
// at 2.6 but dodges at 3.0, so its limit lies between these two. Offset and direction are signed:
// -2.7 with direction 1 is a spider on the left running towards the centre.
TEST_F(SpiderMiniGameTest, TheFallingGlassMakesTheSpiderRushInOrDodge) {
    struct Case {
        float offset; // spider x minus glass centre
        int direction;
        bool rightWarning;
        bool rushes;
    };
    for (Case c : {Case{3.0f, 1, true, false}, Case{2.6f, 1, true, true}, Case{3.0f, -1, true, true},
                   Case{-3.0f, -1, false, false}, Case{-2.7f, 1, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.offset << " " << c.direction);
        PlayToTheTable();
        game->GetParts().glass->GetTransform().SetPosition({0, 0.5f, 0});
        game->ReleaseGlass();
        // Glass and spider are placed only after the release, so the offset is exact at the moment
        // the warning is delivered.
        PlaceX(glass, 0);
        PlaceX(spider, c.offset);
        spider->SetDirection(c.direction);
        spider->OnTriggerEnter2D(Warning(c.rightWarning));
        if (c.rushes) {
            // A rush takes over the movement, which is why CanMove turns false while the speed
            // value stays unchanged.
            EXPECT_FALSE(spider->CanMove());
            EXPECT_TRUE(spider->IsRushing());
            EXPECT_FLOAT_EQ(spider->Speed(), spider->OriginalSpeed());
        } else {
            EXPECT_TRUE(spider->IsDodging());
            // A dodge only adds to the original speed for a short time; after 0.55 seconds the
            // addition is gone again.
            EXPECT_FLOAT_EQ(spider->Speed(), spider->OriginalSpeed() + spider->DodgeSpeedModifier());
            RunSeconds(0.55);
            EXPECT_FALSE(spider->IsDodging());
            EXPECT_FLOAT_EQ(spider->Speed(), spider->OriginalSpeed());
        }
        // The released glass still has its landing and the five-second safeguard ahead. This wait
        // lets them pass, so they cannot reach into the next case.
        RunSeconds(6.5);
    }
}

TEST_F(SpiderMiniGameTest, ARushEndsUnderTheGlassCentre) {
    PlayToTheTable();
    glass->GetGameObject()->SetActive(false); // only the rush moves the spider here
    // The warning's parent is the glass, whose centre is at its x.
    Engine::Collider2D* warning = Warning(true);
    const float centre = glass->GetTransform().Position().x;
    // The spider runs away from the centre, but 2 units is close enough to make it rush back.
    PlaceX(spider, centre + 2.0f);
    spider->SetDirection(1);
    glass->GetGameObject()->SetActive(true);
    spider->OnTriggerEnter2D(warning);
    // Two units within a quarter of a second means an average of at least 8 units a second. The
    // spider must then stand still under the centre and not run past it.
    RunSeconds(0.25);
    EXPECT_NEAR(spider->GetTransform().Position().x, centre, 0.05f);
    EXPECT_NEAR(spider->GetComponent<Engine::Rigidbody2D>()->Velocity().x, 0, 0.01f);
}

TEST_F(SpiderMiniGameTest, AGlassDroppedOverTheSpiderCatchesItAndTheLandingAddsNothing) {
    state->Date = std::make_shared<QOVA::Model::Date>();
    PlayToTheTable();
    // The glass hangs right above the spider, so the drop has to catch it.
    PlaceX(glass, spider->GetTransform().Position().x);
    QOVATest::LogCapture log;
    game->ReleaseGlass();
    EXPECT_FALSE(game->GetParts().releaseButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(game->CanCheat());
    // The catch settles the game while the glass is still falling, so the landing needs a wait of
    // its own. The camera position is read between the two, because a shake would start at the
    // landing.
    ASSERT_TRUE(app.RunUntil([&] { return game->IsGameResolved(); }, 120));
    EXPECT_TRUE(spider->Caught());
    EXPECT_TRUE(log.Contains("#spider"));
    Engine::Transform& cam = harness->GetTransform().Find("Camera")->GetGameObject()->GetTransform();
    const Platform::Vector3 before = cam.LocalPosition();
    ASSERT_TRUE(app.RunUntil([&] { return glass->HasHitTable(); }, 120));
    RunSeconds(0.05);
    EXPECT_EQ(cam.LocalPosition(), before) << "no shake after a catch";
    RunSeconds(1.2);
    EXPECT_EQ(results, (std::vector<Result>{Result::SpiderCaught}));
    // This passes the safeguard's time, five seconds after the release, and a second report would
    // show up as another entry.
    RunSeconds(5);
    EXPECT_EQ(results.size(), 1u) << "the safeguard adds nothing";
    EXPECT_TRUE(game->GetGameObject()->ActiveSelf()) << "the spider stays under the glass";
    Shot("minigame_spider_caught.png");
}

// The limit is tested from both sides: 4.4 still counts as caught, while 4.5 is already a miss.
TEST_F(SpiderMiniGameTest, TheSafeguardDecidesByDistanceFiveSecondsAfterTheRelease) {
    struct Case {
        float distance;
        Result result;
    };
    for (Case c : {Case{4.4f, Result::SpiderCaught}, Case{4.5f, Result::SpiderMissed}}) {
        SCOPED_TRACE(c.distance);
        results.clear();
        PlayToTheTable();
        game->ReleaseGlass();
        // Nothing lands and nothing is caught: the glass hangs, the spider stands.
        auto* body = glass->GetComponent<Engine::Rigidbody2D>();
        // A kinematic body without velocity stops falling, so the landing cannot settle the game
        // before the safeguard does.
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        body->SetVelocity({});
        // With the glass at 0 the distance equals the spider's x without rounding, so the logged
        // number can be matched as text.
        PlaceX(glass, 0);
        spider->StopMoving();
        PlaceX(spider, c.distance);
        QOVATest::LogCapture log;
        // 4.9 and then 0.2 seconds more enclose the five-second mark, which catches a timer that
        // is too early as well as one that is too late.
        RunSeconds(4.9);
        EXPECT_FALSE(game->IsGameResolved());
        RunSeconds(0.2);
        EXPECT_TRUE(game->IsGameResolved());
        EXPECT_TRUE(log.Contains(fmt::format("SpiderMiniGame Safeguard triggered. Distance: {0}", c.distance)));
        // Resolved means only that the outcome is fixed. The callback follows after the closing
        // animation, so results are checked after this wait.
        RunSeconds(4);
        EXPECT_EQ(results, (std::vector<Result>{c.result}));
    }
}

TEST_F(SpiderMiniGameTest, AMissShakesBreaksTheGlassAndTheSpiderJumpsIntoTheFood) {
    struct Case {
        bool bowl;
    };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.bowl);
        results.clear();
        PlayToTheTable(Difficulty::Easy, c.bowl);
        spider->StopMoving();
        // At 5.5 and -5 the two are 10.5 units apart, so the glass lands without touching the
        // spider.
        PlaceX(spider, 5.5f);
        PlaceX(glass, -5);
        Engine::Transform& cam = harness->GetTransform().Find("Camera")->GetGameObject()->GetTransform();
        const Platform::Vector3 rest = cam.LocalPosition();
        game->ReleaseGlass();
        ASSERT_TRUE(app.RunUntil([&] { return glass->HasHitTable(); }, 120));
        app.RunFrame();
        EXPECT_NE(cam.LocalPosition(), rest) << "the camera shakes";
        // The shake has to end within this time and put the camera back exactly, since a leftover
        // offset would add up over several plays.
        RunSeconds(0.3);
        EXPECT_EQ(cam.LocalPosition(), rest);
        // Breaking, turning to the glass and the food, the squash and the jump.
        ASSERT_TRUE(app.RunUntil(
            [&] { return spider->GetComponent<Engine::Animation>()->IsPlaying("SpiderLandNoShadow"); }, 300));
        const Platform::Vector2 food = game->PlateBowlPosition();
        // The food parameter picks the target of the jump. The tuning positions are local to the
        // game, so the spider's local position is compared with them.
        EXPECT_FLOAT_EQ(food.x, c.bowl ? game->Tuning().bowlPosition.x : game->Tuning().platePosition.x);
        EXPECT_NEAR(spider->GetTransform().LocalPosition().x, food.x, 0.05f);
        // It has begun to sink away into the food.
        EXPECT_LE(spider->GetTransform().LocalPosition().y, food.y + 0.01f);
        EXPECT_GE(spider->GetTransform().LocalPosition().y, food.y - 0.2f);
        if (!c.bowl) Shot("minigame_spider_missed.png");
        RunSeconds(1.3);
        EXPECT_EQ(results, (std::vector<Result>{Result::SpiderMissed}));
        // After a miss the game deactivates itself, unlike after a catch, where the spider remains
        // visible under the glass.
        EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
    }
}

TEST_F(SpiderMiniGameTest, TheChoiceBubbleReportsTheAnswerAndTheSlideGoesToTheFood) {
    PlayToTheTable(Difficulty::Hard, true);
    PlaceX(glass, spider->GetTransform().Position().x);
    game->ReleaseGlass();
    ASSERT_TRUE(app.RunUntil([&] { return !results.empty(); }, 200));
    game->ShowChoices();
    QOVA::UIChoiceBubble* bubble = game->GetParts().choiceBubble;
    EXPECT_EQ(bubble->HeaderLabel()->Text(), "A spider! What now?");
    RunSeconds(0.6);
    Shot("minigame_spider_choice.png");
    // The first button shows the spider to the date and the second, used at the end, calls the
    // waiter.
    bubble->ButtonClicked(bubble->GetChoiceButtonForIndex(0));
    EXPECT_EQ(choices, (std::vector<Result>{Result::ShowedCandidate}));
    // The spider may sit off-centre under the glass. Keeping this gap through the slide shows that
    // both move as one and that the spider is not snapped to the target.
    const float gap = spider->GetTransform().Position().x - glass->GetTransform().Position().x;
    game->ShowSpiderToCandidate();
    RunSeconds(0.6);
    EXPECT_NEAR(glass->GetTransform().Position().x, game->Tuning().bowlPosition.x, 0.05f);
    EXPECT_NEAR(spider->GetTransform().Position().x - glass->GetTransform().Position().x, gap, 0.05f);
    game->RemoveSpider();
    RunSeconds(0.4);
    // Removal flattens the spider by shrinking its height to nothing.
    EXPECT_NEAR(spider->GetTransform().LocalScale().y, 0, 0.01f);
    game->Hide();
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
    // After Hide the spider must hang directly under the game again.
    EXPECT_EQ(spider->GetTransform().Parent(), &game->GetTransform());

    game->ShowChoices();
    bubble->ButtonClicked(bubble->GetChoiceButtonForIndex(1));
    EXPECT_EQ(choices.back(), Result::CalledWaiter);
}

TEST_F(SpiderMiniGameTest, AHintSlowsTheSpiderUntilADodgeWhichEndsAtTheSetUpSpeed) {
    PlayToTheTable(Difficulty::Hard);
    const float original = spider->OriginalSpeed();
    game->OnCheat();
    EXPECT_FLOAT_EQ(spider->Speed(), original - game->Tuning().spiderSlowDownSpeed);
    // The hint costs 20 of the 100 coins.
    EXPECT_EQ(state->Player.Coins(), 80);
    game->ReleaseGlass();
    PlaceX(glass, 0);
    // At 3.2 units and running away the spider dodges. The end of the dodge restores the original
    // speed and not the slowed one, so the hint's effect is lost.
    PlaceX(spider, 3.2f);
    spider->SetDirection(1);
    spider->OnTriggerEnter2D(Warning(true));
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(spider->Speed(), original);
}

TEST_F(SpiderMiniGameTest, TheStandAloneSceneDescendsThenShowsTheGlass) {
    Engine::GameObject* root = Engine::GameObject::Create("Standalone");
    // The root stays inactive until the game is its child and the scene component is attached, so
    // the scene finds the game beneath it when it wakes.
    root->SetActive(false);
    game->GetTransform().SetParent(&root->GetTransform(), false);
    auto* scene = root->AddComponent<QOVA::SpiderMiniGameSubScene>();
    root->SetActive(true);
    ASSERT_EQ(scene->Game(), game);
    scene->SceneLoaded(0);
    EXPECT_TRUE(game->GetParts().bowl->ActiveSelf());
    // The glass stays hidden during the descent and appears only when the spider is down.
    EXPECT_FALSE(glass->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(app.RunUntil([&] { return glass->GetGameObject()->ActiveSelf(); }, 400));
    ASSERT_TRUE(app.RunUntil([&] { return spider->CanMove(); }, 300));
    EXPECT_FLOAT_EQ(spider->OriginalSpeed(), game->Tuning().easySpiderSpeed);
}

} // namespace SpiderMiniGameTests
} // namespace MiniGameTest
