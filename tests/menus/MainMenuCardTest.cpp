/*
 * Plays the main menu through key, pad and mouse input and checks the screens that open over it:
 * the player's card with its achievements and reset, the shop's new mark, the name badge, the
 * online screens and the pad's name entry. The tests change the shared game state first where the
 * menu has to start from it, then open the menu and act through helpers that send input and run
 * frames. Checks read both the visible objects and the state behind them. The pad tests reuse the
 * card fixture and add a way to steer the focus by screen position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "agency/shops/Shop.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "player_creation/PlayerCreationScreenBasicInfo.h"
#include "player_creation/PlayerCreationScreenPreferences.h"
#include "engine/ui/RectTransform.h"
#include "menus/online/OnlineSubSceneRoot.h"
#include "model/progression/Achievements.h"
#include "model/text/GameText.h"
#include "player_creation/PlayerCreationSceneRoot.h"
#include "player_creation/PlayerCreationScenes.h"
#include "shell/achievements/AchievementList.h"
#include "shell/achievements/AchievementListItem.h"
#include "shell/achievements/AchievementsSubSceneRoot.h"
#include "support/LogCapture.h"
#include "ui/UINameBadge.h"
#include "MainMenuStreetFixture.h"

using namespace QOVA;
using UnlockableState = QOVA::Model::Progression::UnlockableState;

namespace MainMenuCardTests {

// The menu of a created player with the card (player creation in showcase mode) in its set, as the game has it.
class MainMenuCardTest : public MenuTest::MainMenuStreetFixture {
protected:
    // The street's own scenes are registered first and the player creation scenes are added to
    // them; Card() finds its root only because they are part of the set.
    void RegisterScenes() override {
        MainMenuStreetFixture::RegisterScenes();
        PlayerCreationScenes::Register();
    }
    PlayerCreationSceneRoot* Card() const { return Sub<PlayerCreationSceneRoot>(); }
    AchievementsSubSceneRoot* Achievements() const { return Sub<AchievementsSubSceneRoot>(); }
    // The recorded messages are texts, not keys, so the key is resolved before counting. Two keys
    // with the same text would therefore be counted together.
    int Shown(const std::string& key) const {
        const std::string text = Model::GameText::GetString(key);
        return static_cast<int>(std::count(tutorials.shown.begin(), tutorials.shown.end(), text));
    }
    // The card opened from the menu with Return on its button, as a keyboard player does.
    void OpenCard() {
        Choose(Menu()->GetParts().idCardButton);
        // A failed ASSERT leaves only this helper, not the test that called it, so later lines of
        // the test still run and report their own failures.
        ASSERT_NE(Card(), nullptr);
        ASSERT_TRUE(Card()->GetGameObject()->ActiveSelf());
        ASSERT_TRUE(Card()->IsOnSummaryScreen());
    }
    // Gives null both when no object has the name and when the object carries no UIButton, so
    // callers assert the result before they use it.
    UIButton* CardButton(const char* name) const {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        return object ? object->GetComponent<UIButton>() : nullptr;
    }
    // The click goes to the centre of the object's screen rectangle and not to the object itself,
    // so whatever lies in front at that point would receive it. The frame afterwards lets the
    // screens react before the next check.
    void ClickUI(Engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        Events()->Click(Engine::UI::RectTransform::Of(object)->ScreenRect().Center());
        app.RunFrame();
    }
    // Row 0 is left out and a row counts only if its first cell has text. With a Length() of 5,
    // rows 1 to 4 are looked at, and one blank row among them gives 3. A missing table gives 0.
    static int AchievementRows() {
        auto table = SpreadsheetDatabase::Instance().GetTable(Model::Achievements::TableName);
        int rows = 0;
        for (int row = 1; table && row < table->Length(); ++row)
            if (!table->Item(row).empty() && !table->Item(row)[0].empty()) ++rows;
        return rows;
    }
};

TEST_F(MainMenuCardTest, TheCardsAchievementsButtonOpensTheListAndCancelClosesItByKeysPadAndMouse) {
    // The capture has to exist before the menu opens, because the last check of this test looks
    // for load failures logged from that point on.
    QOVATest::LogCapture log;
    OpenMenu();
    OpenCard();
    AchievementsSubSceneRoot* achievements = Achievements();
    ASSERT_NE(achievements, nullptr);
    // The list's root is already loaded with the card and merely inactive, so opening it means
    // activating it, not loading a scene.
    EXPECT_FALSE(achievements->GetGameObject()->ActiveSelf());
    UIButton* button = CardButton("Achievements");
    ASSERT_NE(button, nullptr);

    // Keys: Return opens the list on its first achievement; Down walks it; Escape closes only the list.
    Choose(button);
    ASSERT_TRUE(achievements->GetGameObject()->ActiveSelf());
    const auto& items = achievements->List()->Items();
    // The list must have one item for each counted row of the table; an achievement added to the
    // table without an item would fail here.
    ASSERT_EQ(static_cast<int>(items.size()), AchievementRows());
    EXPECT_EQ(Selected(), items.front()->GetGameObject());
    // The focus starts on index 0, so seven presses end on index 7. This needs a list of at least
    // eight achievements.
    for (int i = 0; i < 7; ++i) Key(SDLK_DOWN);
    EXPECT_EQ(Selected(), items[7]->GetGameObject());
    // The row with the focus is scrolled into the list's view.
    auto* row = Engine::UI::RectTransform::Of(items[7]->GetGameObject());
    auto* view = Engine::UI::RectTransform::Of(Engine::GameObject::Find("Viewport"));
    ASSERT_NE(view, nullptr);
    // Screen y grows upwards, so yMin is the lower edge. The row's lower edge may lie at most one
    // unit below the view's: with the view at 200, a row at 199 passes and one at 198 fails.
    EXPECT_GE(row->ScreenRect().yMin(), view->ScreenRect().yMin() - 1);
    app.RunFrames(2);
    MenuTest::SaveScreenshot("card_achievements.png");
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(achievements->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Card()->GetGameObject()->ActiveSelf()) << "Cancel went back one level, to the card";
    EXPECT_TRUE(Card()->IsOnSummaryScreen());
    EXPECT_TRUE(button->GetGameObject()->ActiveInHierarchy());
    // Escape must restore the focus as well as hide the list, or a keyboard player would be left
    // on the card with nothing selected.
    EXPECT_EQ(Selected(), button->GetGameObject()) << "the focus is back where the player left";

    // The pad: south opens it, east closes it.
    Events()->SetSelectedGameObject(button->GetGameObject());
    Tap(pad->ButtonSouth());
    ASSERT_TRUE(achievements->GetGameObject()->ActiveSelf());
    Tap(pad->ButtonEast());
    EXPECT_FALSE(achievements->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Card()->GetGameObject()->ActiveSelf());

    // The mouse: a click opens it, a click on Back closes it.
    MoveMouse({5, 5});
    ClickUI(button->GetGameObject());
    ASSERT_TRUE(achievements->GetGameObject()->ActiveSelf());
    // The wheel scrolls the list down, and it stays where the wheel put it.
    auto* content = Engine::UI::RectTransform::Of(items.front()->GetGameObject())->ParentRect();
    // The rows and the view were looked up during the first visit and are used again here, so the
    // test relies on the list keeping its objects when it closes. Zero also shows that the
    // scrolling of the earlier visits is not carried over.
    EXPECT_EQ(content->AnchoredPosition().y, 0) << "a new visit starts at the top";
    MoveMouse(view->ScreenRect().Center());
    // A negative wheel step moves the content up, which makes its anchored y grow from 0. The
    // position is read three frames later, so a list that jumped back to its focused row in the
    // meantime would fail.
    Events()->Scroll(view->ScreenRect().Center(), {0, -3});
    app.RunFrames(3);
    EXPECT_GT(content->AnchoredPosition().y, 100);
    ClickUI(achievements->CloseButton()->GetGameObject());
    EXPECT_FALSE(achievements->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Card()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(log.Contains("Failed to find")) << "every screen of the menu's set is loaded";
}

TEST_F(MainMenuCardTest, TheShopButtonsMarkLightsForAnUnseenUnlockAndGoesOutOnceItIsSeen) {
    auto& states = state->Progression.UnlockablesStates;
    // Every unlock still waiting to be seen is marked as seen, so the mark starts dark whatever
    // the fixture's state holds. Writing goes through it.value(), while it->second is only read.
    for (auto it = states.begin(); it != states.end(); ++it)
        if (it->second == UnlockableState::UnlockableNotSeen) it.value() = UnlockableState::UnlockableSeen;
    OpenMenu();
    Engine::GameObject* mark = Menu()->GetParts().newShopLabel;
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->ActiveSelf()) << "nothing new in the shop";

    // Each of the four tables lights it.
    for (const char* key : {"#restaurantFrenchUnlock", "#blackbookPage2Unlock", "#salonHairColour1",
                            "#expensiveGiftShopUnlock"}) {
        state->Progression.UnlockablesStates[key] = UnlockableState::UnlockableNotSeen;
        // Changing the state does not touch the label by itself; the mark is worked out again when
        // the menu is shown. Setting the key back to seen afterwards keeps one table's unlock from
        // lighting the mark for the next.
        Menu()->ShowMainMenu();
        EXPECT_TRUE(mark->ActiveSelf()) << key;
        state->Progression.UnlockablesStates[key] = UnlockableState::UnlockableSeen;
        Menu()->ShowMainMenu();
        EXPECT_FALSE(mark->ActiveSelf()) << key;
    }

    state->Progression.UnlockablesStates["#restaurantFrenchUnlock"] = UnlockableState::UnlockableNotSeen;
    Menu()->ShowMainMenu();
    ASSERT_TRUE(mark->ActiveSelf());
    app.RunFrames(2);
    MenuTest::SaveScreenshot("main_menu_shop_new.png");
    // The player opens the shop, the restaurants and the new one, by keys, and comes back.
    Choose(Menu()->GetParts().shopButton);
    ShopSubSceneRoot* shop = Sub<ShopSubSceneRoot>();
    ASSERT_TRUE(shop && shop->GetGameObject()->ActiveSelf());
    const auto& categories = shop->CategorySelection()->GetParts();
    Choose(categories.restaurantButton);
    Shop* restaurants = categories.restaurantShop;
    ASSERT_TRUE(restaurants->GetGameObject()->ActiveSelf());
    UIShopButton* french = nullptr;
    // The entry is found by its item key and not by its position, so the order of the restaurants
    // in the shop does not matter.
    for (auto* entry : restaurants->Entries())
        if (entry->ItemKey() == "#restaurantFrenchUnlock") french = entry;
    ASSERT_NE(french, nullptr);
    Choose(french->Button());
    // Choosing the entry is enough to mark it as seen; the test buys nothing and goes on to leave
    // the shop.
    EXPECT_EQ(state->Progression.GetUnlockableState("#restaurantFrenchUnlock"), UnlockableState::UnlockableSeen);
    // Each Escape leaves one level. The loop stops as soon as the shop is closed, so no surplus
    // Escape reaches the menu, and six is only the upper limit.
    for (int i = 0; i < 6 && shop->GetGameObject()->ActiveSelf(); ++i) Key(SDLK_ESCAPE);
    ASSERT_FALSE(shop->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Menu()->GetParts().mainUI->ActiveSelf());
    // The test does not call ShowMainMenu here, so closing the shop has to refresh the mark on its
    // own.
    EXPECT_FALSE(mark->ActiveSelf()) << "seen, so no longer new";
}

TEST_F(MainMenuCardTest, ThePlayersBadgeShowsTheirNameOnTheMenu) {
    // The names are set before the menu opens, so the badge can take them when it is first shown.
    state->Player.FirstName = "Ada";
    state->Player.LastName = "Quill";
    OpenMenu();
    UINameBadge* badge = Menu()->GetParts().nameBadge;
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->GetGameObject()->ActiveInHierarchy());
    app.RunFrames(2);
    EXPECT_EQ(badge->nameLabel->Text(), state->Player.GetDisplayName());
    // The comparison above would also hold if both texts were empty; this check rules that out.
    EXPECT_FALSE(badge->nameLabel->Text().empty());
    MenuTest::SaveScreenshot("main_menu_badge.png");
}

TEST_F(MainMenuCardTest, ClosingTheOnlineScreensWithAnAccountUnlocksThePinsAndShowsTheirTutorialOnce) {
    state->Progression.OnlineUnlocked = true;
    state->Tutorial.SetMessageSeen("#tutorial02");
    OpenMenu();
    OnlineSubSceneRoot* online = Sub<OnlineSubSceneRoot>();
    ASSERT_NE(online, nullptr);
    UIButton* onlineButton = Menu()->GetParts().onlineButton->GetComponent<UIButton>();
    UIButton* pins = Menu()->GetParts().belvyPinsButton;
    // One full round trip through the online screens, used before and after the account exists.
    // The taps stop once the root is inactive, so B is not sent on to the menu behind it.
    auto visit = [&] {
        Choose(onlineButton);
        ASSERT_TRUE(online->GetGameObject()->ActiveSelf());
        // The pad's B steps back through the online menus and out.
        for (int i = 0; i < 4 && online->GetGameObject()->ActiveSelf(); ++i) Tap(pad->ButtonEast());
        ASSERT_FALSE(online->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(Menu()->GetParts().mainUI->ActiveSelf());
    };

    // Without an account nothing changes.
    visit();
    EXPECT_FALSE(state->Progression.BelvyPinsUnlocked);
    EXPECT_EQ(Shown("#tutorial113"), 0);
    EXPECT_FALSE(pins->GetGameObject()->ActiveSelf());

    // Signed in meanwhile: the pins open with the hostess's line and their button bounces in after it.
    Choose(onlineButton);
    // The account appears while the online screens are open, as it would after signing in there.
    // The unlock is thus decided on the way out, not when the button was pressed.
    state->Online.ID = "me-1";
    Tap(pad->ButtonEast());
    EXPECT_TRUE(state->Progression.BelvyPinsUnlocked);
    EXPECT_EQ(Shown("#tutorial113"), 1);
    EXPECT_FALSE(state->Player.BelvyPinsProgress.MainPin().empty()) << "the first pin is given and worn";
    // The line is counted straight after the tap, but the button is looked for only 0.6 seconds
    // later. The picture follows after another 0.5, at 1.1 seconds in all, when the bounce has had
    // time to settle.
    Seconds(0.6f);
    EXPECT_TRUE(pins->GetGameObject()->ActiveSelf());
    Seconds(0.5f);
    MenuTest::SaveScreenshot("main_menu_pins_after_online.png");

    // The account is still set and the pins are already unlocked, so this visit would repeat the
    // line if it depended on the account alone.
    visit();
    EXPECT_EQ(Shown("#tutorial113"), 1) << "only once";
}

TEST_F(MainMenuCardTest, TheCardsResetStartsANewGameInANewSlotAfterASecondPress) {
    OpenMenu();
    const std::string slotBefore = top->LoadedFilename();
    // Kept by value, so it still stands for the old game when Current() has moved on to the new
    // one.
    const auto before = Model::GameState::Current();
    OpenCard();
    UIButton* reset = CardButton("ResetGame");
    ASSERT_NE(reset, nullptr);
    // The original caption is remembered because it is the visible sign that no first press is
    // pending.
    const std::string caption = reset->Label()->Text();
    Choose(reset);
    EXPECT_EQ(Model::GameState::Current(), before) << "one press only asks";
    EXPECT_EQ(reset->Label()->Text(), Model::GameText::GetString("#playerCreationResetGameConfirm"));
    app.RunFrames(2);
    MenuTest::SaveScreenshot("card_reset_confirm.png");
    // Closing the card forgets the first press.
    Key(SDLK_ESCAPE);
    ASSERT_FALSE(Card()->GetGameObject()->ActiveSelf());
    OpenCard();
    // The same button object is read after the card was closed and opened again; the old caption
    // shows that the next press will only ask once more.
    EXPECT_EQ(reset->Label()->Text(), caption);

    // Choose puts the focus on the button and makes the first press. The focus stays there, so the
    // bare Return that follows is the second press, the one that resets.
    Choose(reset);
    Key(SDLK_RETURN);
    // All three conditions are needed. In the first frames the old menu may still stand with no
    // scene change under way, and only the different game state tells that the reset has really
    // happened.
    ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene() && Menu() && Model::GameState::Current() != before; },
                             900));
    const auto& fresh = Model::GameState::Current();
    EXPECT_FALSE(fresh->Player.HasCreatedCharacter) << "a new game";
    EXPECT_NE(top->LoadedFilename(), slotBefore);
    // rfind with position 0 can match only at the very start, so this tests a prefix: "save_12"
    // gives 0, while "my_save_12" gives npos.
    EXPECT_EQ(top->LoadedFilename().rfind("save_", 0), 0u) << top->LoadedFilename();
    // The new game begins as every new game does, with the hostess's intro.
    ASSERT_TRUE(app.RunUntil([&] { return Menu()->HasShownIntro(); }, 300));
}

// A new game played with the pad alone: the names are typed on the on-screen keyboard.
class PadNameEntryTest : public MainMenuCardTest {
protected:
    // An unknown control name fails with that name in the message and sends no input.
    void PadButton(const char* name) {
        Engine::InputControl* control = pad->Control(name);
        ASSERT_NE(control, nullptr) << name;
        Tap(*control);
    }
    // The d-pad moves the focus towards the control until it stands on it.
    void PadTo(Engine::GameObject* target) {
        ASSERT_NE(target, nullptr);
        // Each round measures the way from the focused control to the target again and makes one
        // press, rows first and then columns. From (100, 300) to (180, 200) it presses down until
        // the heights agree, then right. A target that already has the focus costs no press, and
        // 24 presses without arriving is a failure.
        for (int i = 0; i < 24 && Selected() != target; ++i) {
            ASSERT_NE(Selected(), nullptr);
            const Platform::Vector2 from = Engine::UI::RectTransform::Of(Selected())->ScreenRect().Center();
            const Platform::Vector2 to = Engine::UI::RectTransform::Of(target)->ScreenRect().Center();
            const float dx = to.x - from.x, dy = to.y - from.y;
            // Centres up to 4 units apart in height count as the same row, so small differences in
            // layout do not send the focus up and down.
            if (std::abs(dy) > 4)
                PadButton(dy > 0 ? "dpad/up" : "dpad/down");
            else
                PadButton(dx > 0 ? "dpad/right" : "dpad/left");
        }
        ASSERT_EQ(Selected(), target) << "the pad could not reach " << target->Name();
    }
    // Each letter's key reached with the d-pad and pressed with south, then Submit.
    void PadType(Engine::UI::OnScreenKeyboard* keyboard, const std::string& text) {
        for (char c : text) {
            // The letter keys are named by capitals, so "Quill" is pressed as Q, U, I, L, L; the
            // second L needs no move. The cast to unsigned char is there because toupper is
            // undefined for negative values.
            const std::string key(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
            PadTo(keyboard->Key(key)->GetGameObject());
            PadButton("buttonSouth");
        }
        PadTo(keyboard->Key("Submit")->GetGameObject());
        PadButton("buttonSouth");
        app.RunFrames(2);
    }
};

TEST_F(PadNameEntryTest, APadOnlyPlayerTypesBothNamesOnTheOnScreenKeyboard) {
    // The fixture's player is turned into one who has not been created yet. This comes before the
    // scene change, since the menu decides at its start whether to run the intro and creation.
    state->Player.HasCreatedCharacter = false;
    state->Player.Avatar = nullptr;
    top->ChangeScene(PlayableSceneData::Find(ShellScenes::MainMenuSet));
    ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene() && Menu(); }, 900));
    PlayerCreationSceneRoot* creation = Card();
    ASSERT_NE(creation, nullptr);
    // Through the hostess's intro with the pad's south button.
    for (int i = 0; i < 12 && !creation->GetGameObject()->ActiveSelf(); ++i) {
        PadButton("buttonSouth");
        app.RunFrames(40);
    }
    // The root can be active before it has a current screen, so the wait covers both before the
    // screen is read.
    ASSERT_TRUE(app.RunUntil([&] { return creation->GetGameObject()->ActiveSelf() && creation->CurrentScreen(); }, 600));
    auto* info = creation->Parts().basicInfo;
    ASSERT_EQ(creation->CurrentScreen(), info);
    const auto& parts = info->GetParts();
    // The pad's faces of the names show, the text fields do not.
    EXPECT_TRUE(parts.firstNameButton->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(parts.firstNameField->GetGameObject()->ActiveInHierarchy());
    if (Selected() != parts.firstNameButton->GetGameObject()) PadTo(parts.firstNameButton->GetGameObject());

    PadButton("buttonSouth");
    Engine::UI::OnScreenKeyboard* keyboard = parts.keyboard;
    ASSERT_TRUE(keyboard->IsOpen());
    // The focus has to be on a key as soon as the keyboard opens, since PadTo needs a selected
    // control to start from.
    EXPECT_EQ(Selected(), keyboard->Key("Q")->GetGameObject());
    // The wide keys read in the player's language.
    EXPECT_EQ(keyboard->Key("Space")->GetGameObject()->GetComponentInChildren<Engine::UI::Label>()->Text(),
              Model::GameText::GetString("#keyboardSpace"));
    // The first name is typed key by key and not with PadType, so a picture can be taken with two
    // letters entered.
    PadTo(keyboard->Key("A")->GetGameObject());
    PadButton("buttonSouth");
    PadTo(keyboard->Key("D")->GetGameObject());
    PadButton("buttonSouth");
    app.RunFrames(2);
    MenuTest::SaveScreenshot("creation_pad_keyboard.png");
    PadTo(keyboard->Key("A")->GetGameObject());
    PadButton("buttonSouth");
    PadTo(keyboard->Key("Submit")->GetGameObject());
    PadButton("buttonSouth");
    app.RunFrames(2);
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_EQ(info->FirstName(), "Ada") << "one capital, then small letters";
    EXPECT_EQ(Selected(), parts.firstNameButton->GetGameObject()) << "the focus comes back to the name";

    PadTo(parts.lastNameButton->GetGameObject());
    PadButton("buttonSouth");
    ASSERT_TRUE(keyboard->IsOpen());
    PadType(keyboard, "Quill");
    EXPECT_EQ(info->LastName(), "Quill");
    EXPECT_EQ(info->FullName(), "Ada Quill");
    // East on the keyboard leaves it and keeps the name as it was.
    PadButton("buttonSouth");
    // Submit returned the focus to the last name, so south alone opens the keyboard again. Both
    // names share this one keyboard.
    ASSERT_TRUE(keyboard->IsOpen());
    PadTo(keyboard->Key("Back")->GetGameObject());
    PadButton("buttonSouth");
    PadButton("buttonEast");
    app.RunFrames(2);
    EXPECT_FALSE(keyboard->IsOpen());
    EXPECT_TRUE(creation->GetGameObject()->ActiveSelf()) << "east closed only the keyboard";
    // What is done on the keys reaches the name only through Submit, so a key pressed before east
    // leaves no trace in it.
    EXPECT_EQ(info->LastName(), "Quill");
    app.RunFrames(2);
    MenuTest::SaveScreenshot("creation_pad_names.png");

    PadTo(creation->SharedContinueButton()->GetGameObject());
    PadButton("buttonSouth");
    // Moving on to the preferences shows that names entered on the keyboard satisfy the screen
    // just as typed ones do.
    EXPECT_EQ(creation->CurrentScreen(), creation->Parts().preferences);
}

} // namespace MainMenuCardTests
