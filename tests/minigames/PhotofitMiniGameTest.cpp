/*
 * Plays the game in which a customer's look is put together again from memory. Setup picks some
 * categories of the customer's appearance, each with a row of three choices, and scrolling a row
 * changes the look on show. Confirming becomes possible once the rows have a choice, and the game
 * then compares, shows the outcome and reports it through OnComplete. The cases change the
 * customer or the tuning before Setup, because that is when the questions are chosen.
 */
#include <gtest/gtest.h>

#include <set>

#include "characters/SceneCharacter.h"
#include "engine/ui/Button.h"
#include "minigames/AppearanceGameFixture.h"
#include "minigames/appearance/PhotofitMiniGame.h"
#include "minigames/appearance/PhotofitMiniGameSubScene.h"
#include "minigames/appearance/UIPhotofitCategoryItem.h"
#include "model/dates/Date.h"
#include "ui/UIButton.h"

namespace MiniGameTest {
namespace PhotofitMiniGameTests {

using QOVA::PhotofitMiniGame;
using Result = QOVA::PhotofitMiniGameResult;
using D = QOVA::Model::Difficulty;
using QOVA::Model::Gender;

// Holds one game and one customer per case. Cases change the customer's appearance freely, since
// each SetupGame passes it to the game again.
class PhotofitMiniGameTest : public AppearanceGameFixture {
protected:
    void SetUp() override {
        AppearanceGameFixture::SetUp();
        strings->AddString("#photofitGame01", "What did the customer look like?");
        strings->AddString("#appearanceCreatorSubcategoryHairstyle", "Hairstyle");
        strings->AddString("#uiConfirm01", "Confirm");
        state->Date = std::make_shared<QOVA::Model::Date>();
        state->Date->MidDateDilemma = PhotofitMiniGame::SuccessKey;
        Player().AddCoins(100);
        game = QOVA::PhotofitMiniGameSubScene::BuildGame(canvas->GetGameObject());
        // Called right after building and before any Setup, as part of getting the game ready.
        game->OnSceneLoaded();
        game->OnComplete = [this](Result r) { results.push_back(r); };
        customer = Person();
    }
    // A fixed man, so the expected categories are known. He wears neither coat nor hat, which
    // would hide other categories, but does wear a hair accessory, so that leaving it out can be
    // checked.
    static std::shared_ptr<QOVA::Model::Character> Person() {
        auto person = QOVA::Model::Character::Create(-100);
        person->Gender = Gender::Male;
        auto& a = person->Appearance;
        a.BodyType = QOVA::Model::BodyType::Masculine;
        a.Features = {{"head", 2}, {"eyes", 3},      {"eyebrows", 2},  {"nose", 2},     {"mouth", 2},
                      {"hair", 9}, {"hairColor", 3}, {"skinColor", 3}, {"eyeColor", 2}, {"facialHair", 2}};
        a.Clothing = {{"clothesInner", 2}, {"clothesInnerColor", 7}, {"clothesInnerColor2", 6},
                      {"glasses", 2},      {"glassesColor", 1},      {"hairAcc", 2}};
        return person;
    }
    // Enough for cases that only look at the questions; Play also shows the game.
    void SetupGame(D difficulty) {
        QOVA::PhotofitMiniGameParams params;
        params.Difficulty = difficulty;
        params.SubjectCharacter = customer;
        game->Setup(params);
    }
    void Play(D difficulty) {
        SetupGame(difficulty);
        game->Show(false);
    }
    // Returns a set, so the order in which the categories are asked is lost. Cases that care about
    // the order read ChangeOptions directly.
    std::set<std::string> Asked() const {
        std::set<std::string> asked;
        for (auto& o : game->ChangeOptions()) asked.insert(o.Name);
        return asked;
    }
    QOVA::UIPhotofitCategoryItem* Row(std::size_t i) { return game->GetParts().categoryItems[i]; }
    // Scrolls every asked row to the right answer or to the one after it. With the right answer at
    // 2, the wrong one is (2 + 1) % 3 = 0. Three presses at most are made, so a row that never
    // reaches its target cannot hang the test.
    void Answer(bool right) {
        for (auto& o : game->ChangeOptions()) {
            auto* row = game->RowFor(o.Name);
            const int target = right ? o.CorrectIndex : (o.CorrectIndex + 1) % 3;
            for (int i = 0; i < 3 && row->SelectedIndex() != target; ++i) row->ScrollRight();
        }
    }
    // A missing button counts as not live.
    bool ConfirmLive() {
        auto* button = game->GetParts().confirmButton->Button();
        return button && button->Interactable();
    }

