/*
 * Drives the avatar editor through the real creation flow, partly with key presses sent to the
 * event system and partly by calling its methods. An edit passes through stages: a click on an
 * option changes the editor's working copies, continue carries the choice onward or commits it to
 * the character, and back drops it. The tests compare these stages with one another, and also
 * check tabs, paging, focus movement, hidden options and body scales. OpenEditor must succeed
 * first, because the other helpers read the editor pointer it sets.
 */
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/EventSystem.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/progression/Player.h"
#include "player_creation/PlayerCreationFixture.h"
#include "player_creation/PlayerCreationScreenBasicInfo.h"
#include "player_creation/PlayerCreationScreenCharacters.h"
#include "player_creation/PlayerCreationScreenSummary.h"
#include "player_creation/avatar_editor/PlayerCreationScreenCharacterPersonalize.h"

namespace AvatarEditorScreenTests {

using QOVA::PlayerCreationScreenCharacterPersonalize;
using QOVA::Model::CharacterAppearance;
using C = QOVA::Model::CharacterClothingStrings;
using F = QOVA::Model::CharacterFeatureStrings;

// Every screenshot of the editor's tests goes through here.
void EditorShot(const std::string& name) { PlayerCreationTest::SaveScreenshot("avatar_editor_" + name + ".png"); }

class AvatarEditorScreenTest : public PlayerCreationTest::CreationFixture {
protected:
    // Walks the flow to the editor: fills in both names, moves on two screens, selects candidate 1
    // and asks to personalize it. It gives null if the flow didn't open or the editor isn't the
    // current screen, so a test can stop at its first assertion.
    PlayerCreationScreenCharacterPersonalize* OpenEditor() {
        if (!Open()) return nullptr;
        S().basicInfo->OnFirstNameInputFieldEnd("Ada");
        S().basicInfo->OnLastNameInputFieldEnd("Quill");
        root->NextScreen();
        root->NextScreen();
        S().characters->OnButtonSelected(1);
        S().characters->Personalize();
        app.RunFrame();
        editor = S().characterPersonalize;
        return root->CurrentScreen() == editor ? editor : nullptr;
    }
    const QOVA::PlayerCreationSceneRoot::Screens& S() const { return root->Parts(); }
    // The candidate looks are drawn at random; without headwear or body accessories no option of
    // the tests' lists is hidden, so the pages are known.
    void PlainLook() {
        CharacterAppearance& look = editor->Character()->Appearance;
        look.ClearHeadwear();
        look.ClearBodyAccessories();
        // The editor works on copies of the appearance, so a change made directly to the character
        // reaches them only through a new Setup.
        editor->Setup(editor->Character());
    }
    const PlayerCreationScreenCharacterPersonalize::Parts& P() const { return editor->ScreenParts(); }
    // Asks for the whole hierarchy, so a part under a hidden container counts as off even if it is
    // active itself. Null counts as off too.
    static bool On(Engine::GameObject* o) { return o && o->ActiveInHierarchy(); }
    static bool On(QOVA::UIButton* b) { return b && b->GetGameObject()->ActiveInHierarchy(); }
    // The buttons are slots that each group fills anew, so the index is a position in the group
    // shown now. Slot 0 is the skin tone under features but the hairstyle under hair.
    QOVA::UIButton* CategoryButton(int i) const {
        return P().categoryButtons[static_cast<std::size_t>(i)].Category.Get();
    }
    QOVA::UIButton* RemoveButton(int i) const {
        return P().categoryButtons[static_cast<std::size_t>(i)].RemoveButton.Get();
    }
    // The index is the position in the groups list, not in the row of tabs. Proportions has a tab
    // but no group, and its tab comes between groups 2 and 3.
    const QOVA::AvatarCategoryGroup* Group(int tab) const { return P().groups[static_cast<std::size_t>(tab)]; }
    // Sends a key-down without a matching key-up, then runs one frame so that the effect can be
    // read right after the call.
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        Engine::UI::EventSystem::Current()->HandleSdlEvent(e);
        app.RunFrame();
    }
    Engine::GameObject* Focus() const { return Engine::UI::EventSystem::Current()->CurrentSelectedGameObject(); }
    void Focus(QOVA::UIButton* button) { events->SetSelectedGameObject(button->GetGameObject()); }
    // Opens a category of the shown group as a player does: focus on its button, then Enter.
    void OpenCategory(int index) {
        Focus(CategoryButton(index));
        Key(SDLK_RETURN);
        app.RunFrames(30); // the page has grown in
    }
    // The index is a place on the page shown, 0 to 5, and not a position in the whole list of
    // options.
    void ClickOption(int i) {
        Focus(P().optionsButtons[static_cast<std::size_t>(i)]->Button());
        Key(SDLK_RETURN);
    }
    // Photographs are taken at a readable size; the other frames stay small.
    void Shot(const std::string& name) {
        Engine::Screen::SetResolution(960, 540, false);
        app.RunFrames(30);
        EditorShot(name);
    }

