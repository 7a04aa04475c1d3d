/*
 * Checks the minigame in which the player picks their real waiter out of three. The fixture
 * creates the real one, and Setup adds two made-up waiters and decides the places. Play runs Setup
 * and Show and waits for the slide-in, after which clicks count. The number of completed dates
 * selects one of two flows: on the first date a wrong pick is explained and can be repeated, later
 * it ends the game.
 */
#include <gtest/gtest.h>

#include <set>

#include "characters/UICharacter.h"
#include "core/helpers/UIHandPointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "input/UISelectableCandidate.h"
#include "minigames/AppearanceGameFixture.h"
#include "minigames/appearance/SpotTheWaiterMiniGame.h"
#include "minigames/appearance/SpotTheWaiterMiniGameButton.h"
#include "minigames/appearance/SpotTheWaiterMiniGameSubScene.h"
#include "model/characters/generation/WaiterCharacterCreator.h"
#include "model/dates/Date.h"
#include "model/progression/StatStrings.h"
#include "ui/BelvyMessageSpeech.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UIImage.h"

namespace MiniGameTest {
namespace SpotTheWaiterMiniGameTests {

using QOVA::SpotTheWaiterMiniGame;

class SpotTheWaiterMiniGameTest : public AppearanceGameFixture {
protected:
    void SetUp() override {
        AppearanceGameFixture::SetUp();
        strings->AddString("#belvyremwaiter01", "Not quite! Look again for the one who served you.");
        strings->AddString("#belvyremwaiter02", "Which one was your waiter?");
        state->Date = std::make_shared<QOVA::Model::Date>();
        state->Date->Venue = QOVA::Model::DateVenue::British;
        state->Date->MidDateDilemma = SpotTheWaiterMiniGame::SuccessKey;
        Player().AddCoins(100);
        game = QOVA::SpotTheWaiterMiniGameSubScene::BuildGame(canvas->GetGameObject());
        game->OnSceneLoaded();
        game->OnComplete = [this](bool right) { results.push_back(right); };
        // The ID -10 tells the real waiter from the made-up ones, which carry FakeWaiterId.
        waiter = QOVA::Model::Character::Create(-10);
        // Uses the same venue as the Date above, so the uniform fits the place.
        QOVA::Model::WaiterCharacterCreator::SetupWaiter(*waiter, QOVA::Model::DateVenue::British);
    }
    void Play(bool firstDate) {
        // The tutorial depends on the datesCompleted stat, so it has to be raised before Setup and
        // Show run.
        if (!firstDate) Player().Stats.UpdateStat(QOVA::Model::StatStrings::datesCompleted, 1);
        QOVA::CharacterMiniGameParams params;
        params.Difficulty = QOVA::Model::Difficulty::Hard;
        params.Character = waiter;
        game->Setup(params);
        game->Show(true);
        // Input is on once the slide-in is over; the extra 0.2 s steps past its end.
        RunSeconds(SpotTheWaiterMiniGame::SlideSeconds + 0.2);
    }
    QOVA::SpotTheWaiterMiniGameButton* Place(int i) {
        return game->GetParts().characterObjects[static_cast<std::size_t>(i)].Button;
    }
    void Click(int i) { Place(i)->GetParts().button->Button()->onClick.Invoke(); }
    // Gives place 0, or place 1 when the real waiter stands at 0. CorrectPlace is known after
    // Setup, so call this after Play.
    int WrongPlace() const { return game->CorrectPlace() == 0 ? 1 : 0; }

