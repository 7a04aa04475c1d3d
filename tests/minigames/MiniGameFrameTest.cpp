/*
 * Checks what the mini-game base class does for its games: counting and selling hints, showing the
 * hint button, and darkening the restaurant behind the game. HintGame adds only a counter, so a
 * test can tell an applied hint from a refused one. Hint tests set the allowance first, then call
 * Setup, and then open the inner flag, because hints need both an unused allowance and that flag.
 */
#include <gtest/gtest.h>

#include "minigames/MiniGameFixture.h"
#include "minigames/frame/IMiniGameRestaurant.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"

namespace MiniGameTest {
namespace MiniGameFrameTests {

class HintGame : public QOVA::MiniGameObject<QOVA::MiniGameParams> {
public:
    int applied = 0;

protected:
    void OnCheatApplied() override { ++applied; }
};

class MiniGameFrameTest : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        Engine::GameObject* root = NewObject("Game");
        game = root->AddComponent<HintGame>();
        cheat = NewCheatButton(root);
        game->SetCheatButton(cheat);
        // Enough for 50 hints at the default price of 20, so only the test that spends the coins
        // first runs short.
        Player().AddCoins(1000);
    }
    bool ButtonVisible() const { return cheat->GetGameObject()->ActiveSelf(); }

    HintGame* game = nullptr;
    QOVA::UICheatButton* cheat = nullptr;
};

TEST_F(MiniGameFrameTest, HintUsesFollowTheAllowedCount) {
    struct Case {
        int allowed;
        int presses;
        int applied;
        bool visibleAfter;
        int refusals;
    };
    // An allowance of 2 applies two of three presses and refuses one, -1 sets no limit, and 0
    // refuses the first press. The button stays visible only while another hint is possible.
    for (Case c : {Case{2, 3, 2, false, 1}, Case{-1, 6, 6, true, 0}, Case{0, 1, 0, false, 1}}) {
        SCOPED_TRACE(c.allowed);
        // The counter belongs to the test class and Setup does not reset it, unlike CheatCount.
        game->applied = 0;
        game->SetTimesCanCheat(c.allowed);
        game->Setup({});
        game->SetCanCheatInner(true);
        QOVATest::LogCapture log;
        for (int i = 0; i < c.presses; ++i) game->OnCheat();
        EXPECT_EQ(game->applied, c.applied);
        EXPECT_EQ(game->CheatCount(), c.applied);
        EXPECT_EQ(ButtonVisible(), c.visibleAfter);
        EXPECT_EQ(log.Count("<b>Can't cheat right now!</b> CheatCount:"), c.refusals);
        EXPECT_EQ(log.Count("Cheating with a cost of <b>20</b> coins"), c.applied);
    }
    // The three cases apply 2 + 6 + 0 = 8 hints, so 160 coins are gone and the refused presses
    // cost nothing.
    EXPECT_EQ(Player().Coins(), 1000 - 20 * 8);
}

TEST_F(MiniGameFrameTest, ThirdPressLogsTheCountsAndANewSetupOffersHintsAgain) {
    game->SetTimesCanCheat(2);
    game->Setup({});
    game->SetCanCheatInner(true);
    game->OnCheat();
    game->OnCheat();
    QOVATest::LogCapture log;
    EXPECT_FALSE(game->OnCheatAttempt());
    EXPECT_TRUE(log.Contains("<b>Can't cheat right now!</b> CheatCount: 2/2 - CanCheatInner: True"));

    // The count returns to zero but the allowance of 2 is kept, since it is not set again here.
    game->Setup({});
    EXPECT_EQ(game->CheatCount(), 0);
    EXPECT_TRUE(game->CanCheat());
    game->SetCanCheatInner(true);
    EXPECT_TRUE(ButtonVisible());
}

TEST_F(MiniGameFrameTest, InnerFlagGatesTheHintWhateverTheCount) {
    game->SetTimesCanCheat(-1);
    game->Setup({});
    game->SetCanCheatInner(false);
    EXPECT_FALSE(game->CanCheat());
    EXPECT_FALSE(ButtonVisible());
    game->OnCheat();
    EXPECT_EQ(game->applied, 0);
    EXPECT_EQ(Player().Coins(), 1000);
    game->SetCanCheatInner(true);
    EXPECT_TRUE(ButtonVisible());
}

