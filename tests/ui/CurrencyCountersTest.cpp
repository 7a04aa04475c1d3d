/*
 * Checks the coin and pearl counters against a live game state, and the sparkle effect on its own.
 * SetUp installs a state with 100 coins and 7 pearls and a sound player that records names; tests
 * then change the player's amounts and step time with RunSeconds to look at a count part-way and
 * after its end. Game state, sound player and safe area override are set through static calls, so
 * TearDown resets all three for the next test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SafeArea.h"
#include "model/state/GameState.h"
#include "ui/SparkleEffect.h"
#include "ui/UICoinsDisplay.h"
#include "ui/UIPearlsDisplay.h"
#include "ui/UISoundEvents.h"

namespace QOVATest {

using QOVA::Model::GameState;

class CurrencyCountersTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The recorder captures this fixture, so it must be replaced before the fixture is
        // destroyed; TearDown does that with an empty player.
        QOVA::UISoundEvents::SetPlayer([this](const std::string& name) { sounds.push_back(name); });
        game = std::make_shared<GameState>();
        game->Player.SetCoins(100);
        game->Player.SetPearls(7);
        GameState::Set(game);
    }
    void TearDown() override {
        QOVA::UISoundEvents::SetPlayer({});
        Engine::UI::SafeArea::SetOverride(std::nullopt);
        GameState::Set(nullptr);
        WidgetFixture::TearDown();
    }
    // Returns the counter with its label assigned but not set up, so a test must call Setup or
    // SetupPearls before expecting it to show an amount.
    template <class T>
    T* MakeCounter(const std::string& name) {
        Engine::GameObject* go = NewObject(name);
        auto* counter = go->AddComponent<T>();
        counter->text = NewObject("Text", go)->AddComponent<Engine::UI::Label>();
        return counter;
    }

    std::shared_ptr<GameState> game;
    std::vector<std::string> sounds;
};

TEST_F(CurrencyCountersTest, ARiseCountsOverHalfASecondWithTheMoneySoundAndAFallIsSilent) {
    auto* coins = MakeCounter<QOVA::UICoinsDisplay>("Coins");
    coins->Setup();
    EXPECT_EQ(coins->CoinText()->Text(), "100");
    game->Player.SetCoins(150);
    EXPECT_EQ(sounds, std::vector<std::string>{"ReceiveMoneySFX"});
    // 0.25 s is inside the half-second count, and 0.25 + 0.3 = 0.55 s is just past it.
    RunSeconds(0.25);
    EXPECT_GT(coins->DisplayedAmount(), 100);
    EXPECT_LT(coins->DisplayedAmount(), 150);
    RunSeconds(0.3);
    EXPECT_EQ(coins->CoinText()->Text(), "150");
    EXPECT_FALSE(coins->IsCounting());

    game->Player.SetCoins(120);
    RunSeconds(0.6);
    EXPECT_EQ(coins->CoinText()->Text(), "120");
    EXPECT_EQ(sounds.size(), 1u) << "a fall is silent";
}

TEST_F(CurrencyCountersTest, AnInterruptedCountResumesFromTheShownAmount) {
    auto* coins = MakeCounter<QOVA::UICoinsDisplay>("Coins");
    coins->Setup();
    game->Player.SetCoins(150);
    RunSeconds(0.1);
    float shown = coins->DisplayedAmount();
    ASSERT_GT(shown, 100);
    ASSERT_LT(shown, 150);
    game->Player.SetCoins(200);
    EXPECT_EQ(sounds.size(), 2u) << "the second rise plays again";
    app.RunFrame();
    EXPECT_GE(coins->DisplayedAmount(), shown) << "no jump back to 150 or 100";
    EXPECT_LT(coins->DisplayedAmount(), shown + 10);
    RunSeconds(0.6);
    EXPECT_EQ(coins->CoinText()->Text(), "200");
}

TEST_F(CurrencyCountersTest, ShownAmountsRoundHalvesToEven) {
    auto* coins = MakeCounter<QOVA::UICoinsDisplay>("Coins");
    coins->Setup();
    coins->tweenDuration = 1;
    coins->tweenEase = Engine::Ease::Linear;
    game->Player.SetCoins(101);
    RunSeconds(0.5); // half way: 100.5 rounds to 100
    EXPECT_NEAR(coins->DisplayedAmount(), 100.5f, 0.02f);
    // The expected text is computed from the amount actually shown, since summed frame times may
    // land a hair off 100.5. In the default rounding mode std::lrint sends a tie to the even
    // neighbour: 100.5 gives 100, 101.5 would give 102.
    EXPECT_EQ(coins->CoinText()->Text(), std::to_string(std::lrint(coins->DisplayedAmount())));
}

TEST_F(CurrencyCountersTest, ReplacingTheGameStateStopsTheCountAndShowsTheNewPlayerAtOnce) {
    auto* coins = MakeCounter<QOVA::UICoinsDisplay>("Coins");
    coins->Setup();
    game->Player.SetCoins(150);
    RunSeconds(0.1);
    auto other = std::make_shared<GameState>();
    other->Player.SetCoins(40);
    GameState::Set(other);
    EXPECT_EQ(coins->CoinText()->Text(), "40");
    EXPECT_FALSE(coins->IsCounting());
    // Waiting longer than a whole count shows that the dropped one towards 150 no longer writes to
    // the label.
    RunSeconds(0.6);
    EXPECT_EQ(coins->CoinText()->Text(), "40");
    game->Player.SetCoins(999);
    EXPECT_EQ(coins->CoinText()->Text(), "40") << "the old player is no longer followed";

    GameState::Set(nullptr);
    EXPECT_EQ(coins->CoinText()->Text(), "40") << "no player keeps the last text";
}

TEST_F(CurrencyCountersTest, ADestroyedCounterNoLongerFollowsThePlayer) {
    auto* coins = MakeCounter<QOVA::UICoinsDisplay>("Coins");
    coins->Setup();
    Engine::Destroy(coins->GetGameObject());
    app.RunFrame();
    // Going from 100 to 300 is a rise, which a counter still listening would answer with the money
    // sound.
    game->Player.SetCoins(300);
    GameState::Set(std::make_shared<GameState>());
    RunSeconds(0.1);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(CurrencyCountersTest, PearlsWaitJustPastTheSafeAreaAndSlideInAndOut) {
    Engine::UI::SafeArea::SetOverride(Platform::Rect{88, 0, 232, 180});
    canvas->scaleMode = Engine::UI::ScaleMode::ConstantPixelSize;
    canvas->constantScaleFactor = 2;
    app.RunFrame();
    auto* pearls = MakeCounter<QOVA::UIPearlsDisplay>("Pearls");
    auto* rect = pearls->RectTransform();
    rect->SetAnchoredPosition({120, 30});
    pearls->SetupPearls();
    // The safe area starts 88 pixels in and the canvas has 2 pixels per unit, so the inset is 88 /
    // 2 = 44 units, negative because the waiting place lies to the left.
    EXPECT_FLOAT_EQ(pearls->OffscreenX(), -44);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, -44);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 30);
    EXPECT_EQ(pearls->PearlText()->Text(), "7");
    pearls->Show();
    RunSeconds(0.45);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 120);
    pearls->Hide();
    RunSeconds(0.45);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, -44);
    // The counter is off screen here, yet the rise from 7 to 9 still plays the sound.
    game->Player.SetPearls(9);
    EXPECT_EQ(sounds, std::vector<std::string>{"ReceiveMoneySFX"});
}

TEST_F(CurrencyCountersTest, SparklesFlyOutShrinkAndFadeSkippingMissingEntries) {
    Engine::GameObject* host = NewObject("Sparkles");
    auto* withGraphic = NewObject("Star", host);
    auto* image = withGraphic->AddComponent<Engine::UI::Image>();
    auto* bare = NewObject("Bare", host);
    host->SetActive(false);
    auto* effect = host->AddComponent<QOVA::SparkleEffect>();
    // The null in the middle must be passed over without stopping the entry after it. The last
    // entry has no Image, so only its place and scale can be checked.
    effect->sparkles = {withGraphic->GetComponent<Engine::UI::RectTransform>(), nullptr,
                        bare->GetComponent<Engine::UI::RectTransform>()};
    effect->ResetSparkles();
    EXPECT_FLOAT_EQ(image->Alpha(), 0);
    EXPECT_FLOAT_EQ(bare->GetTransform().LocalScale().x, 0);

    effect->Play();
    EXPECT_TRUE(host->ActiveSelf());
    EXPECT_FLOAT_EQ(image->Alpha(), 1);
    RunSeconds(0.9);
    for (Engine::GameObject* go : {withGraphic, bare}) {
        auto p = go->GetComponent<Engine::UI::RectTransform>()->AnchoredPosition();
        float r = std::sqrt(p.x * p.x + p.y * p.y);
        // A sparkle may fly in any direction, so the distance from anchored zero is tested and not
        // the coordinates: 50 to 100 units, with 0.1 left for rounding.
        EXPECT_GE(r, 49.9f);
        EXPECT_LE(r, 100.1f);
        EXPECT_NEAR(go->GetTransform().LocalScale().x, 0, 1e-4f);
    }
    EXPECT_NEAR(image->Alpha(), 0, 1e-4f);
}

} // namespace QOVATest
