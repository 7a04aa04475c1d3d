/*
 * Plays the gift-box game from set-up to result and checks how picks are scored, how the boxes
 * shuffle, and what hints and found knickers do to the player's coins and stats. Two plain tests
 * call static functions; the others share a fixture that builds the game on the canvas, shortens
 * its timings and records what OnComplete reports. A round runs through Setup, Show, a press on
 * the fullscreen button, the shuffles and then a pick, with RunSeconds moving time on between
 * steps. The waits are worked out from the shortened timings, so the two must change together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/ShippedTexts.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/MiniGameScreenshot.h"
#include "minigames/puzzle/RoseOrKnickersMiniGame.h"
#include "minigames/puzzle/RoseOrKnickersMiniGameSubScene.h"
#include "model/characters/Character.h"
#include "model/dates/Date.h"
#include "model/progression/StatStrings.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "platform/ContentIndex.h"
#include "ui/Shuffler.h"
#include "ui/UIFullscreenButton.h"

namespace MiniGameTest {
namespace RoseOrKnickersMiniGameTests {

using QOVA::RoseOrKnickersMiniGame;
using QOVA::RoseOrKnickersPresent;
using Result = QOVA::RoseOrKnickersMiniGameResult;

TEST(RoseOrKnickersResult, RosesForARomanticCandidateKnickersForAnyOther) {
    struct Case {
        bool romantic, rose, expensive;
        Result expected;
    };
    // A pick succeeds when rose equals romantic; expensive just selects between the two success or
    // the two fail values. Romantic false with rose true and expensive true is a mismatch, so it
    // gives FailExpensive. All eight combinations are listed.
    for (Case c : {Case{true, true, true, Result::SuccessExpensive}, Case{true, true, false, Result::SuccessCheap},
                   Case{true, false, true, Result::FailExpensive}, Case{true, false, false, Result::FailCheap},
                   Case{false, false, true, Result::SuccessExpensive}, Case{false, false, false, Result::SuccessCheap},
                   Case{false, true, true, Result::FailExpensive}, Case{false, true, false, Result::FailCheap}}) {
        EXPECT_EQ(RoseOrKnickersMiniGame::ResultFor(c.romantic, c.rose, c.expensive), c.expected)
            << c.romantic << c.rose << c.expensive;
    }
}

TEST(Shuffler, EveryShuffleChangesTheOrder) {
    // The order can differ from call to call, so a single draw would prove little.
    for (int round = 0; round < 50; ++round) {
        auto order = QOVA::Shuffler::DrawOrder(6);
        EXPECT_NE(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        // A set drops duplicates, so six entries mean no index was drawn twice in place of
        // another.
        EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 6u);
    }
    // A single item has no other order, so here the unchanged order is the right answer and the
    // call must still return.
    EXPECT_EQ(QOVA::Shuffler::DrawOrder(1), std::vector<int>{0});
    // The path passes through the bulge itself at the halfway point, where y is 200. A quadratic
    // Bezier curve using the bulge as its control point would reach only 100 there.
    const Platform::Vector2 start{0, 0}, bulge{100, 200}, end{400, 0};
    EXPECT_FLOAT_EQ(QOVA::Shuffler::PathPoint(start, bulge, end, 0).x, 0);
    EXPECT_FLOAT_EQ(QOVA::Shuffler::PathPoint(start, bulge, end, 0.5f).y, 200);
    EXPECT_FLOAT_EQ(QOVA::Shuffler::PathPoint(start, bulge, end, 1).x, 400);
}

// Holds the game under test, the candidate whose traits a test sets before Setup, and the outcomes
// reported so far. The game pointer is not owned here and a test may replace it, after which the
// helpers act on the new game.
class RoseOrKnickersMiniGameTest : public MiniGameFixture {
protected:
    int ScreenWidth() const override { return 960; }
    void SetUp() override {
        MiniGameFixture::SetUp();
        strings = QOVATest::ShippedStrings();
        strings->AddString(RoseOrKnickersMiniGame::StartKey, "Remember what's in each box!");
        strings->AddString(RoseOrKnickersMiniGame::PickKey, "Which box holds the right gift?");
        QOVA::Model::GameText::SetStrings(strings);
        Platform::ContentIndex::Rescan();
        game = QOVA::RoseOrKnickersMiniGameSubScene::BuildGame(canvas->GetGameObject());
        // One shuffle now takes 0.2 plus 0.05 seconds, the 0.25 that PlayToPick multiplies by. The
        // easy duration is the one cut because PlayToPick plays on Easy. With timesCanCheat at -1
        // the hint test can take three hints in one round.
        QOVA::RoseOrKnickersTuning tuning = game->Tuning();
        tuning.closingSeconds = 1.5f;
        tuning.easyShuffleDuration = 0.2f;
        tuning.timeBetweenShuffles = 0.05f;
        tuning.timesCanCheat = -1;
        game->SetTuning(tuning);
        game->OnSceneLoaded();
        // Both lists grow together, so comparing a whole list also shows that the game reported
        // exactly once.
        game->OnComplete = [this](Result r, bool rose) {
            results.push_back(r);
            roses.push_back(rose);
        };
        candidate = QOVA::Model::Character::Create(55);
        // Tests set the romantic trait through this pointer, so it has to exist before they start.
        candidate->Personality = std::make_shared<QOVA::Model::CharacterPersonality>();
        state->SetCandidate(candidate);
        Player().AddCoins(100);
    }
    void TearDown() override {
        // The string table is set through a static call and would outlast the test, so it is taken
        // out again here.
        QOVA::Model::GameText::SetStrings(nullptr);
        MiniGameFixture::TearDown();
    }
    void Setup(QOVA::Model::Difficulty difficulty = QOVA::Model::Difficulty::Easy) {
        QOVA::CharacterMiniGameParams params;
        params.Difficulty = difficulty;
        params.Character = candidate;
        game->Setup(params);
    }
    // Brings an Easy round to the moment a box can be picked. The ASSERT checks leave just this
    // helper when they fail, not the test that called it.
    void PlayToPick() {
        Setup();
        game->Show(false);
        RunSeconds(0.1);
        ASSERT_TRUE(game->GetParts().fullscreenButton->GetGameObject()->ActiveSelf());
        game->GetParts().fullscreenButton->GetGameObject()->GetComponent<Engine::UI::Button>()->onClick.Invoke();
        // Covers 1.5 seconds of closing with 0.1 to spare, 0.25 for each shuffle and 0.2 at the
        // end. Four shuffles, for example, would make it 1.6 + 1.0 + 0.2 = 2.8 seconds.
        RunSeconds(1.6 + game->NumberOfShuffles() * 0.25 + 0.2);
        ASSERT_TRUE(game->IsWaitingForPick());
    }
    // Returns the first box with this kind and price, or null if there is none. Pick needs a real
    // box, as it uses the pointer at once.
    RoseOrKnickersPresent* Find(bool rose, bool expensive) {
        for (RoseOrKnickersPresent* present : game->GetParts().presents)
            if (present->IsRose() == rose && present->IsExpensive() == expensive) return present;
        return nullptr;
    }
    void Pick(RoseOrKnickersPresent* present) {
        present->GetParts().button->Button()->onClick.Invoke();
        // Leaves time for the box to open and for OnComplete to run before the test reads the
        // results.
        RunSeconds(5);
    }
    void Shot(const std::string& name) {
        RunSeconds(0.3);
        SaveScreenshot(name);
    }

    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    RoseOrKnickersMiniGame* game = nullptr;
    std::shared_ptr<QOVA::Model::Character> candidate;
    std::vector<Result> results;
    std::vector<bool> roses;
};

TEST_F(RoseOrKnickersMiniGameTest, TheExpensiveRoseIsTheBestGiftForARomanticCandidate) {
    candidate->Personality->SetRomanticTrait(true);
    state->Date = std::make_shared<QOVA::Model::Date>();
    // With the game's own key as the date's dilemma, a win is expected to show in
    // MidDateMinigameSuccess below.
    state->Date->MidDateDilemma = RoseOrKnickersMiniGame::SuccessKey;
    Setup();
    EXPECT_TRUE(game->PrefersRoses());
    EXPECT_EQ(game->GoodExpensivePresent(), Find(true, true));
    // Wrong means the other kind of gift, not a lower price: ResultFor counts a cheap rose as a
    // success for this candidate.
    ASSERT_EQ(game->WrongPresents().size(), 3u);
    for (auto* wrong : game->WrongPresents()) EXPECT_FALSE(wrong->IsRose());
    game->Show(false);
    Shot("minigame_gifts_open.png");
    PlayToPick();
    Shot("minigame_gifts_shuffled.png");
    // PlayToPick has run Setup a second time, so the box is looked up again instead of being kept
    // from above.
    Pick(Find(true, true));
    EXPECT_EQ(results, std::vector<Result>{Result::SuccessExpensive});
    EXPECT_EQ(roses, std::vector<bool>{true});
    EXPECT_TRUE(state->Date->MidDateMinigameSuccess);
    EXPECT_EQ(Player().Stats.GetIntStatValue(QOVA::Model::StatStrings::uniqueKnickersFound), 0)
        << "roses count nothing";
}

TEST_F(RoseOrKnickersMiniGameTest, AFoundPairOfKnickersIsCountedOnceByKindAndGender) {
    candidate->Personality->SetRomanticTrait(false);
    candidate->Gender = QOVA::Model::Gender::Female;
    // The first round raises the unique count from 0 to 1; the second finds the same cheap female
    // pair and must leave it at 1.
    for (int round = 0; round < 2; ++round) {
        results.clear();
        // A played game's boxes are gone; a fresh placement each round.
        game = QOVA::RoseOrKnickersMiniGameSubScene::BuildGame(canvas->GetGameObject());
        // The new game has its own tuning, so the timings are shortened again to fit the waits in
        // PlayToPick.
        QOVA::RoseOrKnickersTuning tuning = game->Tuning();
        tuning.closingSeconds = 1.5f;
        tuning.easyShuffleDuration = 0.2f;
        tuning.timeBetweenShuffles = 0.05f;
        game->SetTuning(tuning);
        game->OnComplete = [this](Result r, bool) { results.push_back(r); };
        PlayToPick();
        Pick(Find(false, false));
        EXPECT_EQ(results, std::vector<Result>{Result::SuccessCheap});
        EXPECT_EQ(Player().Stats.GetIntStatValue(QOVA::Model::StatStrings::uniqueKnickersFound), 1) << round;
    }
    // The key holds price and gender in lower case, and the second find must not raise its count
    // either.
    EXPECT_EQ(
        Player().Stats.GetIntStatValue("Knickers_cheapfemaleknickers", QOVA::Model::StatStrings::minigameTrackingGroup),
        1);
}

TEST_F(RoseOrKnickersMiniGameTest, AWrongPickFailsAndCountsNothing) {
    candidate->Personality->SetRomanticTrait(false);
    PlayToPick();
    Pick(Find(true, true));
    EXPECT_EQ(results, std::vector<Result>{Result::FailExpensive});
    // The flag tells what was in the box, not whether the pick was right, so it is true on this
    // failure.
    EXPECT_EQ(roses, std::vector<bool>{true});
    EXPECT_EQ(Player().Stats.GetIntStatValue(QOVA::Model::StatStrings::uniqueKnickersFound), 0);
}

TEST_F(RoseOrKnickersMiniGameTest, KnickersFollowTheCandidatesGender) {
    struct Case {
        QOVA::Model::Gender gender;
        const char* cheap;
        const char* expensive;
    };
    for (Case c : {Case{QOVA::Model::Gender::Male, "cheapMaleKnicker", "expensiveMaleKnicker"},
                   Case{QOVA::Model::Gender::Female, "cheapFemaleKnicker", "expensiveFemaleKnicker"},
                   Case{QOVA::Model::Gender::NonBinary, "cheapNonBinaryKnicker", "expensiveNonBinaryKnicker"}}) {
        // The same game is set up three times, so Setup has to replace the pictures left by the
        // previous gender.
        candidate->Gender = c.gender;
        Setup();
        EXPECT_EQ(Find(false, false)->SpriteName(), c.cheap);
        EXPECT_EQ(Find(false, true)->SpriteName(), c.expensive);
        EXPECT_EQ(Find(true, true)->SpriteName(), "expensiveRose");
        EXPECT_EQ(Find(false, true)->Gender(), c.gender);
        // Each gift shows the pack's picture of it, untinted.
        for (auto* present : game->GetParts().presents) {
            auto* image = present->GetParts().presentImage;
            ASSERT_TRUE(image->sprite);
            EXPECT_FALSE(image->sprite->IsPlaceholder()) << present->SpriteName();
            EXPECT_EQ(image->sprite->Name(), QOVA::RoseOrKnickersPresent::PictureName(present->SpriteName()));
        }
    }
}

TEST_F(RoseOrKnickersMiniGameTest, DifficultyChoosesShufflesAndTheirSound) {
    Setup(QOVA::Model::Difficulty::Easy);
    EXPECT_FALSE(game->UsesFastShuffleSound());
    // Expected values come from the game's own tuning, so changing those numbers does not break
    // the test.
    EXPECT_EQ(game->NumberOfShuffles(), game->Tuning().easyNumberOfShuffles);
    Setup(QOVA::Model::Difficulty::Medium);
    EXPECT_TRUE(game->UsesFastShuffleSound());
    EXPECT_EQ(game->NumberOfShuffles(), game->Tuning().mediumNumberOfShuffles);
    Setup(QOVA::Model::Difficulty::Hard);
    EXPECT_TRUE(game->UsesFastShuffleSound());
    EXPECT_FLOAT_EQ(game->ShuffleDuration(), game->Tuning().hardShuffleDuration);
}

TEST_F(RoseOrKnickersMiniGameTest, PickHandlersAreSubscribedOnceHoweverOftenSetupRuns) {
    Setup();
    Setup();
    Setup();
    // If every Setup added its handlers again, the count here would be 3 and one click would be
    // handled three times.
    for (RoseOrKnickersPresent* present : game->GetParts().presents) {
        EXPECT_EQ(present->onPresentClicked.SubscriberCount(), 1u);
        EXPECT_EQ(present->onPresentOpened.SubscriberCount(), 1u);
    }
}

TEST_F(RoseOrKnickersMiniGameTest, ShufflingMovesTheBoxesToOneAnothersPlaces) {
    // Places are rounded to whole units so that tiny float differences after the moves do not
    // matter. The set ignores which box stands where, and it would come out smaller if two boxes
    // ended on one place.
    std::set<std::pair<long, long>> before;
    for (RoseOrKnickersPresent* present : game->GetParts().presents) {
        auto at = Engine::UI::RectTransform::Of(present->GetGameObject())->AnchoredPosition();
        before.insert({std::lround(at.x), std::lround(at.y)});
    }
    PlayToPick();
    EXPECT_EQ(game->ShufflesDone(), game->NumberOfShuffles());
    std::set<std::pair<long, long>> after;
    for (RoseOrKnickersPresent* present : game->GetParts().presents) {
        auto at = Engine::UI::RectTransform::Of(present->GetGameObject())->AnchoredPosition();
        after.insert({std::lround(at.x), std::lround(at.y)});
        EXPECT_TRUE(present->IsInteractable());
    }
    EXPECT_EQ(before, after);
}

TEST_F(RoseOrKnickersMiniGameTest, HintsHideWrongBoxesStillOnShow) {
    candidate->Personality->SetRomanticTrait(true);
    Setup();
    game->OnCheat();
    EXPECT_EQ(Player().Coins(), 100) << "no hint before the boxes are shuffled";
    PlayToPick();
    // Each hint hides one more wrong box and costs 20 coins, so the balance goes 80, 60, 40.
    for (int hint = 1; hint <= 3; ++hint) {
        game->OnCheat();
        int hidden = 0;
        for (auto* wrong : game->WrongPresents()) hidden += !wrong->GetGameObject()->ActiveSelf();
        EXPECT_EQ(hidden, hint);
        EXPECT_EQ(Player().Coins(), 100 - 20 * hint);
    }
    Shot("minigame_gifts_hints.png");
    // Roses are the right kind for a romantic candidate, so hints must leave them all on show,
    // whatever their price.
    for (RoseOrKnickersPresent* present : game->GetParts().presents) {
        if (present->IsRose()) {
            EXPECT_TRUE(present->GetGameObject()->ActiveSelf());
        }
    }
    EXPECT_FALSE(game->CanCheat());
    game->OnCheat();
    EXPECT_EQ(Player().Coins(), 40) << "nothing left to hide costs nothing";
}

} // namespace RoseOrKnickersMiniGameTests
} // namespace MiniGameTest
