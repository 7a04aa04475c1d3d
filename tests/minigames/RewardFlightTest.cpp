/*
 * Follows the small "+25" style label that flies across the canvas when the player gains coins or
 * pearls, and checks when the money is paid and the callback run. A flight is created under a
 * canvas, started from its current position, a local position or a screen point, and then driven
 * by running time forward. Payment comes after the final fade and before the callback. The later
 * tests take away the player, the canvas or the payment and expect the callback to come exactly
 * once even so.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/MiniGameFixture.h"
#include "shell/achievements/ExtraCoinAnimation.h"
#include "shell/achievements/ExtraPearlAnimation.h"

namespace MiniGameTest {
namespace RewardFlightTests {

class RewardFlightTest : public MiniGameFixture {
protected:
    Engine::UI::Label* LabelOf(QOVA::ExtraResourceAnimation* flight) {
        return flight->GetGameObject()->GetComponent<Engine::UI::Label>();
    }
    float GroupAlpha(QOVA::ExtraResourceAnimation* flight) {
        return flight->GetGameObject()->GetComponent<Engine::UI::CanvasGroup>()->alpha;
    }
};

TEST_F(RewardFlightTest, ShowsTheAmountRisesAndPaysOnlyAfterTheFinalFade) {
    QOVATest::LogCapture log;
    QOVA::ExtraCoinAnimation* flight = QOVA::ExtraCoinAnimation::Create(canvas->GetGameObject());
    EXPECT_TRUE(log.Contains("ExtraCoinAnimation could not find its target display. Will use default end position."));
    // Speed and start are set before the flight begins, so the positions checked below can be
    // worked out.
    flight->SetTravelSpeed(3000);
    flight->GetGameObject()->GetTransform().SetLocalPosition({0, -200, 0});
    int done = 0;
    // Starts at -1, a value no purse holds here, so a callback that never ran cannot be mistaken
    // for one that saw 0 coins.
    int coinsAtDone = -1;
    flight->PlayAnimationFromCurrentPosition(25, [&] {
        ++done;
        coinsAtDone = Player().Coins();
    });
    EXPECT_EQ(LabelOf(flight)->Text(), "+25");
    EXPECT_FLOAT_EQ(GroupAlpha(flight), 1) << "no fade-in asked";
    RunSeconds(0.5);
    // From -200 to -100: the label has risen by 100 in the first half second and has not yet left
    // for its target.
    EXPECT_NEAR(flight->GetGameObject()->GetTransform().LocalPosition().y, -100, 1);
    EXPECT_NEAR(LabelOf(flight)->GetColor().a, 0.5f, 0.1f) << "the amount fades while the icon flies";
    EXPECT_EQ(Player().Coins(), 0);

    // The flight's speed is scaled by the small test canvas, so it lands within 0.1 s; then 0.2 s of fade.
    RunSeconds(0.15);
    EXPECT_NEAR(LabelOf(flight)->GetColor().a, 0, 0.01f);
    Platform::Vector3 end = flight->GetGameObject()->GetTransform().LocalPosition();
    EXPECT_NEAR(end.x, -854, 1);
    EXPECT_NEAR(end.y, 365, 1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Player().Coins(), 0) << "nothing paid before the final fade";
    RunSeconds(0.2);
    EXPECT_EQ(done, 1);
    // The callback read the purse itself, so 25 here shows that the coins were added before it was
    // called.
    EXPECT_EQ(coinsAtDone, 25);
    EXPECT_FLOAT_EQ(GroupAlpha(flight), 0);
}

TEST_F(RewardFlightTest, PearlsFadeInAndPayPearls) {
    QOVA::ExtraPearlAnimation* flight = QOVA::ExtraPearlAnimation::Create(canvas->GetGameObject());
    // The last argument asks for a fade-in, so the group starts invisible, unlike in the test
    // above. The empty callback shows that a flight may be played without one.
    flight->PlayAnimationFromScreenPoint({10, 10}, 3, {}, true);
    EXPECT_FLOAT_EQ(GroupAlpha(flight), 0);
    RunSeconds(0.1);
    EXPECT_GT(GroupAlpha(flight), 0.2f);
    RunSeconds(3);
    EXPECT_EQ(Player().Pearls(), 3);
    EXPECT_EQ(Player().Coins(), 0);
}

TEST_F(RewardFlightTest, AFlightFromTheScreensEdgeStartsWhollyOnTheScreen) {
    // A coin caught with a button press as it leaves the screen: the amount is not cut by the edge.
    auto* canvasRect = canvas->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
    // A frame runs before the rectangles are read, so the canvas has been laid out by then.
    app.RunFrame();
    const Platform::Rect screen = canvasRect->ScreenRect();
    const Platform::Rect area = canvasRect->GetRect();
    struct Case {
        const char* where;
        Platform::Vector2 at;
    };
    // Both edge points lie one unit inside the screen, so a label centred on them would hang over
    // the edge. Half its size is added on each side of the start position and must stay within the
    // canvas, with 0.5 allowed for rounding.
    for (const Case& c : {Case{"right edge", {screen.xMax() - 1, screen.Center().y}},
                          Case{"bottom left corner", {screen.xMin() + 1, screen.yMin() + 1}},
                          Case{"middle", screen.Center()}}) {
        SCOPED_TRACE(c.where);
        QOVA::ExtraCoinAnimation* flight = QOVA::ExtraCoinAnimation::Create(canvas->GetGameObject());
        flight->PlayAnimationFromScreenPoint(c.at, 20, {});
        const auto size = flight->GetGameObject()->GetComponent<Engine::UI::RectTransform>()->SizeDelta();
        const Platform::Vector3 start = flight->GetGameObject()->GetTransform().LocalPosition();
        EXPECT_GE(start.x - size.x / 2, area.xMin() - 0.5f);
        EXPECT_LE(start.x + size.x / 2, area.xMax() + 0.5f);
        EXPECT_GE(start.y - size.y / 2, area.yMin() - 0.5f);
        EXPECT_LE(start.y + size.y / 2, area.yMax() + 0.5f);
        // Removed at once, so the flights of the earlier cases do not pile up on the canvas.
        Engine::Destroy(flight->GetGameObject());
    }
    // The middle of the screen is where a flight from it starts.
    QOVA::ExtraCoinAnimation* middle = QOVA::ExtraCoinAnimation::Create(canvas->GetGameObject());
    middle->PlayAnimationFromScreenPoint(screen.Center(), 20, {});
    EXPECT_NEAR(middle->GetGameObject()->GetTransform().LocalPosition().x, area.Center().x, 1);
    EXPECT_NEAR(middle->GetGameObject()->GetTransform().LocalPosition().y, area.Center().y, 1);
}

TEST_F(RewardFlightTest, ZeroShowsPlusZero) {
    QOVA::ExtraCoinAnimation* flight = QOVA::ExtraCoinAnimation::Create(canvas->GetGameObject());
    flight->SetAmount(0);
    EXPECT_EQ(LabelOf(flight)->Text(), "+0");
}

TEST_F(RewardFlightTest, WithoutAPlayerItLogsAndStillCallsBackPayingNothing) {
    QOVA::Model::GameState::Set(nullptr);
    QOVA::ExtraCoinAnimation* flight = QOVA::ExtraCoinAnimation::Create(canvas->GetGameObject());
    QOVATest::LogCapture log;
    int done = 0;
    // With no player the flight is given up inside this call, so the callback has already run when
    // it returns. The two seconds after it show that it does not come a second time.
    flight->PlayAnimationFromCurrentPosition(10, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.Contains("Player object is null in ExtraCoinAnimation."));
    RunSeconds(2);
    EXPECT_EQ(done, 1);
}

TEST_F(RewardFlightTest, WithoutACanvasItCallsBackAndPaysNothing) {
    // With no parent there is no canvas to fly over, so this too calls back at once, although a
    // player exists and could have been paid.
    QOVA::ExtraCoinAnimation* flight = QOVA::ExtraCoinAnimation::Create(nullptr);
    QOVATest::LogCapture log;
    int done = 0;
    flight->PlayAnimation({0, 0, 0}, 10, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.Contains("ExtraCoinAnimation is missing Parent Canvas! Cannot play animation."));
    RunSeconds(2);
    EXPECT_EQ(Player().Coins(), 0);
}

// The player is looked up when the flight pays, not when it is created: the game is replaced
// between the two, and the 7 coins must land in the new one.
TEST_F(RewardFlightTest, AFlightMadeBeforeANewGamePaysTheNewPlayer) {
    QOVA::ExtraCoinAnimation* flight = QOVA::ExtraCoinAnimation::Create(canvas->GetGameObject());
    auto next = std::make_shared<QOVA::Model::GameState>();
    QOVA::Model::GameState::Set(next);
    // Drops the fixture's hold on the old game, so a flight that clung to it would not be helped
    // by this reference.
    state.reset();
    flight->PlayAnimationFromCurrentPosition(7, {});
    RunSeconds(3);
    EXPECT_EQ(next->Player.Coins(), 7);
    // Gives the fixture the current game again for whatever runs after the test.
    state = next;
}

TEST_F(RewardFlightTest, AnAchievementFlightOnlyShowsItsCoins) {
    QOVA::ExtraCoinAnimation* flight = QOVA::ExtraCoinAnimation::Create(canvas->GetGameObject());
    // With payment off the flight still runs to its end and calls back once, but the purse stays
    // at 0.
    flight->SetPaysOnArrival(false);
    int done = 0;
    flight->PlayAnimation({0, 0, 0}, 10, [&] { ++done; });
    RunSeconds(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Player().Coins(), 0);
}

} // namespace RewardFlightTests
} // namespace MiniGameTest
