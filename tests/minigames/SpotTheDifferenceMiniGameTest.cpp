/*
 * Checks the minigame in which one detail of the date's looks changes and the player picks what it
 * was. The fixture builds the game under a canvas, gives it a candidate with known features and
 * collects results through OnComplete. A full round goes in order: tuning, Setup, which draws the
 * change, ChangeCandidateAppearance, which applies it, Show, then a click on an offered button and
 * one on the confirm button. Tests about the draw stop after Setup. Fades and the result animation
 * advance in RunSeconds, so their effects are checked after it.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/ui/Button.h"
#include "input/UISelectableCandidate.h"
#include "minigames/AppearanceGameFixture.h"
#include "minigames/appearance/SpotTheDifferenceMiniGame.h"
#include "minigames/appearance/SpotTheDifferenceMiniGameSubScene.h"
#include "model/dates/Date.h"
#include "ui/UIButton.h"

namespace MiniGameTest {
namespace SpotTheDifferenceMiniGameTests {

using QOVA::SpotTheDifferenceMiniGame;
using Type = QOVA::SpotTheDifferenceChangeType;
using Result = QOVA::SpotTheDifferenceMiniGameResult;
using D = QOVA::Model::Difficulty;

class SpotTheDifferenceMiniGameTest : public AppearanceGameFixture {
protected:
    void SetUp() override {
        AppearanceGameFixture::SetUp();
        strings->AddString("#belvyspot01", "Something about your date has changed. What is it?");
        for (auto [key, text] : {std::pair{"#spotdiff01", "Hair accessory"},
                                 {"#spotdiff02", "Hairstyle"},
                                 {"#spotdiff03", "Hair colour"},
                                 {"#spotdiff04", "Make-up"},
                                 {"#spotdiff05", "Glasses"},
                                 {"#spotdiff06", "Earrings"},
                                 {"#spotdiff07", "Clothes"},
                                 {"#spotdiff09", "Facial hair"},
                                 {"#spotdiff10", "Hat"},
                                 {"#uiConfirm01", "Confirm"}})
            strings->AddString(key, text);
        state->Date = std::make_shared<QOVA::Model::Date>();
        // The result tests read EndDateMinigameSuccess from this Date, so it must exist, with this
        // game's key as its dilemma, before a round ends.
        state->Date->EndDateDilemma = SpotTheDifferenceMiniGame::SuccessKey;
        Player().AddCoins(100);
        game = QOVA::SpotTheDifferenceMiniGameSubScene::BuildGame(canvas->GetGameObject());
        game->OnSceneLoaded();
        game->OnComplete = [this](Result r) { results.push_back(r); };
        candidate = Person(QOVA::Model::Gender::Female);
    }
    // Builds a candidate whose worn items are known: an inner top and nothing else. Hat, coat,
    // glasses and earrings are absent from Clothing, and the tests on worn things rely on that.
    // Hair 9 is an ordinary style that may also change colour.
    static std::shared_ptr<QOVA::Model::Character> Person(QOVA::Model::Gender gender) {
        auto person = QOVA::Model::Character::Create(7);
        person->Gender = gender;
        auto& a = person->Appearance;
        // NonBinary takes the Feminine branch too, as the test is for Male alone.
        a.BodyType = gender == QOVA::Model::Gender::Male ? QOVA::Model::BodyType::Masculine
                                                         : QOVA::Model::BodyType::Feminine;
        a.Features = {{"head", 2}, {"eyes", 3},      {"eyebrows", 2},  {"nose", 2},    {"mouth", 2},
                      {"hair", 9}, {"hairColor", 3}, {"skinColor", 3}, {"eyeColor", 2}};
        a.Clothing = {{"clothesInner", 2}, {"clothesInnerColor", 7}, {"clothesInnerColor2", 6}};
        return person;
    }
    // Every tier offers the same changes, so a draw depends only on the candidate.
    void OnlyChanges(std::vector<Type> changes, int buttons = 3) {
        // Starts from the current tuning so that values not set here stay as they were. It must
        // run before SetupGame, which draws from these lists.
        QOVA::SpotTheDifferenceTuning tuning = game->Tuning();
        // The chain assigns from right to left: hardChanges takes the moved list and the other two
        // copy from it.
        tuning.easyChanges = tuning.mediumChanges = tuning.hardChanges = std::move(changes);
        tuning.buttonsToShow = buttons;
        // One hint for each wrong button: 3 buttons hold 1 right and 2 wrong, so 2 hints; with 2
        // buttons a single hint uses them up.
        tuning.timesCanCheat = buttons - 1;
        game->SetTuning(tuning);
    }
    // Leaves the game set up but not shown. Tests that click or ask for hints call Show
    // themselves.
    void SetupGame(D difficulty = D::Easy) {
        QOVA::CharacterMiniGameParams params;
        params.Difficulty = difficulty;
        params.Character = candidate;
        game->Setup(params);
    }
    // Draws the change many times; counts each change type.
    std::map<Type, int> Draws(int count, D difficulty = D::Easy) {
        // Setup is repeated on the same game and candidate, and the change is not applied in
        // between. Types that were not drawn have no entry, but reading them with seen[type]
        // inserts and returns 0, so callers can compare with 0 directly.
        std::map<Type, int> seen;
        for (int i = 0; i < count; ++i) {
            SetupGame(difficulty);
            ++seen[game->GetChangeType()];
        }
        return seen;
    }
    // Index 0 is the right answer and the later ones are wrong, which the button test below
    // confirms. Valid after SetupGame.
    QOVA::UIButton* Offered(std::size_t i) { return game->OfferedButtons()[i]; }
    // Fires the click event directly instead of pressing with a pointer, so a click can also be
    // sent to a button that a hint has disabled.
    void Click(QOVA::UIButton* button) { button->Button()->onClick.Invoke(); }

    SpotTheDifferenceMiniGame* game = nullptr;
    std::shared_ptr<QOVA::Model::Character> candidate;
    std::vector<Result> results;
};

TEST(SpotTheDifferenceTiers, EachDifficultyDrawsItsTiersAtTheirOdds) {
    // A fixed seed makes the draws repeatable, so the odds below cannot pass on one run and fail
    // on the next.
    VXToolbox::RandomToolbox::ResetSeed(99, 0);
    struct Case {
        D difficulty;
        double easy, medium, hard;
    };
    // Unknown is drawn like Easy. Medium gives easy one time in three and medium otherwise; Hard
    // gives hard half the time and splits the rest evenly.
    for (Case c : {Case{D::Easy, 1, 0, 0}, Case{D::Unknown, 1, 0, 0}, Case{D::Medium, 1.0 / 3, 2.0 / 3, 0},
                   Case{D::Hard, 0.25, 0.25, 0.5}}) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        std::map<D, int> seen;
        // With 4000 draws the share of a tier drawn half the time has a standard deviation of
        // about 0.008, so the tolerance of 0.03, or 120 draws, leaves nearly four deviations of
        // room.
        const int draws = 4000;
        for (int i = 0; i < draws; ++i) ++seen[SpotTheDifferenceMiniGame::DrawTier(c.difficulty)];
        EXPECT_NEAR(seen[D::Easy] / double(draws), c.easy, 0.03);
        EXPECT_NEAR(seen[D::Medium] / double(draws), c.medium, 0.03);
        EXPECT_NEAR(seen[D::Hard] / double(draws), c.hard, 0.03);
    }
}

TEST_F(SpotTheDifferenceMiniGameTest, AChangeNeverGoesAgainstTheCandidatesGender) {
    struct Case {
        QOVA::Model::Gender gender;
        Type drawn, expected;
    };
    // A type that does not suit the gender is swapped for its counterpart instead of being drawn
    // again: facial hair on a woman becomes make-up, and make-up on a man becomes facial hair.
    // NonBinary keeps whichever was drawn.
    for (Case c : {Case{QOVA::Model::Gender::Female, Type::FacialHair, Type::Makeup},
                   Case{QOVA::Model::Gender::Male, Type::Makeup, Type::FacialHair},
                   Case{QOVA::Model::Gender::NonBinary, Type::Makeup, Type::Makeup},
                   Case{QOVA::Model::Gender::NonBinary, Type::FacialHair, Type::FacialHair}}) {
        SCOPED_TRACE(static_cast<int>(c.gender));
        candidate = Person(c.gender);
        // With one type in the list a second draw could not give another, so the expected type can
        // come only from the swap.
        OnlyChanges({c.drawn}, 4);
        auto seen = Draws(10);
        EXPECT_EQ(seen[c.expected], 10);
        auto has = [&](QOVA::UIButton* b) {
            return std::find(game->Buttons().begin(), game->Buttons().end(), b) != game->Buttons().end();
        };
        // The pool of buttons follows the same rule as the change: Male lacks make-up, Female
        // lacks facial hair, and NonBinary has both.
        EXPECT_EQ(has(game->GetParts().makeupButton), c.gender != QOVA::Model::Gender::Male);
        EXPECT_EQ(has(game->GetParts().facialHairButton), c.gender != QOVA::Model::Gender::Female);
    }
}

TEST_F(SpotTheDifferenceMiniGameTest, OnlyWornThingsChangeAndSomeHairstylesKeepTheirColour) {
    struct Case {
        std::int32_t hair;
        bool hat, coat;
        std::vector<Type> never;
    };
    // Hairstyles 1, 65 and 77 rule out a colour change, a hat rules out both hair changes, and a
    // coat rules out the inner top. The last two cases use hair 9, so the worn item alone explains
    // the result.
    for (const Case& c :
         {Case{1, false, false, {Type::HairColour}}, Case{65, false, false, {Type::HairColour}},
          Case{77, false, false, {Type::HairColour}}, Case{9, true, false, {Type::Hairstyle, Type::HairColour}},
          Case{9, false, true, {Type::InnerClothing}}}) {
        SCOPED_TRACE(c.hair);
        // A fresh person for each case, or the hat of one case would still be worn in the next.
        candidate = Person(QOVA::Model::Gender::Female);
        candidate->Appearance.Features["hair"] = c.hair;
        if (c.hat) candidate->Appearance.Clothing["hat"] = 2;
        if (c.coat) candidate->Appearance.Clothing["clothesOuter"] = 2;
        OnlyChanges({Type::HairColour, Type::Hairstyle, Type::InnerClothing, Type::Glasses});
        // Were four types drawn evenly, one with a chance of one in four would be missed by all 60
        // draws about three times in a hundred million, so a count of 0 is strong evidence.
        auto seen = Draws(60);
        for (Type t : c.never) EXPECT_EQ(seen[t], 0) << static_cast<int>(t);
        EXPECT_EQ(seen[Type::Glasses], 0) << "no glasses are worn, so none change";
    }
    // The counter-check: without hat or coat, and with hair 9, the colour does get drawn. It
    // reuses the change list set in the last pass of the loop.
    candidate = Person(QOVA::Model::Gender::Female);
    auto seen = Draws(60);
    EXPECT_GT(seen[Type::HairColour], 0) << "an ordinary hairstyle may change colour";
}

TEST_F(SpotTheDifferenceMiniGameTest, AChangeWithNothingToChangeStopsAfterTheLastAttempt) {
    // The candidate wears no earrings, so no attempt can succeed. Setup must still return, and it
    // keeps the last drawn type.
    OnlyChanges({Type::Earrings});
    // Capture starts before SetupGame because both messages are written during Setup.
    QOVATest::LogCapture log;
    SetupGame();
    EXPECT_EQ(game->GetChangeType(), Type::Earrings);
    EXPECT_TRUE(log.Contains("Could not find a valid change after 1000 attempts."));
    EXPECT_TRUE(log.Contains("Changed: <b>Earrings</b>"));
}

TEST_F(SpotTheDifferenceMiniGameTest, TheRightButtonAndTwoWrongOnesWithTheFocusOnAWrongOne) {
    OnlyChanges({Type::Hairstyle}, 3);
    SetupGame();
    ASSERT_EQ(game->OfferedButtons().size(), 3u);
    EXPECT_EQ(Offered(0), game->GetParts().hairstyleButton);
    EXPECT_EQ(game->CorrectButton(), game->GetParts().hairstyleButton);
    // The focus marker sits on a wrong button, so the starting focus does not give the answer
    // away.
    EXPECT_FALSE(Offered(0)->GetComponent<QOVA::UISelectableCandidate>());
    EXPECT_TRUE(Offered(1)->GetComponent<QOVA::UISelectableCandidate>());
    // Counts over all nine category buttons, not just the offered ones, to prove that the other
    // six are hidden.
    int shown = 0;
    for (auto* b :
         {game->GetParts().hairAccessoryButton, game->GetParts().hairstyleButton, game->GetParts().hairColourButton,
          game->GetParts().makeupButton, game->GetParts().facialHairButton, game->GetParts().glassesButton,
          game->GetParts().earringsButton, game->GetParts().clothingButton, game->GetParts().hatButton})
        shown += b->GetGameObject()->ActiveSelf();
    EXPECT_EQ(shown, 3);
    EXPECT_FALSE(game->GetParts().confirmButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(game->CanCheat()) << "no hint before the game is shown";
}

TEST_F(SpotTheDifferenceMiniGameTest, TheChangeStaysOnTheCandidatesOwnRecord) {
    OnlyChanges({Type::Hairstyle});
    SetupGame();
    const auto before = candidate->Appearance.Features.at("hair");
    bool done = false;
    // Without the fader the change and the callback both happen inside this call, so no time has
    // to pass before the checks.
    game->ChangeCandidateAppearance(false, nullptr, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_NE(game->NewAppearance().Features.at("hair"), before);
    // The candidate passed to Setup is itself altered, while CandidateAppearance holds the look
    // from before the change.
    EXPECT_EQ(candidate->Appearance.Features.at("hair"), game->NewAppearance().Features.at("hair"));
    EXPECT_EQ(game->CandidateAppearance().Features.at("hair"), before) << "the old look is kept for the reveal";
    EXPECT_EQ(candidate->Appearance.Clothing, game->CandidateAppearance().Clothing) << "nothing else changes";
}

TEST_F(SpotTheDifferenceMiniGameTest, TheFaderCoversTheChangeAndThenMovesOn) {
    OnlyChanges({Type::Hairstyle});
    SetupGame();
    const auto before = candidate->Appearance.Features.at("hair");
    bool done = false;
    game->ChangeCandidateAppearance(true, nullptr, [&] { done = true; });
    EXPECT_EQ(candidate->Appearance.Features.at("hair"), before) << "not before the screen is covered";
    // The look is swapped when the first fade ends. The extra 0.1 s steps just past that point and
    // must stay shorter than the hold and second fade, or done would already be true.
    RunSeconds(SpotTheDifferenceMiniGame::FadeSeconds + 0.1);
    EXPECT_NE(candidate->Appearance.Features.at("hair"), before);
    EXPECT_FALSE(done);
    RunSeconds(SpotTheDifferenceMiniGame::HoldSeconds + SpotTheDifferenceMiniGame::FadeSeconds + 0.2);
    EXPECT_TRUE(done);
}

TEST_F(SpotTheDifferenceMiniGameTest, TheClothingButtonAnswersACoatChange) {
    // With a coat on, a drawn InnerClothing turns into OuterClothing. Both types share the one
    // clothing button, so that button must count as right.
    candidate->Appearance.Clothing["clothesOuter"] = 3;
    candidate->Appearance.Clothing["clothesOuterColor"] = 2;
    OnlyChanges({Type::InnerClothing});
    SetupGame();
    ASSERT_EQ(game->GetChangeType(), Type::OuterClothing) << "the top is hidden under the coat";
    game->ChangeCandidateAppearance(false, nullptr, nullptr);
    game->Show(false);
    RunSeconds(0.5);
    Shot("minigame_spot_the_difference.png");
    EXPECT_TRUE(game->CanCheat());
    Click(game->GetParts().clothingButton);
    EXPECT_TRUE(game->GetParts().confirmButton->GetGameObject()->ActiveSelf());
    // Starts after the choice and before the confirmation, so the logged result comes from the
    // confirm click.
    QOVATest::LogCapture log;
    Click(game->GetParts().confirmButton);
    EXPECT_TRUE(log.Contains("Result: Success"));
    EXPECT_FALSE(game->CanCheat());
    RunSeconds(1.3);
    Shot("minigame_spot_the_difference_result.png");
    // The result is reported after the blinking, whose length depends on the tuning, so the wait
    // is computed from it.
    RunSeconds(6 * game->Tuning().blinkingAnimationTime + 1.5);
    EXPECT_EQ(results, std::vector<Result>{Result::Success});
    EXPECT_TRUE(state->Date->EndDateMinigameSuccess);
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
}

TEST_F(SpotTheDifferenceMiniGameTest, AWrongAnswerFailsAndOnlyTheConfirmedChoiceCounts) {
    OnlyChanges({Type::Hairstyle});
    SetupGame();
    game->Show(false);
    // Picks the right button first and then a wrong one. The second pick replaces the first, and
    // nothing is judged until the confirm click.
    Click(game->GetParts().hairstyleButton);
    Click(Offered(1));
    EXPECT_EQ(game->SelectedButton(), Offered(1));
    Click(game->GetParts().confirmButton);
    RunSeconds(8);
    EXPECT_EQ(results, std::vector<Result>{Result::Fail});
    EXPECT_FALSE(state->Date->EndDateMinigameSuccess);
}

TEST_F(SpotTheDifferenceMiniGameTest, AHintOnTheSelectedButtonClearsTheSelection) {
    // Two buttons leave a single wrong one, so the hint must hit the very button that is selected.
    OnlyChanges({Type::Hairstyle}, 2);
    SetupGame();
    game->Show(false);
    QOVA::UIButton* wrong = Offered(1);
    Click(wrong);
    ASSERT_EQ(game->SelectedButton(), wrong);
    game->OnCheat();
    EXPECT_FALSE(game->IsButtonLive(wrong));
    EXPECT_EQ(game->SelectedButton(), nullptr);
    EXPECT_FALSE(game->GetParts().confirmButton->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(game->IsButtonLive(game->CorrectButton()));
    EXPECT_FALSE(game->CanCheat()) << "one wrong button, one hint";
    // The event still reaches the game here, so it is the game that has to refuse the pick.
    Click(wrong);
    EXPECT_EQ(game->SelectedButton(), nullptr) << "a disabled button cannot be picked";
}

} // namespace SpotTheDifferenceMiniGameTests
} // namespace MiniGameTest