    PhotofitMiniGame* game = nullptr;
    std::shared_ptr<QOVA::Model::Character> customer;
    std::vector<Result> results;
};

TEST_F(PhotofitMiniGameTest, EachDifficultyAsksItsNumberOfCategoriesHighestPriorityFirst) {
    struct Case {
        D difficulty;
        int questions;
    };
    // An unknown difficulty asks as many questions as easy. The count goes up while the same game
    // is used again, so rows hidden in an earlier round must come back.
    for (Case c : {Case{D::Easy, 1}, Case{D::Unknown, 1}, Case{D::Medium, 2}, Case{D::Hard, 3}}) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        SetupGame(c.difficulty);
        EXPECT_EQ(game->NumQuestions(), c.questions);
        ASSERT_EQ(static_cast<int>(game->ChangeOptions().size()), c.questions);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Row(i)->GetGameObject()->ActiveSelf(), static_cast<int>(i) < c.questions);
        for (std::size_t i = 1; i < game->ChangeOptions().size(); ++i)
            EXPECT_GE(game->ChangeOptions()[i - 1].Priority, game->ChangeOptions()[i].Priority);
        if (c.difficulty == D::Easy) {
            EXPECT_TRUE(Asked().count("hair") || Asked().count("clothesInner"));
        }
        EXPECT_FALSE(game->CurrentAppearance().Clothing.count("hairAcc")) << "the hair accessory is never shown";
        // No row has been scrolled yet, so there is nothing to confirm.
        EXPECT_FALSE(ConfirmLive());
    }
}

// What is covered by other clothing cannot be remembered, so it is not asked. The hard game must
// still find three other categories.
TEST_F(PhotofitMiniGameTest, ACoatHidesTheTopAndAHatTheHairstyle) {
    struct Case {
        const char* worn;
        const char* neverAsked;
    };
    for (Case c : {Case{"clothesOuter", "clothesInner"}, Case{"hat", "hair"}}) {
        SCOPED_TRACE(c.worn);
        // Starts from a new person, so the coat of the first case is not worn in the second.
        customer = Person();
        customer->Appearance.Clothing[c.worn] = 2;
        // The categories may differ from one Setup to the next, so a single round could leave the
        // covered one out by chance.
        for (int round = 0; round < 12; ++round) {
            SetupGame(D::Hard);
            EXPECT_FALSE(Asked().count(c.neverAsked));
            EXPECT_EQ(game->NumQuestions(), 3);
        }
    }
}

TEST_F(PhotofitMiniGameTest, FewerValidCategoriesThanQuestionsAsksWhatThereIs) {
    // Without clothes and facial hair, only the hairstyle is left of what can be asked. The
    // question count drops to 1 to match, and the spare rows are hidden.
    customer->Appearance.Clothing.clear();
    customer->Appearance.Features.erase("facialHair");
    QOVATest::LogCapture log;
    SetupGame(D::Hard);
    EXPECT_EQ(game->NumQuestions(), 1);
    EXPECT_EQ(Asked(), std::set<std::string>{"hair"});
    EXPECT_TRUE(log.Contains("only 1 categories can be asked"));
    EXPECT_FALSE(Row(1)->GetGameObject()->ActiveSelf());
    // With no rows to wait for, the confirm button has to be live from the start, or the player
    // would be stuck.
    customer->Appearance.Features.erase("hair");
    SetupGame(D::Hard);
    EXPECT_EQ(game->NumQuestions(), 0);
    EXPECT_TRUE(ConfirmLive()) << "nothing to ask: the game can still be finished";
}

