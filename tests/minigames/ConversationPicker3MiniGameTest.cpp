/*
 * Checks a slot-machine picker whose nine slots flip through a list of drawn grids after a lever
 * pull and stop on the last one. The middle row can then be picked, and the top and bottom rows
 * can be bought open. The grid tests call the draw directly; the others go through Start, a wait
 * for the lever to slide in, PullWithPad and SpinToChoice, in that order, since a pull made too
 * early is ignored. Coins, sounds, log lines and picks show what each step did.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/toolbox/RandomToolbox.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "minigames/ConversationPickerFixture.h"
#include "minigames/topics/ConversationPicker3MiniGame.h"
#include "minigames/topics/ConversationPicker3MiniGameSubScene.h"
#include "minigames/topics/ConversationPicker3Slot.h"
#include "ui/BelvyMessageMultilineTitle.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIImage.h"

namespace MiniGameTest {
namespace ConversationPicker3MiniGameTests {

using QOVA::ConversationPicker3MiniGame;
using QOVA::ConversationPicker3Slot;
using Type = QOVA::Model::ConversationType;

const std::vector<Type>& AllTypes = AllConversationTypes;

// Stands for a player who has unlocked the first n types. n must not exceed the length of the
// list, since the end iterator is taken without a check.
std::vector<Type> FirstTypes(std::size_t n) { return {AllTypes.begin(), AllTypes.begin() + static_cast<long>(n)}; }

// The nine slots fix how many types come twice: 7 types give 5 once and 2 twice (5 + 4 = 9), 8
// give 7 once and 1 twice, and from 9 on nothing repeats. Repeats also have to land in different
// rows.
TEST(ConversationPicker3Grids, NoTypeTwiceInARowAndRepeatsOnlyToFillNineSlots) {
    struct Case {
        std::size_t unlocked;
        std::size_t distinct;
        std::size_t typesSeenTwice;
    };
    VXToolbox::RandomToolbox::ResetSeed(1234, 0);
    for (Case c : {Case{7, 7, 2}, Case{8, 8, 1}, Case{9, 9, 0}, Case{13, 9, 0}}) {
        // The draw is random, so each case is tried fifty times, under a fixed seed that makes a
        // failure repeatable.
        for (int draw = 0; draw < 50; ++draw) {
            SCOPED_TRACE(testing::Message() << c.unlocked << " unlocked, draw " << draw);
            auto grid = ConversationPicker3MiniGame::DrawGrid(FirstTypes(c.unlocked));
            ASSERT_EQ(grid.size(), 9u);
            std::map<Type, int> counts;
            for (Type t : grid) ++counts[t];
            EXPECT_EQ(counts.count(Type::Unknown), 0u);
            EXPECT_EQ(counts.size(), c.distinct);
            EXPECT_EQ(std::count_if(counts.begin(), counts.end(), [](auto& p) { return p.second == 2; }),
                      static_cast<long>(c.typesSeenTwice));
            for (int row = 0; row < 3; ++row) {
                // The grid is stored row by row, so row 1 is the entries 3, 4 and 5. A set of
                // three drops any duplicate among them.
                std::set<Type> inRow(grid.begin() + row * 3, grid.begin() + row * 3 + 3);
                EXPECT_EQ(inRow.size(), 3u) << "row " << row;
            }
        }
    }
}

TEST(ConversationPicker3Grids, TheSameSeedDrawsTheSameGrids) {
    // Draws three grids from one seed, so the comparison covers how the draws follow each other
    // and not just the first.
    auto draw = [] {
        VXToolbox::RandomToolbox::ResetSeed(777, 0);
        std::vector<ConversationPicker3MiniGame::Grid> grids;
        for (int i = 0; i < 3; ++i) grids.push_back(ConversationPicker3MiniGame::DrawGrid(FirstTypes(7)));
        return grids;
    };
    auto first = draw();
    EXPECT_EQ(first, draw());
    EXPECT_NE(first[0], first[1]) << "successive grids differ";
}

class ConversationPicker3MiniGameTest : public ConversationPickerFixture {
protected:
    void SetUp() override {
        ConversationPickerFixture::SetUp();
        for (auto [key, text] :
             std::initializer_list<std::pair<const char*, const char*>>{{"#belvygame01", "Let's get talking!"},
                                                                        {"#belvygame01a", "Pull the love handle"},
                                                                        {"#belvygame05", "Choose a topic!"},
                                                                        {"#convname04", "Interests"}})
            strings->AddString(key, text);
        game = QOVA::ConversationPicker3MiniGameSubScene::BuildGame(canvas->GetGameObject());
        picked = game->OnConversationPicked.Subscribe([this](Type t) { picks.push_back(t); });
        for (auto* callback : game->GetComponentsInChildren<QOVA::ISceneLoadedCallback>(true))
            callback->OnSceneLoaded();
        Player().AddCoins(100);
    }
    const ConversationPicker3MiniGame::Parts& Parts() const { return game->GetParts(); }
    // The tuning is set before Setup because the grids are drawn ahead of the pull, one per
    // shuffle. Two uses of the hint are enough for both locked rows.
    void Start(int shuffles = 3, int timesCanCheat = 2) {
        QOVA::ConversationPicker3Tuning tuning = game->Tuning();
        tuning.numberOfShuffles = shuffles;
        tuning.timesCanCheat = timesCanCheat;
        game->SetTuning(tuning);
        game->Setup({});
        game->Show(true);
    }
    void PullWithPad() {
        UsePad();
        Tap(pad->ButtonSouth());
    }
    // From the pull to the middle row's buttons.
    void SpinToChoice() {
        // The hint becomes available when the choice begins, which makes it a sign that the spin
        // and the flashing are over. Call this after a pull, or it runs into the 12 second limit.
        ASSERT_TRUE(RunUntil([&] { return game->CanCheatInner(); }, 12));
        RunSeconds(0.5);
    }
    // A slot can be picked when its button is active, parents included, and also interactable; a
    // locked row fails at least one of these.
    static bool Live(ConversationPicker3Slot* slot) {
        QOVA::UIButton* button = slot->GetParts().button;
        return button->GetGameObject()->ActiveInHierarchy() && button->Button()->Interactable();
    }

    ConversationPicker3MiniGame* game = nullptr;
    Engine::Subscription picked;
    std::vector<Type> picks;
};

TEST_F(ConversationPicker3MiniGameTest, BeforeThePullEverySlotAsksAndTheLeverWaitsForItsSlide) {
    SoundLog sounds;
    Start();
    for (ConversationPicker3Slot* slot : game->Slots()) {
        EXPECT_EQ(slot->ConversationType(), Type::Unknown);
        EXPECT_EQ(slot->GetParts().buttonLabel->Text(), "");
        EXPECT_TRUE(slot->GetParts().iconImage->sprite) << "the question-mark icon";
    }
    EXPECT_EQ(sounds.Count("LoveHandleAppearSFX"), 1);
    EXPECT_FALSE(Parts().lever->Interactable()) << "not while it slides in";
    // Pulled on purpose while the lever is still sliding in. The grids are already drawn, but the
    // slots must stay unknown and no spin may start.
    PullWithPad();
    RunSeconds(0.3);
    EXPECT_TRUE(game->ConversationTopicsList().size() == 3 && game->Slots()[0]->ConversationType() == Type::Unknown);
    EXPECT_EQ(sounds.Count("LoveHandleSpinningPanelsStartSFX"), 0);
    RunSeconds(1);
    Shot("minigame_slotmachine_intro.png");
    EXPECT_TRUE(Parts().lever->Interactable());
    EXPECT_EQ(Parts().belvyMessageMultilineTitle->CurrentSmallText(), "Let's get talking!");
    int lit = 0;
    // Each lamp adds 1 when it is on and 0 when it is off, so the sum is the number of lit lamps.
    for (auto* lamp : game->LightsLeft()) lit += lamp->Enabled();
    EXPECT_EQ(lit, 3) << "the trail lights three lamps";
}

TEST_F(ConversationPicker3MiniGameTest, ThePullFlipsEverySlotThroughTheGridsAndStopsOnlyWhenAllNineHaveFinished) {
    // One grid and several take the same path, and the second pass also shows that the machine can
    // be set up again after a finished spin.
    for (int shuffles : {1, 3}) {
        SCOPED_TRACE(shuffles);
        // Made anew in each pass, so the counts below belong to one spin.
        SoundLog sounds;
        Start(shuffles);
        // The lever needs this time to slide in; a pull before that would be lost.
        RunSeconds(1.1);
        int finishedAtStop = -1;
        // Replaces the stop sound with a probe that records how many slots have finished at the
        // very moment it is played. Looking after the spin could not tell an early stop from a
        // right one. -1 means that the sound has not come yet.
        QOVA::OneShotAudio::Event("LoveHandleSpinningPanelsStopSFX") = QOVA::PlayOneShotSound([&] {
            finishedAtStop = static_cast<int>(std::count_if(game->Slots().begin(), game->Slots().end(),
                                                            [](auto* s) { return s->HasFinishedSpinning; }));
        });
        PullWithPad();
        ASSERT_TRUE(RunUntil([&] { return finishedAtStop >= 0; }, 8));
        EXPECT_EQ(finishedAtStop, 9);
        ASSERT_EQ(game->ConversationTopicsList().size(), static_cast<std::size_t>(shuffles));
        const auto& last = game->ConversationTopicsList().back();
        for (std::size_t i = 0; i < 9; ++i) {
            EXPECT_EQ(game->Slots()[i]->ConversationType(), last[i]) << "slot " << i;
            // One flip per grid, so 3 shuffles end at 3 spins on the third grid.
            EXPECT_EQ(game->Slots()[i]->NumberOfSpins(), shuffles);
        }
        if (shuffles == 3) Shot("minigame_slotmachine_settled.png");
        SpinToChoice();
        EXPECT_EQ(sounds.Count("LoveHandleLeverHitBottomSFX"), 1);
        EXPECT_EQ(sounds.Count("RewardsHeartAppearSFX"), 3) << "the middle row flashes three times";
        // i / 3 is the row, so just the slots 3, 4 and 5 may be live before anything is bought.
        for (int i = 0; i < 9; ++i) EXPECT_EQ(Live(game->Slots()[static_cast<std::size_t>(i)]), i / 3 == 1);
        EXPECT_EQ(Parts().belvyMessageTitle->CurrentTitleText(), "Choose a topic!");
        EXPECT_FALSE(Parts().lever->Interactable());
    }
}

TEST_F(ConversationPicker3MiniGameTest, ARowCanBeBoughtOpenForTheHintCostShownOnItsButton) {
    Start();
    RunSeconds(1.1);
    PullWithPad();
    SpinToChoice();
    Shot("minigame_slotmachine_choosing.png");
    QOVA::UICheatButton* bottom = Parts().unlockBottomCheatButton;
    ASSERT_TRUE(bottom->GetGameObject()->ActiveSelf());
    EXPECT_EQ(bottom->Cost(), game->CheatCost()) << "the tag shows what the purchase takes";
    ASSERT_TRUE(game->CheatButton()->GetGameObject()->ActiveSelf());

    // The alternative hint input buys the bottom row, while the pad's west button below goes
    // through the ordinary hint and buys the top row. Both cost the same.
    reader->OnCheatAlt.Invoke();
    EXPECT_EQ(Player().Coins(), 100 - game->CheatCost());
    EXPECT_TRUE(game->IsBottomRowUnlocked());
    EXPECT_FALSE(bottom->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Parts().gameCanvasGroup->interactable) << "buttons wait while the row opens";
    // Long enough for the row to finish opening, after which the whole group takes input again.
    RunSeconds(0.8);
    EXPECT_TRUE(Parts().gameCanvasGroup->interactable);
    for (std::size_t i = 6; i < 9; ++i) EXPECT_TRUE(Live(game->Slots()[i]));
    reader->OnCheatAlt.Invoke();
    EXPECT_EQ(Player().Coins(), 100 - game->CheatCost()) << "an open row is not sold twice";

    Tap(pad->ButtonWest());
    EXPECT_TRUE(game->IsTopRowUnlocked());
    EXPECT_EQ(Player().Coins(), 100 - 2 * game->CheatCost());
    EXPECT_FALSE(game->CheatButton()->GetGameObject()->ActiveSelf());
    RunSeconds(0.8);
    for (ConversationPicker3Slot* slot : game->Slots()) EXPECT_TRUE(Live(slot));
    Shot("minigame_slotmachine_all_open.png");
    // Called directly because the hint button is hidden; with both rows open there must be no
    // third charge.
    game->OnCheat();
    EXPECT_EQ(Player().Coins(), 100 - 2 * game->CheatCost()) << "after the top row the hint does nothing";
}

// The two rows share one allowance: opening the top row uses it up, and the bottom button stays
// visible but no longer sells.
TEST_F(ConversationPicker3MiniGameTest, WithOneUseTheSecondRowOnlyWarns) {
    Start(3, 1);
    RunSeconds(1.1);
    PullWithPad();
    SpinToChoice();
    game->OnCheat();
    EXPECT_TRUE(game->IsTopRowUnlocked());
    EXPECT_FALSE(game->CheatButton()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Parts().unlockBottomCheatButton->GetGameObject()->ActiveSelf());
    QOVATest::LogCapture log;
    Parts().unlockBottomCheatButton->UIButton()->Button()->onClick.Invoke();
    EXPECT_FALSE(game->IsBottomRowUnlocked());
    // The line shows what stopped the purchase: the count is at its limit, 1/1, while the game's
    // own condition is still true.
    EXPECT_TRUE(log.Contains("<b>Can't cheat right now!</b> CheatCount: 1/1 - CanCheatInner: True"));
    EXPECT_EQ(Player().Coins(), 100 - game->CheatCost());
}

TEST_F(ConversationPicker3MiniGameTest, NotEnoughCoinsLeavesTheRowLocked) {
    // Leaves 3 coins, less than the row costs.
    Player().TrySpendCoins(Player().Coins() - 3);
    Start();
    RunSeconds(1.1);
    PullWithPad();
    SpinToChoice();
    reader->OnCheatAlt.Invoke();
    EXPECT_FALSE(game->IsBottomRowUnlocked());
    EXPECT_EQ(display.shown, 1) << "the hostess says so";
    EXPECT_EQ(Player().Coins(), 3);
}

TEST_F(ConversationPicker3MiniGameTest, APickRaisesItsTypeOnceLogsItAndClosesTheMachine) {
    Start();
    RunSeconds(1.1);
    PullWithPad();
    SpinToChoice();
    ConversationPicker3Slot* middle = Parts().middleSlots[1];
    // Taken before the click, since the pick closes the machine.
    const Type type = middle->ConversationType();
    QOVATest::LogCapture log;
    SoundLog sounds;
    middle->GetParts().button->Button()->onClick.Invoke();
    middle->GetParts().button->Button()->onClick.Invoke();
    EXPECT_EQ(picks, std::vector<Type>{type});
    EXPECT_TRUE(log.Contains("<b>" + Platform::EnumInfo<Type>::ToString(type) + "</b> conversation picked."));
    EXPECT_EQ(sounds.Count("LoveHandleChooseTopicSFX"), 1);
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
    // Before the pick this button would have bought the top row; the unchanged coins show that it
    // no longer does anything.
    Tap(pad->ButtonWest());
    EXPECT_EQ(Player().Coins(), 100) << "input is gone with the machine";
}

TEST_F(ConversationPicker3MiniGameTest, ASlotOutsideTheMachineIsReported) {
    Start();
    QOVATest::LogCapture log;
    // An unknown slot has to end in a log message, with the call returning normally.
    game->ChangeSlotTopic(nullptr, 0);
    EXPECT_TRUE(log.Contains("Button not found in the list"));
}

} // namespace ConversationPicker3MiniGameTests
} // namespace MiniGameTest

namespace MiniGameTest {
namespace ConversationPicker3MiniGameTests {

TEST_F(ConversationPicker3MiniGameTest, TheStandAloneSceneSetsUpAndShowsWithTheShippedTuning) {
    const QOVA::ConversationPicker3Tuning shipped = QOVA::ConversationPicker3Tuning::Load();
    EXPECT_TRUE(shipped.numberOfShuffles >= 1 && shipped.numberOfShuffles <= 3);
    EXPECT_GE(shipped.timesCanCheat, 2) << "both rows can be bought";
    Engine::GameObject* sceneRoot = Engine::GameObject::Create("SlotScene");
    // Everything is put together under an inactive root and switched on afterwards, so the scene
    // component starts with the game already below it.
    sceneRoot->SetActive(false);
    game->GetGameObject()->GetTransform().SetParent(&sceneRoot->GetTransform(), false);
    auto* scene = sceneRoot->AddComponent<QOVA::ConversationPicker3MiniGameSubScene>();
    sceneRoot->SetActive(true);
    ASSERT_EQ(scene->Game(), game);
    EXPECT_TRUE(scene->IsLoaded());
    scene->SceneLoaded(0);
    EXPECT_TRUE(game->GetGameObject()->ActiveSelf());
    // Start is not used here, so the tuning is the one the game was built with, and the number of
    // drawn grids has to match the shipped setting.
    EXPECT_EQ(game->ConversationTopicsList().size(), static_cast<std::size_t>(shipped.numberOfShuffles));
}

} // namespace ConversationPicker3MiniGameTests
} // namespace MiniGameTest
