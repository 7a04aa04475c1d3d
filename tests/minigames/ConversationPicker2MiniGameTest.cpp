/*
 * Checks a topic picker in which a lever spins nine two-sided buttons that settle on randomly
 * drawn conversation types. The grid test calls the draw directly; the others build the whole game
 * with a tutorial display and go through Start, Pull and WaitForSettle before they pick, pay or
 * re-roll. The first settle keeps the buttons locked until the tutorial has been closed, so tests
 * about anything else mark it as seen beforehand. Coins, picks and displayed messages are
 * collected in the fixture and compared after each step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/toolbox/RandomToolbox.h"
#include "engine/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "minigames/ConversationPickerFixture.h"
#include "minigames/topics/ConversationPicker2Button.h"
#include "minigames/topics/ConversationPicker2MiniGame.h"
#include "minigames/topics/ConversationPicker2MiniGameSubScene.h"
#include "shell/Top.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"

namespace MiniGameTest {
namespace ConversationPicker2MiniGameTests {

using QOVA::ConversationPicker2Button;
using QOVA::ConversationPicker2MiniGame;
using Type = QOVA::Model::ConversationType;

const std::vector<Type>& AllTypes = AllConversationTypes;

// With fewer than nine types the grid is filled up to nine by repeats; with more it holds them all
// and the first nine go on the buttons. So 7 unlocked give 9 entries with 7 different types, and
// 13 give 13 entries of which 9 are shown.
TEST(ConversationPicker2Grids, EveryTypeOnceThenRepeatsWithoutReplacement) {
    VXToolbox::RandomToolbox::ResetSeed(99, 0);
    for (std::size_t unlocked : {7u, 8u, 9u, 13u}) {
        for (int draw = 0; draw < 30; ++draw) {
            SCOPED_TRACE(testing::Message() << unlocked << " unlocked");
            const std::vector<Type> types(AllTypes.begin(), AllTypes.begin() + static_cast<long>(unlocked));
            auto grid = ConversationPicker2MiniGame::DrawGrid(types, 9);
            ASSERT_EQ(grid.size(), std::max<std::size_t>(unlocked, 9));
            std::map<Type, int> shown;
            for (std::size_t i = 0; i < 9; ++i) ++shown[grid[i]];
            EXPECT_EQ(shown.size(), std::min<std::size_t>(unlocked, 9)) << "the nine buttons";
            // No type may come a third time: with 7 types the two extra places go to two different
            // ones.
            for (auto& [type, count] : shown) EXPECT_LE(count, 2);
        }
    }
    // Reseeding inside the lambda makes both calls start from the same random state; without it
    // the second would continue where the first stopped.
    auto seeded = [] {
        VXToolbox::RandomToolbox::ResetSeed(5, 0);
        return ConversationPicker2MiniGame::DrawGrid({AllTypes.begin(), AllTypes.begin() + 7}, 9);
    };
    EXPECT_EQ(seeded(), seeded());
}

// With the game's root, so the first settle waits for the tutorial on the hostess's message.
class ConversationPicker2MiniGameTest : public ConversationPickerFixture {
protected:
    void SetUp() override {
        ConversationPickerFixture::SetUp();
        Engine::SceneRegistry::Register("Empty", [](Engine::Scene&) {});
        top = QOVA::Top::Create();
        ASSERT_TRUE(top);
        // Tutorial messages go to the test's display, which counts them, keeps the latest text and
        // lets the test close them.
        top->SetTutorialDisplay(&display);
        strings->AddString("#tutorial28", "Pull, then pick a topic.");
        strings->AddString("#tutorial28a", "The top and bottom rows cost coins.");
        game = QOVA::ConversationPicker2MiniGameSubScene::BuildGame(canvas->GetGameObject());
        picked = game->OnConversationPicked.Subscribe([this](Type t) { picks.push_back(t); });
        // No scene is loaded here, so the loaded callbacks are called by hand, including those on
        // inactive children.
        for (auto* callback : game->GetComponentsInChildren<QOVA::ISceneLoadedCallback>(true))
            callback->OnSceneLoaded();
        Player().AddCoins(100);
        app.RunFrame();
    }
    void TearDown() override {
        // TearDown runs even when an assertion in SetUp has failed, so top may still be null. The
        // display belongs to the fixture and has to be detached before it goes away.
        if (top) top->SetTutorialDisplay(nullptr);
        ConversationPickerFixture::TearDown();
    }
    const ConversationPicker2MiniGame::Parts& Parts() const { return game->GetParts(); }
    // Shows the picker without its entrance, so the lever can be pulled right after this returns.
    void Start() {
        game->Setup({});
        game->Show(false);
        app.RunFrame();
    }
    // Under the pad any primary press pulls the lever, so there is no need to aim at the handle.
    void Pull() {
        UsePad();
        Tap(pad->ButtonSouth());
    }
    // Not the opposite of AllLive: with some buttons live and some locked, AnyLive is true and
    // AllLive false. "Nothing can be picked" is therefore tested as not AnyLive.
    bool AnyLive() const {
        return std::any_of(game->Buttons().begin(), game->Buttons().end(),
                           [](ConversationPicker2Button* b) { return b->Interactable(); });
    }
    bool AllLive() const {
        return std::all_of(game->Buttons().begin(), game->Buttons().end(),
                           [](ConversationPicker2Button* b) { return b->Interactable(); });
    }
    // The pull lands on the lever clip's bottom key frame, then the buttons spin and settle.
    void WaitForSettle() {
        // The spin has to be seen starting first. Straight after the pull the buttons are not
        // spinning yet, and waiting for the end alone would succeed at once.
        ASSERT_TRUE(RunUntil([&] { return game->IsSpinning(); }, 2));
        ASSERT_TRUE(RunUntil([&] { return !game->IsSpinning(); }, 10));
    }

    QOVA::Top* top = nullptr;
    ConversationPicker2MiniGame* game = nullptr;
    Engine::Subscription picked;
    std::vector<Type> picks;
};

TEST_F(ConversationPicker2MiniGameTest, TheFirstSettleWaitsForTheTutorialAndOneReRollIsOffered) {
    Start();
    EXPECT_EQ(Parts().belvyMessageTitle->CurrentTitleText(), "It's time to pull the love handle!");
    for (ConversationPicker2Button* button : game->Buttons()) EXPECT_TRUE(button->ButtonHalfSpun()) << "backs up";
    EXPECT_FALSE(game->CheatButton()->GetGameObject()->ActiveSelf());
    Shot("minigame_flippicker_ready.png");
    Pull();
    ASSERT_TRUE(RunUntil([&] { return display.shown > 0; }, 10)) << "the tutorial comes when the buttons settle";
    EXPECT_EQ(display.text, "Pull, then pick a topic.");
    RunSeconds(0.5);
    EXPECT_FALSE(AnyLive()) << "nothing to pick while the hostess explains";
    // Closing the first message brings up the second, and the buttons stay locked until that one
    // is closed as well.
    display.Close();
    EXPECT_EQ(display.text, "The top and bottom rows cost coins.");
    EXPECT_FALSE(AnyLive());
    display.Close();
    EXPECT_TRUE(AllLive());
    EXPECT_EQ(game->TimesLeverPulled(), 1);
    const int settle = game->Tuning().numberOfSpinsBeforeSettling;
    for (ConversationPicker2Button* button : game->Buttons()) {
        // Each button makes exactly the tuned number of spins and ends face up, having started
        // with its back showing.
        EXPECT_EQ(button->TimesSpun(), settle);
        EXPECT_FALSE(button->ButtonHalfSpun());
    }
    Shot("minigame_flippicker_choosing.png");

    // One re-roll: the lever comes back, the buttons wait, and the next settle skips the tutorial.
    ASSERT_TRUE(game->CheatButton()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(game->CheatButton()->Cost(), game->CheatCost());
    game->CheatButton()->UIButton()->Button()->onClick.Invoke();
    EXPECT_EQ(Player().Coins(), 100 - game->CheatCost());
    EXPECT_FALSE(AnyLive());
    // The re-roll brings the lever back, and it needs this time before it can be pulled again.
    RunSeconds(0.6);
    EXPECT_TRUE(Parts().lever->Interactable());
    Pull();
    WaitForSettle();
    // Still the two messages of the first settle; the second one added none.
    EXPECT_EQ(display.shown, 2) << "once per save";
    EXPECT_TRUE(AllLive());
    const auto& last = game->ConversationTopicsList().back();
    for (std::size_t i = 0; i < game->Buttons().size(); ++i)
        EXPECT_EQ(game->Buttons()[i]->ConversationType(), last[i]) << "settled on the last grid";
    EXPECT_FALSE(game->CanCheatInner()) << "no second re-roll";
    EXPECT_FALSE(game->CheatButton()->GetGameObject()->ActiveSelf());
    QOVATest::LogCapture log;
    // The hint button is hidden by now, so the call is made directly. It must refuse by itself: a
    // log line and no charge.
    game->OnCheat();
    EXPECT_TRUE(log.Contains("<b>Can't cheat right now!</b>"));
    EXPECT_EQ(Player().Coins(), 100 - game->CheatCost());
}

TEST_F(ConversationPicker2MiniGameTest, APaidTopicCostsItsPriceAndAFreeOneNothing) {
    // With the tutorial marked as seen, the buttons go live as soon as they settle.
    state->Tutorial.SetMessageSeen(ConversationPicker2MiniGame::TutorialKey);
    Start();
    Pull();
    WaitForSettle();
    ConversationPicker2Button* paid = Parts().topButtons[0];
    ASSERT_TRUE(paid->GetParts().cost->ActiveSelf());
    EXPECT_EQ(paid->GetParts().cheatButton->Cost(), game->TopicCheatCost()) << "the tag shows what is charged";
    // Read before the click, because the pick closes the game.
    const Type type = paid->ConversationType();
    QOVATest::LogCapture log;
    paid->GetParts().button->Button()->onClick.Invoke();
    EXPECT_EQ(Player().Coins(), 100 - game->TopicCheatCost());
    EXPECT_EQ(game->CheatCount(), 0) << "a topic is not a hint";
    EXPECT_EQ(picks, std::vector<Type>{type});
    EXPECT_TRUE(log.Contains("<b>" + Platform::EnumInfo<Type>::ToString(type) + "</b> conversation picked."));
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());

    // The same game is set up a second time, which also shows that it can be played again after a
    // pick.
    picks.clear();
    Start();
    Pull();
    WaitForSettle();
    ConversationPicker2Button* free = Parts().middleButtons[1];
    free->GetParts().button->Button()->onClick.Invoke();
    // The second click must not raise a second pick.
    free->GetParts().button->Button()->onClick.Invoke();
    EXPECT_EQ(picks, std::vector<Type>{free->ConversationType()});
    EXPECT_EQ(Player().Coins(), 100 - game->TopicCheatCost());
}

TEST_F(ConversationPicker2MiniGameTest, ATopicTooDearLeavesTheButtonsLive) {
    state->Tutorial.SetMessageSeen(ConversationPicker2MiniGame::TutorialKey);
    // Leaves exactly one coin, too little for a topic.
    Player().TrySpendCoins(Player().Coins() - 1);
    Start();
    Pull();
    WaitForSettle();
    EXPECT_FALSE(game->OnTopicCheatAttempt(Parts().bottomButtons[2]->ConversationType()));
    EXPECT_TRUE(picks.empty());
    EXPECT_EQ(display.shown, 1) << "the not-enough message";
    EXPECT_TRUE(game->GetGameObject()->ActiveSelf());
}

// The swap is animated, so its result is read once Rerolls has reached 1. The middle row then
// holds what the top row had, and the top row has been dealt real types again.
TEST_F(ConversationPicker2MiniGameTest, ARowSwapMovesTheTypesAndDealsNewOnes) {
    state->Tutorial.SetMessageSeen(ConversationPicker2MiniGame::TutorialKey);
    Start();
    Pull();
    WaitForSettle();
    std::vector<Type> top;
    for (auto* b : Parts().topButtons) top.push_back(b->ConversationType());
    game->SwapRow(Parts().topButtons, Parts().middleButtons);
    ASSERT_TRUE(RunUntil([&] { return game->Rerolls() == 1; }, 5));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Parts().middleButtons[i]->ConversationType(), top[i]);
    for (auto* b : Parts().topButtons) EXPECT_NE(b->ConversationType(), Type::Unknown);
}

TEST_F(ConversationPicker2MiniGameTest, TheStandAloneSceneShowsThePicker) {
    const QOVA::ConversationPicker2Tuning shipped = QOVA::ConversationPicker2Tuning::Load();
    EXPECT_TRUE(shipped.numberOfSpinsBeforeSettling >= 1 && shipped.numberOfSpinsBeforeSettling <= 6);
    Engine::GameObject* sceneRoot = Engine::GameObject::Create("FlipScene");
    // The root stays inactive while the game is moved under it and the component is added. It is
    // switched on once both are in place, and the scene is then expected to hold this game.
    sceneRoot->SetActive(false);
    game->GetGameObject()->GetTransform().SetParent(&sceneRoot->GetTransform(), false);
    auto* scene = sceneRoot->AddComponent<QOVA::ConversationPicker2MiniGameSubScene>();
    sceneRoot->SetActive(true);
    ASSERT_EQ(scene->Game(), game);
    scene->SceneLoaded(0);
    EXPECT_TRUE(game->GetGameObject()->ActiveSelf());
    EXPECT_EQ(game->Buttons().size(), 9u);
}

} // namespace ConversationPicker2MiniGameTests
} // namespace MiniGameTest