TEST_F(PhotofitMiniGameTest, TheStartingLookGivesNoAnswerAwayAndTheHairColourStaysWhenBothHairRowsAreAsked) {
    QOVA::PhotofitTuning tuning = game->Tuning();
    // Only two categories are left in all the lists for easy and medium, and a medium game asks
    // two, so both hair rows are sure to appear. It also shows that medium draws on the easy
    // lists.
    tuning.easyFeatureOptions = {"hair", "facialHair"};
    tuning.easyClothingOptions = {};
    tuning.mediumFeatureOptions = {};
    tuning.mediumClothingOptions = {};
    game->SetTuning(tuning);
    Play(D::Medium);
    ASSERT_EQ(Asked(), (std::set<std::string>{"hair", "facialHair"}));
    EXPECT_EQ(game->ChangeOptions().front().Name, "hair") << "the hairstyle is asked first";
    const auto* hair = game->OptionsFor("hair");
    // The look at the start has a hairstyle from the men's list that is none of the three choices.
    // If it were one of them, the player could read something from it before scrolling.
    const std::int32_t start = game->CurrentAppearance().Features.at("hair");
    EXPECT_NE(std::find(tuning.maleHair.begin(), tuning.maleHair.end(), start), tuning.maleHair.end());
    for (auto& change : hair->Changes) EXPECT_NE(change.at("hair"), start);
    EXPECT_FALSE(game->CurrentAppearance().Features.count("facialHair"));
    EXPECT_EQ(game->CurrentAppearance().Features.at("hairColor"), 3);
    // Three presses go once round each row. The colour must stay at the customer's 3, whichever
    // hair row was moved last.
    for (const char* category : {"hair", "facialHair"})
        for (int i = 0; i < 3; ++i) {
            game->RowFor(category)->ScrollRight();
            EXPECT_EQ(game->CurrentAppearance().Features.at("hairColor"), 3) << category;
        }
    EXPECT_TRUE(ConfirmLive());
    RunSeconds(0.5);
    Shot("minigame_photofit.png");
}

// The light to be taken away is already fixed for each row before the hint is bought, which is why
// the test can select it in advance.
TEST_F(PhotofitMiniGameTest, AfterTheHintScrollingSkipsTheDisabledLight) {
    Play(D::Hard);
    ASSERT_TRUE(game->CanCheat());
    auto* row = Row(0);
    // Park the first row on the light the hint will take away: it moves right at once.
    while (row->SelectedIndex() != row->CheatIndex()) row->ScrollRight();
    game->OnCheat();
    EXPECT_NE(row->SelectedIndex(), row->CheatIndex());
    // The selection moves one to the right and wraps round: from 2 it goes to 0.
    EXPECT_EQ(row->SelectedIndex(), (row->CheatIndex() + 1) % 3);
    EXPECT_TRUE(row->GetParts().lights[static_cast<std::size_t>(row->CheatIndex())]->IsDisabled());
    EXPECT_FALSE(game->CanCheat()) << "one hint per game";
    // Right and left presses take turns, so both directions have to step over the disabled light,
    // at the ends of the row too.
    for (std::size_t r = 0; r < 3; ++r)
        for (int press = 0; press < 6; ++press) {
            (press % 2 ? Row(r)->ScrollLeft() : Row(r)->ScrollRight());
            EXPECT_NE(Row(r)->SelectedIndex(), Row(r)->CheatIndex());
        }
    for (auto& o : game->ChangeOptions())
        EXPECT_NE(game->RowFor(o.Name)->CheatIndex(), o.CorrectIndex) << "the hint never takes the right answer";
    // The hint took 20 of the 100 coins.
    EXPECT_EQ(Player().Coins(), 80);
}

TEST_F(PhotofitMiniGameTest, ARightLookEndsAfterTheLabelAndAWrongOneShowsTheRealLookThreeTimes) {
    struct Case {
        bool right;
        Result result;
        int blinks;
    };
    for (Case c : {Case{true, Result::Correct, 0}, Case{false, Result::Wrong, 3}}) {
        SCOPED_TRACE(c.right);
        // The frame loop below stops as soon as there is a result, so one left from the first case
        // would end it before a single frame.
        results.clear();
        // Cleared so that the success of the first case does not remain when the wrong answer is
        // checked.
        state->Date->MidDateMinigameSuccess = false;
        game->GetGameObject()->SetActive(true);
        Play(D::Medium);
        Answer(c.right);
        ASSERT_TRUE(ConfirmLive());
        game->GetParts().confirmButton->Button()->onClick.Invoke();
        auto shown = [&] { return *game->GetParts().sceneCharacter->Appearance(); };
        int blinks = 0;
        bool wasReal = false;
        // Runs for at most 480 frames, 8 seconds at 60 frames a second, so a game that never
        // reports fails the check below instead of hanging.
        for (int frame = 0; frame < 60 * 8 && results.empty(); ++frame) {
            app.RunFrame();
            const bool real = shown().Clothing == game->BaseAppearance().Clothing &&
                              shown().Features == game->BaseAppearance().Features;
            // Counts only the change from another look to the real one. A look that stays for many
            // frames is one blink, so the wrong answer has to come to exactly 3.
            if (real && !wasReal) ++blinks;
            wasReal = real;
        }
        EXPECT_EQ(results, std::vector<Result>{c.result});
        EXPECT_EQ(blinks, c.blinks);
        EXPECT_EQ(state->Date->MidDateMinigameSuccess, c.right);
    }
}

} // namespace PhotofitMiniGameTests
} // namespace MiniGameTest
