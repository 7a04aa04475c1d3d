/*
 * Plays the dessert trolley game through its public steps: Setup picks the desserts, Show runs
 * them past, ShowChoiceButtons offers them, and a confirmed choice ends in OnComplete. The fixture
 * builds the game, gives its texts known wording and cuts the time per dessert to one second, so
 * waits follow from the dessert count. Results, chosen keys and finished passes are recorded by
 * callbacks and compared with the buttons, the coins and the date. The pass has to finish before
 * the choice is opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/ShippedTexts.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/MiniGameScreenshot.h"
#include "minigames/choice/DessertTrolleyMiniGame.h"
#include "minigames/choice/DessertTrolleyMiniGameSubScene.h"
#include "model/characters/Character.h"
#include "model/dates/Date.h"
#include "model/progression/StatStrings.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "platform/ContentIndex.h"
#include "ui/BelvyMessageSpeechClickthrough.h"

namespace MiniGameTest {
namespace DessertTrolleyMiniGameTests {

using QOVA::DessertTrolleyMiniGame;
using Result = QOVA::DessertTrolleyMiniGameResult;

TEST(DessertTrolleyWidth, OneDessertWidthEachLessOneLongerOnWideScreens) {
    struct Case {
        float width;
        int count;
        float aspect;
        float expected;
    };
    // The expected values fit width x count - 1, stretched by aspect over 16/9 on wider screens
    // and brought up to a whole unit. So 12 x 4 - 1 = 47, at 4:3 too; at 2:1 it is 47 x 1.125 =
    // 52.875, giving 53; 10.5 x 3 - 1 = 30.5 gives 31; and 99 x 1.3125 = 129.9 gives 130.
    for (Case c : {Case{12, 4, 16.0f / 9.0f, 47}, Case{12, 4, 4.0f / 3.0f, 47}, Case{12, 4, 2.0f, 53},
                   Case{10.5f, 3, 16.0f / 9.0f, 31}, Case{10, 10, 21.0f / 9.0f, 130}}) {
        EXPECT_FLOAT_EQ(DessertTrolleyMiniGame::TrolleyWidth(c.width, c.count, c.aspect), c.expected)
            << c.width << " x " << c.count << " at " << c.aspect;
    }
}

class DessertTrolleyMiniGameTest : public MiniGameFixture {
protected:
    int ScreenWidth() const override { return 960; }
    void SetUp() override {
        MiniGameFixture::SetUp();
        strings = QOVATest::ShippedStrings();
        strings->AddString(DessertTrolleyMiniGame::FirstDateHelpKey, "That's not the one! Try again.");
        strings->AddString(DessertTrolleyMiniGame::TitleKey, "Watch the desserts go by!");
        QOVA::Model::GameText::SetStrings(strings);
        Platform::ContentIndex::Rescan();
        game = QOVA::DessertTrolleyMiniGameSubScene::BuildGame(canvas->GetGameObject());
        for (const auto& asset : game->Tuning().allDesserts) {
            // The name is what follows the first underscore, with later underscores turned into
            // spaces, so "a_b_c" reads "b c". Without an underscore find returns npos, npos + 1
            // wraps to 0, and the whole key is used.
            std::string name = asset.key.substr(asset.key.find('_') + 1);
            std::replace(name.begin(), name.end(), '_', ' ');
            strings->AddString(asset.key, name);
        }
        QOVA::DessertTrolleyTuning tuning = game->Tuning();
        tuning.dessertTimeOnScreen = 1;
        game->SetTuning(tuning);
        game->OnSceneLoaded();
        game->OnComplete = [this](const QOVA::DessertTrolleyDessertAsset& asset, Result r) {
            results.push_back(r);
            chosen.push_back(asset.key);
        };
        game->OnTrolleyComplete = [this] { ++passes; };
        // Two finished dates keep the first-date help out of the way; the first-date test takes
        // them off again.
        Player().Stats.UpdateStat(QOVA::Model::StatStrings::datesCompleted, 2);
        Player().AddCoins(100);
        candidate = QOVA::Model::Character::Create(77);
        candidate->Personality = std::make_shared<QOVA::Model::CharacterPersonality>();
    }
    void TearDown() override {
        // The strings are reached through a global, so they are unhooked before the fixture goes
        // down and don't carry over into the next test.
        QOVA::Model::GameText::SetStrings(nullptr);
        MiniGameFixture::TearDown();
    }
    void Setup(QOVA::Model::Difficulty difficulty = QOVA::Model::Difficulty::Easy) {
        QOVA::DessertTrolleyMiniGameParams params;
        params.Difficulty = difficulty;
        params.Candidate = candidate;
        params.Venue = QOVA::Model::DateVenue::British;
        game->Setup(params);
    }
    // The pass, then the handler's step to the choice.
    void PlayToChoice() {
        // Waits one second per dessert plus half a second to spare, so 4.5 seconds for four. A
        // failed ASSERT leaves this helper but not the test that called it.
        Setup();
        game->Show(false);
        RunSeconds(game->SelectedDesserts().size() * 1.0 + 0.5);
        ASSERT_TRUE(game->PassFinished());
        game->ShowChoiceButtons();
        RunSeconds(0.5);
    }
    QOVA::UIButton* WrongButton(int skip = 0) {
        // skip-- comes last in the condition, so it counts down only on buttons that are shown,
        // wrong and still enabled: 0 gives the first such button, 1 the second. With none left the
        // result is nullptr.
        for (QOVA::UIButton* button : game->GetParts().buttons)
            if (button->GetGameObject()->ActiveSelf() && button != game->CorrectButton() &&
                button->Button()->Interactable() && skip-- == 0)
                return button;
        return nullptr;
    }
    // Fires the click event directly, without a pointer or keyboard focus taking part.
    void Click(QOVA::UIButton* button) { button->Button()->onClick.Invoke(); }
    bool ConfirmShown() { return game->GetParts().confirmButton->GetGameObject()->ActiveSelf(); }
    void Shot(const std::string& name) {
        // Game time moves on by 0.6 seconds before the picture is taken, which a test with exact
        // timing has to count in.
        RunSeconds(0.6);
        SaveScreenshot(name);
    }

    std::shared_ptr<QOVA::Model::GameTextStrings> strings;
    DessertTrolleyMiniGame* game = nullptr;
    std::shared_ptr<QOVA::Model::Character> candidate;
    std::vector<Result> results;
    std::vector<std::string> chosen;
    int passes = 0;
};

TEST_F(DessertTrolleyMiniGameTest, TheRightDessertSuitsTheCandidateAndItsPlaceIsCountedFromTheFirstToPass) {
    for (bool active : {true, false}) {
        // The trait decides which kind is right: an active candidate needs a healthy dessert, any
        // other an unhealthy one.
        candidate->Personality->SetActiveTrait(active);
        for (auto difficulty :
             {QOVA::Model::Difficulty::Easy, QOVA::Model::Difficulty::Medium, QOVA::Model::Difficulty::Hard}) {
            Setup(difficulty);
            const auto& desserts = game->SelectedDesserts();
            ASSERT_EQ(static_cast<int>(desserts.size()), game->GenerateDessertCount(difficulty));
            int healthy = 0;
            for (const auto& asset : desserts) {
                healthy += asset.isHealthy;
                EXPECT_TRUE(asset.venue == QOVA::Model::DateVenue::Unknown ||
                            asset.venue == QOVA::Model::DateVenue::British);
            }
            EXPECT_GE(healthy, static_cast<int>(desserts.size()) - healthy) << "healthy ones never fewer";
            ASSERT_GE(game->CorrectDessertIndex(), 0);
            EXPECT_EQ(game->CorrectDessert().isHealthy, active);
            // The highest index passes first, so the place is counted from that end and starts at
            // 1: with four desserts, index 3 is place 1 and index 0 is place 4.
            EXPECT_EQ(game->StoryCorrectDessertIndex(),
                      static_cast<int>(desserts.size()) - game->CorrectDessertIndex());
            EXPECT_EQ(game->CorrectButton()->Label()->Text(),
                      QOVA::Model::GameText::GetString(game->CorrectDessert().key));
        }
    }
}

TEST_F(DessertTrolleyMiniGameTest, ThePassShowsEachNameOnceFromTheHighestIndex) {
    Setup();
    const float width = game->TrolleyWidthUnits();
    // The trolley starts with its right part in view and the rest off to the left; one 47 units
    // wide would start at x = -35.
    EXPECT_FLOAT_EQ(game->TrolleyX(), 12 - width);
    game->Show(false);
    RunSeconds(1.0);
    Shot("minigame_trolley_pass.png");
    // Together with the 1.0 second above and the 0.6 inside Shot this makes the dessert count plus
    // 0.3 seconds, just past the end of the pass.
    RunSeconds(game->SelectedDesserts().size() * 1.0 - 1.3);
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(game->Trolley()->ActiveSelf());
    const auto& desserts = game->SelectedDesserts();
    ASSERT_EQ(game->PoppedNames().size(), desserts.size());
    for (std::size_t i = 0; i < desserts.size(); ++i)
        EXPECT_EQ(game->PoppedNames()[i], desserts[desserts.size() - 1 - i].key) << "passed " << i;
}

TEST_F(DessertTrolleyMiniGameTest, AnyOtherDessertFailsAndTheRightOneSucceeds) {
    state->Date = std::make_shared<QOVA::Model::Date>();
    state->Date->EndDateDilemma = DessertTrolleyMiniGame::SuccessKey;
    PlayToChoice();
    game->OnChoiceConfirmed();
    EXPECT_TRUE(results.empty()) << "nothing to confirm yet";
    Click(WrongButton());
    EXPECT_TRUE(ConfirmShown());
    EXPECT_NE(game->SelectedDessertKey(), "");
    // Changing the pick before confirming is allowed, and the last one counts: the wrong dessert
    // clicked first must leave no trace in the results.
    Click(game->CorrectButton());
    Shot("minigame_trolley_choice.png");
    Click(game->GetParts().confirmButton);
    RunSeconds(0.7);
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
    EXPECT_EQ(chosen.back(), game->CorrectDessert().key);
    EXPECT_TRUE(state->Date->EndDateMinigameSuccess);
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());

    // A finished round switches the game object off, so it has to be on again before a replay. The
    // results are cleared so the comparison below sees the second round alone.
    game->GetGameObject()->SetActive(true);
    results.clear();
    PlayToChoice();
    Click(WrongButton());
    Click(game->GetParts().confirmButton);
    RunSeconds(0.7);
    EXPECT_EQ(results, std::vector<Result>{Result::Fail});
}

TEST_F(DessertTrolleyMiniGameTest, OnTheFirstDateAWrongDessertSelectsNothing) {
    // Takes back the two dates added in SetUp, which turns the first-date help on.
    Player().Stats.UpdateStat(QOVA::Model::StatStrings::datesCompleted, -2);
    PlayToChoice();
    EXPECT_TRUE(game->GetParts().tutorialPointer->GetGameObject()->ActiveSelf());
    Click(WrongButton());
    EXPECT_FALSE(ConfirmShown());
    EXPECT_EQ(game->SelectedDessertKey(), "");
    EXPECT_FALSE(game->GetParts().tutorialPointer->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(game->GetParts().belvySpeechClickthrough->GetGameObject()->ActiveInHierarchy());
    Click(game->CorrectButton());
    EXPECT_TRUE(ConfirmShown());
}

TEST_F(DessertTrolleyMiniGameTest, HintsTakeWrongDessertsWhileMoreThanTwoRemain) {
    QOVA::DessertTrolleyTuning tuning = game->Tuning();
    tuning.timesCanCheat = -1;
    game->SetTuning(tuning);
    PlayToChoice(); // four desserts: three wrong, so one hint
    EXPECT_TRUE(game->CanCheat());
    QOVA::UIButton* picked = WrongButton(0);
    Click(picked);
    // Takes one of the three wrong desserts for 20 coins. That leaves the right one and two wrong
    // ones, three live buttons, and with two wrong ones left no further hint is offered.
    game->OnCheat();
    EXPECT_EQ(Player().Coins(), 80);
    int live = 0;
    for (QOVA::UIButton* button : game->GetParts().buttons)
        live += button->GetGameObject()->ActiveSelf() && button->Button()->Interactable();
    EXPECT_EQ(live, 3);
    EXPECT_TRUE(game->CorrectButton()->Button()->Interactable());
    EXPECT_FALSE(game->CanCheat());
    EXPECT_FALSE(game->CheatButton()->GetGameObject()->ActiveSelf());
    // The hint may take the picked dessert or another wrong one, so the cleared selection is
    // checked only when the picked one went.
    if (!picked->Button()->Interactable()) {
        EXPECT_FALSE(ConfirmShown()) << "a taken selection is cleared";
        EXPECT_EQ(game->SelectedDessertKey(), "");
    }
    // Asking again while no hint is on offer must cost nothing.
    game->OnCheat();
    EXPECT_EQ(Player().Coins(), 80);
}

} // namespace DessertTrolleyMiniGameTests
} // namespace MiniGameTest