TEST_F(MiniGameFrameTest, HintButtonClickBuysAndShortOfCoinsShowsTheMessage) {
    game->SetTimesCanCheat(-1);
    game->SetCheatCost(30);
    game->Setup({});
    EXPECT_EQ(cheat->Cost(), 30);
    // Leaves exactly 40 coins: the first hint at 30 brings them to 10, and the second cannot be
    // paid.
    Player().TrySpendCoins(Player().Coins() - 40);
    game->OnCheat();
    EXPECT_EQ(Player().Coins(), 10);
    EXPECT_EQ(game->applied, 1);

    game->OnCheat();
    EXPECT_EQ(display.shown, 1);
    EXPECT_EQ(game->applied, 1);
    // While the message shows, the hint action changes nothing.
    QOVATest::LogCapture log;
    game->OnCheat();
    EXPECT_EQ(display.shown, 1);
    EXPECT_EQ(Player().Coins(), 10);
    EXPECT_TRUE(log.Contains("Tried to spend coins while 'Insufficient Funds' message is active. Ignoring."));
}

TEST_F(MiniGameFrameTest, ShowAndHideToggleTheObject) {
    game->Show(true);
    EXPECT_TRUE(game->GetGameObject()->ActiveSelf());
    game->Hide();
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
}

TEST_F(MiniGameFrameTest, DarkeningFadesTheRestaurantImage) {
    Engine::GameObject* restaurantObject = NewObject("Restaurant");
    auto* restaurant = restaurantObject->AddComponent<FakeRestaurant>();
    Engine::GameObject* darkObject = NewObject("Darken", restaurantObject);
    restaurant->darken = darkObject->AddComponent<Engine::UI::Image>();
    // Starts opaque, so the zero alpha checked below must come from the start of the fade. The
    // colour is there to show that only alpha changes.
    restaurant->darken->SetColor({0.1f, 0.0f, 0.2f, 1});
    darkObject->SetActive(false);

    game->FadeInDarkenBackground();
    EXPECT_TRUE(darkObject->ActiveSelf());
    EXPECT_FLOAT_EQ(restaurant->darken->Alpha(), 0);
    RunSeconds(0.125);
    // Halfway through a quarter-second fade to 0.6 the alpha is about 0.3. The tolerance allows
    // for frame steps.
    EXPECT_NEAR(restaurant->darken->Alpha(), 0.3f, 0.08f);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(restaurant->darken->Alpha(), 0.6f);
    EXPECT_FLOAT_EQ(restaurant->darken->GetColor().r, 0.1f);

    game->FadeOutDarkenBackground();
    RunSeconds(0.1);
    // The image must stay active while it fades out and is switched off only at the end, or the
    // fade would not be seen.
    EXPECT_TRUE(darkObject->ActiveSelf());
    RunSeconds(0.25);
    EXPECT_FALSE(darkObject->ActiveSelf());
    EXPECT_FLOAT_EQ(restaurant->darken->Alpha(), 0);

    game->FadeInDarkenBackground();
    EXPECT_FLOAT_EQ(restaurant->darken->Alpha(), 0);
}

TEST_F(MiniGameFrameTest, DarkeningWithoutARestaurantDoesNothing) {
    // A darkening image that belongs to no restaurant is none of the game's business.
    Engine::GameObject* darkObject = NewObject("Darken");
    auto* image = darkObject->AddComponent<Engine::UI::Image>();
    image->SetColor({0.1f, 0.0f, 0.2f, 0.4f});
    darkObject->SetActive(false);
    // A restaurant left over from elsewhere would make the checks below meaningless, so its
    // absence is asserted first.
    ASSERT_EQ(QOVA::IMiniGameRestaurant::Find(), nullptr);

    game->FadeInDarkenBackground();
    RunSeconds(0.3);
    EXPECT_FALSE(darkObject->ActiveSelf());
    EXPECT_FLOAT_EQ(image->Alpha(), 0.4f);
    // Switched on by hand, so that a fade-out acting on the wrong image would show as a change in
    // alpha or as a hidden object.
    darkObject->SetActive(true);
    game->FadeOutDarkenBackground();
    RunSeconds(0.3);
    EXPECT_TRUE(darkObject->ActiveSelf());
    EXPECT_FLOAT_EQ(image->Alpha(), 0.4f);
}

} // namespace MiniGameFrameTests
} // namespace MiniGameTest