    SpotTheWaiterMiniGame* game = nullptr;
    std::shared_ptr<QOVA::Model::Character> waiter;
    std::vector<bool> results;
};

TEST_F(SpotTheWaiterMiniGameTest, ThreeUniformedWaitersWithNamesAndTheRealOneSomewhere) {
    Play(false);
    ASSERT_GE(game->CorrectPlace(), 0);
    // A set of pointers, so its size of 3 proves that no person fills two places.
    std::set<QOVA::Model::Character*> people;
    for (int i = 0; i < 3; ++i) {
        auto& person = game->CharacterArray()[static_cast<std::size_t>(i)];
        people.insert(person.get());
        EXPECT_EQ(Place(i)->GetParts().captionLabel->Text(), person->FirstName());
        // Ties the ID to the person: the real waiter must keep -10 and anyone else must have the
        // made-up ID.
        EXPECT_EQ(person == waiter ? -10 : SpotTheWaiterMiniGame::FakeWaiterId, person->ID());
        std::int32_t shirt = 0;
        EXPECT_TRUE(person->Appearance.TryGetClothing("clothesInner", shirt));
        EXPECT_TRUE(person->Appearance.Clothing.count("clothesOuter")) << "every one wears the waistcoat";
        const float y = Place(i)->GetParts().uiCharacter->GetTransform().LocalPosition().y;
        // The range is stored as a vector: x is the lowest allowed height and y the highest.
        EXPECT_GE(y, Place(i)->GetParts().characterYPositionRange.x);
        EXPECT_LE(y, Place(i)->GetParts().characterYPositionRange.y);
    }
    EXPECT_EQ(people.size(), 3u);
    EXPECT_EQ(waiter->Appearance.Clothing.at("clothesInner"), 1) << "the real waiter stands in the regular pose";
    EXPECT_TRUE(game->IsInputOn());
    EXPECT_FALSE(game->GetParts().tutorialPointer->GetGameObject()->ActiveSelf()) << "no pointer after the first date";
    EXPECT_EQ(game->GetParts().belvyMessageTitle->CurrentTitleText(), "Which one was your waiter?");
    Shot("minigame_spot_the_waiter.png");
}

TEST_F(SpotTheWaiterMiniGameTest, OnTheFirstDateAWrongPickIsExplainedAndTriedAgain) {
    Play(true);
    ASSERT_TRUE(game->InTutorialMode());
    auto* pointer = game->GetParts().tutorialPointer;
    EXPECT_TRUE(pointer->GetGameObject()->ActiveSelf());
    auto* realButton = Place(game->CorrectPlace());
    // The places are drawn, so the pointer is compared with the real waiter's button and not with
    // a fixed position.
    EXPECT_NEAR(pointer->GetTransform().Position().x, realButton->GetTransform().Position().x, 0.01f);

    Click(WrongPlace());
    RunSeconds(1);
    // In the tutorial a wrong pick reports nothing. Input goes off and the speech replaces the
    // title until the player dismisses it.
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(game->IsInputOn());
    EXPECT_FALSE(pointer->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(game->GetParts().belvyMessageSpeech->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(game->GetParts().belvyMessageTitle->GetGameObject()->ActiveSelf());
    auto* dismiss = game->GetParts().dismissBelvyFullscreenButton;
    ASSERT_TRUE(dismiss->GetGameObject()->ActiveSelf()) << "the dismiss button follows the shown speech";
    Shot("minigame_spot_the_waiter_first_date_retry.png");

    // Dismissing restores input and the pointer, which makes the next pick possible.
    dismiss->Button()->onClick.Invoke();
    EXPECT_TRUE(game->IsInputOn());
    EXPECT_TRUE(pointer->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(dismiss->GetGameObject()->ActiveSelf());
    // A second mistake gets the same treatment, so the retry is not limited to one.
    Click(WrongPlace());
    dismiss->Button()->onClick.Invoke();
    Click(game->CorrectPlace());
    RunSeconds(SpotTheWaiterMiniGame::EndDelay + 0.1);
    // One entry in spite of two wrong picks: the right one alone is reported, after EndDelay.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(state->Date->MidDateMinigameSuccess);
    EXPECT_FALSE(game->GetGameObject()->ActiveSelf());
}

TEST_F(SpotTheWaiterMiniGameTest, AfterTheFirstDateAWrongPickEndsTheGameAndShowsTheRealWaiter) {
    Play(false);
    const int wrong = WrongPlace();
    Click(wrong);
    // The game is already decided by the wrong pick, so this click must change neither the marks
    // nor the result.
    Click(game->CorrectPlace());
    EXPECT_TRUE(Place(game->CorrectPlace())->GetParts().resultImage->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Place(game->CorrectPlace())->GetParts().resultImage->sprite->Name(), "IC_Accept");
    EXPECT_EQ(Place(wrong)->GetParts().resultImage->sprite->Name(), "IC_Cancel");
    RunSeconds(0.5);
    Shot("minigame_spot_the_waiter_wrong.png");
    RunSeconds(SpotTheWaiterMiniGame::EndDelay + 0.1);
    EXPECT_EQ(results, std::vector<bool>{false}) << "one answer, reported once";
    EXPECT_FALSE(state->Date->MidDateMinigameSuccess);
}

TEST_F(SpotTheWaiterMiniGameTest, HintsHideOnlyMadeUpWaitersAndPassTheFocusOn) {
    // -1 lifts the limit on hints, so four can be taken although there are just two waiters to
    // hide.
    game->SetTimesCanCheat(-1);
    Play(false);
    for (int hint = 0; hint < 4; ++hint) {
        game->OnCheat();
        EXPECT_TRUE(Place(game->CorrectPlace())->GetGameObject()->ActiveSelf());
    }
    int shown = 0, marked = 0;
    for (int i = 0; i < 3; ++i) {
        shown += Place(i)->GetGameObject()->ActiveSelf();
        // Counts a marker only on a visible place, since one left on a hidden place could not take
        // the focus.
        marked += Place(i)->GetGameObject()->ActiveSelf() && Place(i)->GetComponent<QOVA::UISelectableCandidate>();
    }
    EXPECT_EQ(shown, 1) << "four hints hid both made-up waiters, some twice";
    EXPECT_EQ(marked, 1) << "the focus marker stays on a shown place";
    // Each of the four hints costs 20 coins, even one that hides nobody new: 100 - 80 leaves 20.
    EXPECT_EQ(Player().Coins(), 100 - 4 * 20);
}

} // namespace SpotTheWaiterMiniGameTests
} // namespace MiniGameTest