    PlayerCreationScreenCharacterPersonalize* editor = nullptr;
};

TEST_F(AvatarEditorScreenTest, OpensOnTheFeaturesTabAndTheCategoryActionsWalkTheTabsInACircle) {
    ASSERT_NE(OpenEditor(), nullptr);
    EXPECT_EQ(editor->CurrentGroup(), Group(0));
    EXPECT_TRUE(On(P().innerFinishButton));
    EXPECT_FALSE(On(P().innerContinueButton));
    EXPECT_FALSE(root->SharedContinueButton()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(CategoryButton(0)->Label()->Text(), "Skin tone");
    // Eyes with eye colour and nose with mouth share rows.
    EXPECT_EQ(editor->PairedRows().size(), 2u);
    Shot("features");

    // Going back from the first tab wraps to the last, group 4, and the next step forward wraps to
    // group 0 again. The walk then goes 1, 2, proportions and 3, with a null current group while
    // proportions is shown.
    editor->PreviousCategory();
    EXPECT_EQ(editor->CurrentGroup(), Group(4));
    Shot("head");
    editor->NextCategory();
    EXPECT_EQ(editor->CurrentGroup(), Group(0));
    editor->NextCategory();
    EXPECT_EQ(editor->CurrentGroup(), Group(1));
    Shot("hair");
    editor->NextCategory();
    EXPECT_EQ(editor->CurrentGroup(), Group(2));
    Shot("makeup");
    editor->NextCategory();
    EXPECT_EQ(editor->CurrentGroup(), nullptr);
    EXPECT_TRUE(On(P().proportionsScreen));
    EXPECT_FALSE(On(P().categoryButtonsContainer));
    Shot("proportions");
    editor->NextCategory();
    EXPECT_EQ(editor->CurrentGroup(), Group(3));
    Shot("body");
    // A group shown again undoes and rebuilds its rows rather than stacking them.
    editor->ShowCategoryGroup(Group(0));
    editor->ShowCategoryGroup(Group(0));
    // Rows piled up by the repeated calls would make this count larger than the two pairs the
    // group has.
    EXPECT_EQ(editor->PairedRows().size(), 2u);
}

TEST_F(AvatarEditorScreenTest, AChoiceIsPreviewedDroppedByBackAndKeptByContinue) {
    ASSERT_NE(OpenEditor(), nullptr);
    PlainLook();
    editor->ShowCategoryGroup(Group(1));
    // This has to be a copy. A reference would follow the character and the comparisons after
    // going back would prove nothing.
    const CharacterAppearance before = editor->Character()->Appearance;
    OpenCategory(0); // hairstyle
    ASSERT_EQ(editor->CurrentCategory(), Group(1)->SubCategories[0]);
    EXPECT_FALSE(On(P().tabsContainer));
    EXPECT_FALSE(On(P().innerFinishButton));
    EXPECT_TRUE(On(P().innerContinueButton)); // the current hairstyle is the choice
    // The page shown holds the current hairstyle, highlighted.
    ASSERT_NE(editor->SelectedOptionButton(), nullptr);
    int hair = before.Features.at(F::hairstyle);
    // Hairstyles count from 1 and pages from 0, with six options to a page: hairstyle 6 is on page
    // 0 and hairstyle 7 on page 1. The formula holds only while no option is hidden, which
    // PlainLook sees to.
    EXPECT_EQ(editor->PageNumber(), (hair - 1) / 6);
    Shot("hairstyle_options");

    // Picks a slot that isn't the current hairstyle, since clicking the current one would change
    // nothing. The same slot can be used after reopening, because back restored the hairstyle and
    // with it the page.
    int other = editor->SelectedOptionButton() == P().optionsButtons[0] ? 1 : 0;
    ClickOption(other);
    EXPECT_EQ(editor->SelectedOptionButton(), P().optionsButtons[static_cast<std::size_t>(other)]);
    EXPECT_NE(editor->TemporaryAppearance().Features.at(F::hairstyle), hair);
    EXPECT_EQ(editor->Character()->Appearance.Features.at(F::hairstyle), hair); // not yet committed
    editor->OnBackClicked();
    EXPECT_EQ(editor->CurrentCategory(), nullptr);
    EXPECT_EQ(editor->TemporaryAppearance().Features, before.Features);
    EXPECT_EQ(editor->Character()->Appearance.Features, before.Features);

    OpenCategory(0);
    ClickOption(other);
    int chosen = editor->TemporaryAppearance().Features.at(F::hairstyle);
    // Hairstyle has no further list to lead into here, so continue commits the choice to the
    // character and returns to the category buttons.
    Focus(P().innerContinueButton);
    Key(SDLK_RETURN);
    EXPECT_EQ(editor->Character()->Appearance.Features.at(F::hairstyle), chosen);
    EXPECT_EQ(editor->CurrentCategory(), nullptr);
    EXPECT_TRUE(On(P().categoryButtonsContainer));
}

TEST_F(AvatarEditorScreenTest, CategoryActionsTurnPagesWhileAListIsOpen) {
    ASSERT_NE(OpenEditor(), nullptr);
    PlainLook();
    editor->ShowCategoryGroup(Group(1));
    OpenCategory(0);
    // With a single page the wrapped number would equal the old one and the checks below would
    // pass without any paging.
    ASSERT_GT(editor->TotalPages(), 1);
    int page = editor->PageNumber();
    editor->NextCategory();
    EXPECT_EQ(editor->PageNumber(), (page + 1) % editor->TotalPages());
    editor->PreviousCategory();
    editor->PreviousCategory();
    // The first step back undoes the step forward and the second goes one page before the start.
    // Adding the total keeps the remainder from going negative: from page 0 of 3 the result is (0
    // - 1 + 3) % 3 = 2, the last page.
    EXPECT_EQ(editor->PageNumber(), (page - 1 + editor->TotalPages()) % editor->TotalPages());
    EXPECT_EQ(editor->CurrentGroup(), Group(1));
}

TEST_F(AvatarEditorScreenTest, ContinueLeadsIntoTheColourSetsAndBackReturnsToTheItemStillPending) {
    ASSERT_NE(OpenEditor(), nullptr);
    PlainLook();
    editor->ShowCategoryGroup(Group(3));
    const int committedTop = editor->Character()->Appearance.Clothing.at(C::innerClothes[0]);
    OpenCategory(1); // tops
    const auto* tops = Group(3)->SubCategories[1];
    ASSERT_EQ(editor->CurrentCategory(), tops);
    Shot("tops");
    int other = editor->SelectedOptionButton() == P().optionsButtons[2] ? 3 : 2;
    ClickOption(other);
    // The pending top is read from the in-between appearance, which carries it from the list of
    // tops to the list of colours. The character keeps the committed top until the whole sequence
    // is done.
    int chosen = editor->InbetweenAppearance().Clothing.at(C::innerClothes[0]);
    ASSERT_NE(chosen, committedTop);
    editor->OnContinueClicked();
    app.RunFrames(40); // the page shrinks, the colours open at its midpoint
    ASSERT_EQ(editor->CurrentCategory(), tops->FollowUpCategory);
    EXPECT_FALSE(editor->Options().empty());
    // Each colour option has its own preview character, which must already wear the pending top
    // instead of the committed one.
    for (auto& option : editor->Options())
        EXPECT_EQ(option.DataCharacter->Appearance.Clothing.at(C::innerClothes[0]), chosen);
    Shot("top_colours");

    // Back goes up one level only, from the colours to the tops. The pending top survives that
    // step, and the character is still unchanged.
    editor->OnBackClicked();
    app.RunFrames(40);
    ASSERT_EQ(editor->CurrentCategory(), tops);
    EXPECT_EQ(editor->InbetweenAppearance().Clothing.at(C::innerClothes[0]), chosen);
    EXPECT_EQ(editor->Character()->Appearance.Clothing.at(C::innerClothes[0]), committedTop);
}

TEST_F(AvatarEditorScreenTest, HatsShowTheirIncompatibleOptionsAndOtherListsHideThem) {
    ASSERT_NE(OpenEditor(), nullptr);
    PlainLook();
    CharacterAppearance& look = editor->Character()->Appearance;
    // The accessory goes on after PlainLook and before another Setup, so it is the known reason
    // for the hats being incompatible.
    look.Clothing[C::hairAccessory[0]] = 2;
    editor->Setup(editor->Character());
    editor->ShowCategoryGroup(Group(4));
    OpenCategory(0); // hats
    ASSERT_NE(P().showIncompatibleToggle, nullptr);
    EXPECT_TRUE(P().showIncompatibleToggle->IsOn());
    EXPECT_EQ(P().categoryTitle->Text(), "Hat");
    EXPECT_TRUE(On(P().showIncompatibleToggle->GetGameObject()));
    auto shown = editor->FilteredOptions();
    ASSERT_FALSE(shown.empty());
    // An incompatible option stays in the filtered list while the toggle is on. It is marked by
    // its Valid flag and by the warning on its button.
    EXPECT_FALSE(shown[0]->Valid); // each hat takes the hair accessory off
    EXPECT_TRUE(P().optionsButtons[0]->_warning->ActiveSelf());
    // Numbers are positions in the whole list.
    EXPECT_EQ(P().optionsButtons[1]->_counterText->Text(), "2");
    ClickOption(0);
    EXPECT_TRUE(On(P().incompatiblePopup));
    EXPECT_EQ(P().incompatibleText->Text(), "This changes another part of your look");
    Shot("hats_incompatible");

    // Switching the toggle off hides them all and returns to page 0.
    editor->ToggleIncompatible();
    EXPECT_FALSE(P().showIncompatibleToggle->IsOn());
    EXPECT_EQ(editor->PageNumber(), 0);
    // Every hat conflicts with the accessory, so hiding the incompatible ones leaves an empty
    // list, and the message takes the place of the options.
    EXPECT_TRUE(editor->FilteredOptions().empty());
    EXPECT_TRUE(On(P().noOptionsMessage));
    Shot("hats_none_shown");
}

TEST_F(AvatarEditorScreenTest, MakeupRowsNavigateDownToFinishAndStrengthShowsOnlyWithMakeup) {
    ASSERT_NE(OpenEditor(), nullptr);
    CharacterAppearance& look = editor->Character()->Appearance;
    look.Features.erase(F::blush);
    look.Features.erase(F::eyeshadow);
    // The group reads the character's own appearance when it is shown, so edits made through the
    // reference need a new call here but no Setup. The strength button depends on this too: it
    // appears only after the group is shown again with blush on.
    editor->ShowCategoryGroup(Group(2));
    const int strength = 6;
    EXPECT_FALSE(On(CategoryButton(strength)));
    look.Features[F::blush] = 3;
    look.Features[F::blushColor] = 1;
    editor->ShowCategoryGroup(Group(2));
    ASSERT_TRUE(On(CategoryButton(strength)));
    EXPECT_EQ(editor->PairedRows().size(), 3u);
    EXPECT_TRUE(On(RemoveButton(0)));  // blush is worn
    EXPECT_FALSE(On(RemoveButton(2))); // no eyeshadow to take off
    Shot("makeup_with_strength");

    // Rows: blush | colour, eyeshadow | colour, lipstick | gloss, strength; then finish.
    Focus(CategoryButton(1));
    Key(SDLK_DOWN);
    EXPECT_EQ(Focus(), CategoryButton(3)->GetGameObject());
    Key(SDLK_DOWN);
    EXPECT_EQ(Focus(), CategoryButton(5)->GetGameObject());
    Key(SDLK_DOWN);
    EXPECT_EQ(Focus(), CategoryButton(strength)->GetGameObject());
    Key(SDLK_DOWN);
    EXPECT_EQ(Focus(), P().innerFinishButton->GetGameObject());
    Key(SDLK_UP);
    EXPECT_EQ(Focus(), CategoryButton(strength)->GetGameObject());
    // Strength has no partner beside it, so the way back up re-enters the lipstick row, and left
    // must end on that row's left button, slot 4.
    Key(SDLK_UP);
    Key(SDLK_LEFT);
    EXPECT_EQ(Focus(), CategoryButton(4)->GetGameObject());

    // Taking the blush off, the last make-up, hides the strength again.
    Focus(CategoryButton(0));
    // RemoveCategory takes no argument and acts on the focused category, so the focus has to be
    // set first. It erases the entry from the map instead of storing a zero, which is why the
    // check uses count.
    editor->RemoveCategory();
    EXPECT_EQ(look.Features.count(F::blush), 0u);
    EXPECT_FALSE(On(RemoveButton(0)));
    EXPECT_FALSE(On(CategoryButton(strength)));
}

TEST_F(AvatarEditorScreenTest, TakingTheJacketOffTakesTheAccessoriesThatNeedItToo) {
    ASSERT_NE(OpenEditor(), nullptr);
    CharacterAppearance& look = editor->Character()->Appearance;
    // The outfit has a jacket, an accessory with its second value, and a skin accessory that
    // doesn't depend on the jacket. Removing the jacket must erase both entries of the dependent
    // accessory and leave the skin accessory at 1.
    look.Clothing[C::outerClothes[0]] = 3;
    look.Clothing[C::innerBodyAccessory[0]] = 10; // tagged "crew"
    look.Clothing[C::innerBodyAccessory[1]] = 2;
    look.Clothing[C::skinBodyAccessory[0]] = 1; // untagged
    editor->ShowCategoryGroup(Group(3));
    ASSERT_TRUE(On(RemoveButton(2)));
    ASSERT_TRUE(On(RemoveButton(3)));
    EXPECT_FALSE(On(RemoveButton(1))); // tops can't be taken off
    // Compares two truth values: the remove button shows exactly when the category is nullable.
    EXPECT_TRUE(On(RemoveButton(0)) == Group(3)->SubCategories[0]->Nullable);
    Focus(CategoryButton(2));
    editor->RemoveCategory();
    EXPECT_EQ(look.Clothing.count(C::outerClothes[0]), 0u);
    EXPECT_EQ(look.Clothing.count(C::innerBodyAccessory[0]), 0u);
    EXPECT_EQ(look.Clothing.count(C::innerBodyAccessory[1]), 0u);
    EXPECT_EQ(look.Clothing.at(C::skinBodyAccessory[0]), 1);
    EXPECT_FALSE(On(RemoveButton(2)));
    EXPECT_FALSE(On(RemoveButton(3)));
    // The removal reaches the working copy as well. If the two differed, a later choice built on
    // that copy could bring the removed clothes back.
    EXPECT_EQ(editor->TemporaryAppearance().Clothing, look.Clothing);
}

TEST_F(AvatarEditorScreenTest, BackFromTheButtonsKeepsEditsInAFirstCreationAndRestoresThemWhenEditing) {
    ASSERT_NE(OpenEditor(), nullptr);
    editor->Character()->Appearance.Features[F::hairstyle] = 5;
    editor->OnBackClicked();
    ASSERT_EQ(root->CurrentScreen(), S().characters);
    EXPECT_EQ(S().characters->SelectedCharacter()->Appearance.Features.at(F::hairstyle), 5);

    // Editing a created player's look: back restores what it was.
    state->Player.HasCreatedCharacter = true;
    S().characters->Personalize();
    ASSERT_EQ(root->CurrentScreen(), editor);
    auto edited = editor->Character();
    int hair = edited->Appearance.Features.at(F::hairstyle);
    // The new value has to differ from the old one, whatever was there: 7 normally, or 8 if it was
    // 7 already. Otherwise a restore couldn't be told from no restore.
    edited->Appearance.Features[F::hairstyle] = hair == 7 ? 8 : 7;
    editor->OnBackClicked();
    EXPECT_EQ(edited->Appearance.Features.at(F::hairstyle), hair);
}

TEST_F(AvatarEditorScreenTest, ProportionsStepInFifthsWithinOneToFive) {
    ASSERT_NE(OpenEditor(), nullptr);
    CharacterAppearance& look = editor->Character()->Appearance;
    look.BodyScale = 0.5f;
    look.NoseScale = 0.7f;
    look.EyesScale = 0.9f;
    look.EarsScale = 1.0f;
    editor->Setup(editor->Character());
    editor->ShowProportionsScreen();
    auto* p = P().proportionEditor;
    // A step is the scale times five, rounded, with a half going to the even number: 0.5 gives 2.5
    // and step 2, 0.7 gives 3.5 and step 4, 0.9 gives 4.5 and step 4, and 1.0 gives 5.
    EXPECT_EQ(p->BodyStep(), 2);
    EXPECT_EQ(p->NoseStep(), 4);
    EXPECT_EQ(p->EyesStep(), 4);
    EXPECT_EQ(p->EarsStep(), 5);
    EXPECT_EQ(p->_bodyScaleLabel->Text(), "Body 2");
    // The change starts from the rounded step, not from the raw scale: 0.5 is step 2, so one up is
    // step 3 and a scale of 0.6.
    editor->ChangeBodyScale(1);
    EXPECT_FLOAT_EQ(look.BodyScale, 0.6f);
    editor->ChangeBodyScale(-1);
    editor->ChangeBodyScale(-1);
    // The three steps down go 3, 2, 1 and then stay at 1, which leaves the scale at 0.2. The ears
    // below show the same limit at the top, where step 5 stays 5.
    editor->ChangeBodyScale(-1);
    EXPECT_FLOAT_EQ(look.BodyScale, 0.2f);
    EXPECT_EQ(p->BodyStep(), 1);
    editor->ChangeEarsScale(1);
    EXPECT_FLOAT_EQ(look.EarsScale, 1.0f);
    EXPECT_EQ(p->_earsScaleLabel->Text(), "Ears 5");
    // The choice in progress keeps the scales of its last copy.
    EXPECT_FLOAT_EQ(editor->TemporaryAppearance().BodyScale, 0.5f);
}

TEST_F(AvatarEditorScreenTest, FinishHandsTheLookToTheFlow) {
    ASSERT_NE(OpenEditor(), nullptr);
    editor->Character()->Appearance.Features[F::hairstyle] = 6;
    Focus(P().innerFinishButton);
    Key(SDLK_RETURN);
    EXPECT_NE(root->CurrentScreen(), editor);
    // The look is read from root and not from the editor, which shows that finishing passed it on
    // to the flow before the screen changed.
    EXPECT_EQ(root->EditedCharacter()->Appearance.Features.at(F::hairstyle), 6);
}

TEST_F(AvatarEditorScreenTest, HiddenHairstylesLeaveGapsInTheNumbering) {
    ASSERT_NE(OpenEditor(), nullptr);
    CharacterAppearance& look = editor->Character()->Appearance;
    look.Clothing[C::hairAccessory[0]] = 2;
    editor->Setup(editor->Character());
    editor->ShowCategoryGroup(Group(1));
    OpenCategory(0);
    // Hairstyles that would take the accessory off are hidden until the toggle is switched on.
    EXPECT_FALSE(P().showIncompatibleToggle->IsOn());
    EXPECT_TRUE(On(P().showIncompatibleToggle->GetGameObject()));
    auto shown = editor->FilteredOptions();
    ASSERT_FALSE(shown.empty());
    // Some hairstyles must be hidden but not all of them; otherwise there would be no numbers to
    // read or no gap to find.
    ASSERT_LT(shown.size(), editor->Options().size());
    std::vector<int> numbers;
    for (auto* button : P().optionsButtons)
        if (button->GetGameObject()->ActiveSelf()) numbers.push_back(std::stoi(button->_counterText->Text()));
    bool gap = false;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto* option = shown[static_cast<std::size_t>(editor->PageNumber() * 6) + i];
        // The filtered list holds pointers into Options(), so subtracting the start of that
        // storage gives the position in the full list. An option at position 7 must show 8,
        // however many before it are hidden. The pointers hold only while that storage isn't
        // rebuilt.
        EXPECT_EQ(numbers[i], static_cast<int>(option - editor->Options().data()) + 1);
        if (i > 0 && numbers[i] > numbers[i - 1] + 1) gap = true;
    }
    // The gap may lie outside the page on show, so the whole filtered list is searched too.
    // Neighbours more than one apart have a hidden option between them.
    for (std::size_t i = 1; i < shown.size(); ++i) gap = gap || shown[i] - shown[i - 1] > 1;
    EXPECT_TRUE(gap);
    editor->ToggleIncompatible();
    EXPECT_EQ(editor->FilteredOptions().size(), editor->Options().size());
    EXPECT_EQ(editor->PageNumber(), 0);
}

TEST_F(AvatarEditorScreenTest, LeavingTheGamepadClearsTheCategorySelection) {
    ASSERT_NE(OpenEditor(), nullptr);
    Focus(CategoryButton(0));
    editor->OnInputTypeChanged(QOVA::InputType::Gamepad);
    EXPECT_EQ(Focus(), CategoryButton(0)->GetGameObject());
    // Focus on a category button is kept while the gamepad is in use and cleared on the change to
    // mouse and keyboard. The finish button is focused next to show that a change of input leaves
    // other buttons alone.
    editor->OnInputTypeChanged(QOVA::InputType::MouseKeyboard);
    EXPECT_EQ(Focus(), nullptr);
    Focus(P().innerFinishButton);
    editor->OnInputTypeChanged(QOVA::InputType::Touch);
    EXPECT_EQ(Focus(), P().innerFinishButton->GetGameObject()); // only category buttons lose it
}

} // namespace AvatarEditorScreenTests
