/*
 * Walks the creation screens by direct calls on the scene root and on single screens, then
 * compares what was stored with the answers given. The fixture's Open has to succeed first,
 * because it sets the root that the helpers here read. FillUpToSummary answers the pages from the
 * names to the summary, and PickStereotype waits for the reveal and chooses; the tests go on from
 * there into storing, or into edits of a stored avatar. Each step is judged mainly by which screen
 * is current afterwards and by which shared buttons show.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "model/characters/Character.h"
#include "model/progression/Player.h"
#include "player_creation/PlayerCreationScreenBasicInfo.h"
#include "player_creation/PlayerCreationScreenCharacterPersonalize.h"
#include "player_creation/PlayerCreationScreenCharacters.h"
#include "player_creation/PlayerCreationScreenIDCard.h"
#include "player_creation/PlayerCreationScreenInterests.h"
#include "player_creation/PlayerCreationScreenOccupation.h"
#include "player_creation/PlayerCreationScreenPersonalityQuestions.h"
#include "player_creation/PlayerCreationScreenPreferences.h"
#include "player_creation/PlayerCreationScreenStereotype.h"
#include "player_creation/PlayerCreationScreenSummary.h"
#include "player_creation/PlayerCreationScreenWelcome.h"
#include "support/LogCapture.h"
#include "PlayerCreationFixture.h"

using namespace QOVA;

namespace CreationFlowTests {

class CreationFlowTest : public PlayerCreationTest::CreationFixture {
protected:
    // Like the three helpers below, this dereferences root, which is null until Open has found the
    // scene. Tests therefore assert on Open before calling it.
    PlayerCreationScreen* Current() const { return root->CurrentScreen(); }
    const PlayerCreationSceneRoot::Screens& S() const { return root->Parts(); }
    bool ContinueShown() const { return root->SharedContinueButton()->GetGameObject()->ActiveSelf(); }
    bool BackShown() const { return root->SharedBackButton()->GetGameObject()->ActiveSelf(); }

    // A first creation from the names to the summary, with the answers the test then checks.
    void FillUpToSummary() {
        // Must be called while the names page is current. A failed ASSERT returns from this helper
        // alone, so the calling test still runs its next line.
        S().basicInfo->OnFirstNameInputFieldEnd("Ada");
        S().basicInfo->OnLastNameInputFieldEnd("Quill");
        S().basicInfo->SetMonth(7);
        S().basicInfo->SetDay(14);
        S().basicInfo->SetGender(Model::Gender::Female);
        root->NextScreen();
        ASSERT_EQ(Current(), S().preferences);
        S().preferences->SetAttractedTo(Model::AttractedTo::MenWomen);
        S().preferences->SetEyeColorIndex(2);
        S().preferences->SetHairColorIndex(3);
        S().preferences->SetVegetarian(true);
        S().preferences->SetBelievesInHoroscopes(true);
        root->NextScreen();
        ASSERT_EQ(Current(), S().characters);
        // Candidates count from zero, so this is the second look; the stored avatar is later
        // compared with Candidate(1).
        S().characters->OnButtonSelected(1);
        root->NextScreen();
        ASSERT_EQ(Current(), S().personalityQuestionsInfo);
        root->NextScreen();
        // The fifteen questions share one screen: Current stays the same while QuestionIndex runs
        // from 0 to 14, and the fifteenth NextScreen moves on to the interests.
        for (int i = 0; i < 15; ++i) {
            ASSERT_EQ(Current(), S().personalityQuestions);
            EXPECT_EQ(S().personalityQuestions->QuestionIndex(), i);
            // Questions 0 to 2 get option 1, which sets a trait, and 3 to 14 get option 2, which
            // leaves it unset. The trait checks and the showcase test's answer loop both depend on
            // this split.
            S().personalityQuestions->OnButtonClick(i < 3 ? 1 : 2);
            root->NextScreen();
        }
        ASSERT_EQ(Current(), S().interests);
        for (int slot = 1; slot <= 3; ++slot) S().interests->RandomizeInterest(slot);
        root->NextScreen();
        ASSERT_EQ(Current(), S().occupation);
        S().occupation->RandomizeOccupation();
        root->NextScreen();
        ASSERT_EQ(Current(), S().summary);
    }
    void PickStereotype(int index) {
        ASSERT_EQ(Current(), S().stereotype);
        // A type can be picked once the reveal is over, so the app is stepped until then; running
        // out of the limit of 600 fails the assertion.
        ASSERT_TRUE(app.RunUntil([&] { return S().stereotype->IsRevealed(); }, 600));
        S().stereotype->SelectStereotype(index);
    }
};

TEST_F(CreationFlowTest, AFirstCreationStepsThroughEveryScreenAndStoresTheAvatar) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Current(), S().basicInfo);
    EXPECT_TRUE(ContinueShown());
    EXPECT_FALSE(BackShown());
    // Created before the refused step so that its message is captured, and kept alive because the
    // save's message is looked up in the same log much later.
    QOVATest::LogCapture log;
    root->PreviousScreen(); // refused
    EXPECT_EQ(Current(), S().basicInfo);
    EXPECT_TRUE(log.Contains("BasicInfo Screen should not have a back button unless it's edited"));

    FillUpToSummary();
    EXPECT_TRUE(ContinueShown());
    // "Happy with it?": Back goes to the page before, and Continue comes back to the summary.
    EXPECT_TRUE(BackShown());
    root->PreviousScreen();
    EXPECT_EQ(Current(), S().occupation);
    root->NextScreen();
    EXPECT_EQ(Current(), S().summary);
    root->NextScreen();
    EXPECT_FALSE(BackShown()) << "the type is chosen going on";
    PickStereotype(0);
    // Read from the screen instead of written as a constant, so the avatar check holds whichever
    // type stands at index 0.
    Model::Stereotype picked = S().stereotype->Stereotype();
    root->NextScreen();
    EXPECT_EQ(Current(), S().idCard);
    // No root object here, so the avatar is stored but not written.
    EXPECT_TRUE(log.Contains("[SaveData] Top instance is null"));

    const auto& player = state->Player;
    ASSERT_TRUE(player.HasCreatedCharacter);
    ASSERT_NE(player.Avatar, nullptr);
    // Compares the pointers: after a first creation the player holds the edited character itself,
    // whereas showcase mode edits a separate copy.
    EXPECT_EQ(player.Avatar, root->EditedCharacter());
    const Model::Character& avatar = *player.Avatar;
    EXPECT_EQ(avatar.DisplayName(), "Ada Quill");
    EXPECT_EQ(player.FirstName, "Ada");
    EXPECT_EQ(player.LastName, "Quill");
    EXPECT_EQ(avatar.BirthdayMonth, 7);
    EXPECT_EQ(avatar.BirthdayDay, 14);
    EXPECT_EQ(avatar.Gender, Model::Gender::Female);
    EXPECT_EQ(avatar.AttractedTo, Model::AttractedTo::MenWomen);
    EXPECT_EQ(avatar.Stereotype, picked);
    const auto& p = *avatar.Personality;
    // The index becomes a three-digit key: SetEyeColorIndex(2) gives "eyeColor002" and
    // SetHairColorIndex(3) gives "hairColor003".
    EXPECT_EQ(p.EyeColourPreference, "eyeColor002");
    EXPECT_EQ(p.HairColourPreference, "hairColor003");
    EXPECT_TRUE(p.IsVegetarian);
    EXPECT_TRUE(p.HoroscopeBelief);
    EXPECT_TRUE(p.ActiveTrait());
    EXPECT_FALSE(p.RomanticTrait());
    // Slots count from 1 and Hobbies from 0, so slot 3 is compared with Hobbies[2]. The interests
    // were drawn at random, hence the comparison with the screen's own key.
    for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(p.Hobbies[static_cast<std::size_t>(slot - 1)], S().interests->InterestKey(slot));
    EXPECT_EQ(p.Occupation(), S().occupation->OccupationKey());
    // The chosen look, not the candidate's name.
    EXPECT_EQ(avatar.Appearance.Features, S().characters->Candidate(1)->Appearance.Features);

    root->NextScreen();
    EXPECT_EQ(Current(), S().welcome);
    // Both start at the opposite of what is expected, so the checks pass only if the callback
    // really ran and delivered false.
    bool closed = false, showcase = true;
    auto subscription = root->OnClosed.Subscribe([&](bool flag) {
        closed = true;
        showcase = flag;
    });
    // The welcome page takes two continues: the first keeps the flow open, the second closes it.
    root->NextScreen();
    EXPECT_FALSE(closed);
    root->NextScreen();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(showcase);
    EXPECT_FALSE(root->GetGameObject()->ActiveSelf());
}

TEST_F(CreationFlowTest, TheLooksContinueSkipsTheEditorWhichOpensOnlyOnPersonalise) {
    ASSERT_NE(Open(), nullptr);
    S().basicInfo->OnFirstNameInputFieldEnd("Ada");
    S().basicInfo->OnLastNameInputFieldEnd("Quill");
    // Names alone are enough to leave the first page, and the preferences are passed without an
    // answer.
    root->NextScreen();
    root->NextScreen();
    ASSERT_EQ(Current(), S().characters);
    EXPECT_FALSE(root->SharedContinueButton()->Button()->IsInteractable());
    S().characters->OnButtonSelected(2);
    S().characters->Personalize();
    ASSERT_EQ(Current(), S().characterPersonalize);
    EXPECT_EQ(S().characterPersonalize->EditedCharacter(), S().characters->Candidate(2));
    // Taken before confirming, since the edited look then moves from position 2 to position 0.
    auto editedFeatures = S().characters->Candidate(2)->Appearance.Features;
    root->ConfirmCharacterPersonalization(false); // the editor's back
    ASSERT_EQ(Current(), S().characters);
    // The edited look now stands on the left, chosen.
    EXPECT_EQ(S().characters->SelectedCharacter(), S().characters->Candidate(0));
    EXPECT_EQ(S().characters->Candidate(0)->Appearance.Features, editedFeatures);
    root->NextScreen();
    EXPECT_EQ(Current(), S().personalityQuestionsInfo);
    // Back skips the editor as well, landing on the looks and not on the personalise screen.
    root->PreviousScreen();
    EXPECT_EQ(Current(), S().characters);
    root->NextScreen();
    root->NextScreen();
    ASSERT_EQ(Current(), S().personalityQuestions);
    S().personalityQuestions->OnButtonClick(1);
    root->NextScreen();
    EXPECT_EQ(S().personalityQuestions->QuestionIndex(), 1);
    // Back steps through the questions before it leaves their screen: from index 1 to 0, and only
    // then to the info page.
    root->PreviousScreen();
    EXPECT_EQ(S().personalityQuestions->QuestionIndex(), 0);
    root->PreviousScreen();
    EXPECT_EQ(Current(), S().personalityQuestionsInfo);
}

TEST_F(CreationFlowTest, ShowcaseEditsNeedAcceptingAndCancelRestoresTheSavedAvatar) {
    ASSERT_NE(Open(), nullptr);
    FillUpToSummary();
    root->NextScreen();
    PickStereotype(0);
    root->NextScreen(); // saved
    ASSERT_TRUE(state->Player.HasCreatedCharacter);

    // The card opens again, in showcase mode.
    root->SceneBegin();
    // Beginning the scene again after the save opens it at the summary instead of the names page.
    ASSERT_TRUE(root->IsShowcaseMode());
    ASSERT_EQ(Current(), S().summary);
    EXPECT_FALSE(ContinueShown());
    EXPECT_TRUE(BackShown());
    EXPECT_NE(root->EditedCharacter(), state->Player.Avatar); // a working copy
    // The questions show the saved traits: option 1 for a trait that is set, option 2 otherwise.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(S().personalityQuestions->Answer(i), i < 3 ? 1 : 2) << i;

    // Backing out of an edit leaves nothing to confirm.
    root->EditPreferences();
    ASSERT_EQ(Current(), S().preferences);
    // In an edit, Back returns to the summary, not to the page that precedes this one in a first
    // creation.
    root->PreviousScreen();
    ASSERT_EQ(Current(), S().summary);
    EXPECT_FALSE(S().summary->HasChangesToConfirm());

    root->EditBasicInfo();
    ASSERT_EQ(Current(), S().basicInfo);
    EXPECT_TRUE(BackShown());
    S().basicInfo->OnFirstNameInputFieldEnd("Bea");
    root->NextScreen();
    ASSERT_EQ(Current(), S().summary);
    // While a change is pending both shared buttons are hidden; the test leaves this state through
    // CancelAllEditChanges or AcceptAllEditChanges.
    EXPECT_TRUE(S().summary->HasChangesToConfirm());
    EXPECT_FALSE(ContinueShown());
    EXPECT_FALSE(BackShown());
    EXPECT_EQ(root->EditedCharacter()->FirstName(), "Bea");

    root->CancelAllEditChanges();
    EXPECT_FALSE(S().summary->HasChangesToConfirm());
    // Cancelling resets the working copy; the saved avatar is read too, to show that the edit
    // never reached it.
    EXPECT_EQ(root->EditedCharacter()->FirstName(), "Ada");
    EXPECT_EQ(state->Player.Avatar->FirstName(), "Ada");

    root->EditBasicInfo();
    S().basicInfo->OnFirstNameInputFieldEnd("Bea");
    root->NextScreen();
    root->AcceptAllEditChanges();
    // Accepting leads to the stereotype page again, and the saved avatar is checked only after
    // that page is left.
    PickStereotype(1);
    root->NextScreen(); // saves and starts again at the summary
    EXPECT_EQ(Current(), S().summary);
    EXPECT_EQ(state->Player.Avatar->FirstName(), "Bea");
    // The player keeps the first name apart from the avatar, so both have to follow the edit.
    EXPECT_EQ(state->Player.FirstName, "Bea");

    // The ID card belongs to a first creation only; continuing an edit of it is refused.
    QOVATest::LogCapture log;
    root->EditScreen(S().idCard);
    root->NextScreen();
    EXPECT_TRUE(log.Contains("Was editing a screen that shouldn't be editable, this should never happen."));
    EXPECT_EQ(Current(), S().idCard);

    // Starts false because closing from showcase mode delivers true, the reverse of a first
    // creation.
    bool closedWith = false;
    auto subscription = root->OnClosed.Subscribe([&](bool flag) { closedWith = flag; });
    root->PreviousScreen(); // leaves the edit, back at the card
    ASSERT_EQ(Current(), S().summary);
    root->PreviousScreen();
    EXPECT_TRUE(closedWith);
    EXPECT_FALSE(root->GetGameObject()->ActiveSelf());
}

} // namespace CreationFlowTests
