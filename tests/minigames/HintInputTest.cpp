/*
 * Checks that hints and tip choices respond to real input, and that the tip game can start in a
 * scene of its own. The fixture publishes a game state holding 100 coins, which purchases draw on
 * and the tests read back. The hint test uses a bare game that only counts applied hints, while
 * the others build the full tip game on the canvas.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "engine/ui/RectTransform.h"
#include "input/InputGameFixture.h"
#include "minigames/frame/MiniGameObject.h"
#include "minigames/frame/MiniGameParams.h"
#include "minigames/puzzle/TipTheWaiterMiniGame.h"
#include "minigames/puzzle/TipTheWaiterMiniGameSubScene.h"
#include "model/dates/Date.h"
#include "model/state/GameState.h"
#include "platform/ContentIndex.h"
#include "ui/UIButton.h"
#include "ui/WidgetInputFixture.h"

namespace MiniGameTest {
namespace HintInputTests {

// The smallest game that can sell a hint: it counts how often one was applied and has no play of
// its own.
class PadHintGame : public QOVA::MiniGameObject<QOVA::MiniGameParams> {
public:
    int applied = 0;

protected:
    void OnCheatApplied() override { ++applied; }
};

class HintInputTest : public QOVATest::WidgetInputFixture {
protected:
    void SetUp() override {
        WidgetInputFixture::SetUp();
        state = std::make_shared<QOVA::Model::GameState>();
        // The state is published globally, so TearDown sets it back to null to keep it out of the
        // next test.
        QOVA::Model::GameState::Set(state);
        state->Player.AddCoins(100);
    }
    void TearDown() override {
        QOVA::Model::GameState::Set(nullptr);
        WidgetInputFixture::TearDown();
    }
    std::shared_ptr<QOVA::Model::GameState> state;
};

TEST_F(HintInputTest, TheGamepadHintActionBuysOnlyWhileTheGameIsShown) {
    Engine::GameObject* object = Engine::GameObject::Create("Game");
    auto* game = object->AddComponent<PadHintGame>();
    game->SetTimesCanCheat(-1);
    game->Setup({});
    Tap(pad->ButtonWest());
    EXPECT_EQ(game->applied, 0) << "not shown yet";
    game->Show(true);
    // Shown twice on purpose: if each Show hooked up the hint button again, one press would buy
    // two hints.
    game->Show(true);
    Tap(pad->ButtonWest());
    EXPECT_EQ(game->applied, 1) << "a second Show does not buy twice";
    game->Hide();
    Tap(pad->ButtonWest());
    EXPECT_EQ(game->applied, 1);
    // From 100 coins, one hint at 20 leaves 80, so the presses before Show and after Hide cost
    // nothing.
    EXPECT_EQ(state->Player.Coins(), 80);
}

TEST_F(HintInputTest, TheStandAloneTipSceneSetsUpEasyAndShowsWithoutTheSlide) {
    Platform::ContentIndex::Rescan();
    Engine::GameObject* root = Engine::GameObject::Create("TipScene");
    // The root stays inactive while the game is put under it, so the scene component starts up
    // with its game already in place.
    root->SetActive(false);
    QOVA::TipTheWaiterMiniGame* game = QOVA::TipTheWaiterMiniGameSubScene::BuildGame(canvas->GetGameObject());
    game->GetGameObject()->GetTransform().SetParent(&root->GetTransform(), false);
    auto* scene = root->AddComponent<QOVA::TipTheWaiterMiniGameSubScene>();
    root->SetActive(true);
    ASSERT_EQ(scene->Game(), game);
    EXPECT_TRUE(scene->IsLoaded());
    // The test data comes first, because it creates the date that the game is then set up from.
    scene->CreateTestData();
    ASSERT_TRUE(state->Date);
    EXPECT_TRUE(state->Date->AteDessert);
    EXPECT_EQ(state->Date->ChosenFoodKey, "#food_american_01");
    scene->SceneLoaded(0);
    EXPECT_TRUE(game->GetGameObject()->ActiveSelf());
    EXPECT_EQ(game->Choices().size(), 4u);
    EXPECT_TRUE(game->GetParts().dessert->ActiveSelf());
    EXPECT_TRUE(game->GetParts().clientFood->ActiveSelf());
}

TEST_F(HintInputTest, APointerClickOnTheRightAmountPicksIt) {
    Platform::ContentIndex::Rescan();
    state->Date = std::make_shared<QOVA::Model::Date>();
    {
        QOVA::TipTheWaiterMiniGame* game = QOVA::TipTheWaiterMiniGameSubScene::BuildGame(canvas->GetGameObject());
        std::vector<QOVA::TipTheWaiterMiniGameResult> results;
        game->OnComplete = [&](QOVA::TipTheWaiterMiniGameResult r) { results.push_back(r); };
        game->Setup({});
        game->Show(false);
        // Let a frame pass after Show before the button's rectangle is read.
        app.RunFrame();
        // Searches for the button that carries the correct tip. The loop has no bound, so it
        // relies on the correct amount being among the choices.
        std::size_t right = 0;
        while (!QOVA::TipTheWaiterMiniGame::AreEqual(game->Choices()[right], game->CorrectTipAmount())) ++right;
        auto* rect = game->GetParts().choiceButtons[right]->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
        Platform::Rect box = rect->ScreenRect();
        // The middle of the button: a box at x 100 with width 40 gives 120.
        Platform::Vector2 centre{box.x + box.width / 2, box.y + box.height / 2};
        // Mouse and touch both reach the interface as this pointer.
        events->Click(centre);
        app.RunFrame();
        // Comparing the whole list also proves that one click reports exactly once.
        EXPECT_EQ(results, (std::vector<QOVA::TipTheWaiterMiniGameResult>{QOVA::TipTheWaiterMiniGameResult::Success}));
    }
}

} // namespace HintInputTests
} // namespace MiniGameTest
