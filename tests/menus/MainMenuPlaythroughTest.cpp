/*
 * Plays one continuous game from the title through player creation and the level-up to the menu,
 * visits the shop, starts a day at the agency and returns. Each stage leaves the state that the
 * next one starts from, so the steps cannot be reordered or run alone. Input is handed to the
 * current EventSystem as clicks or SDL events, mostly with one frame run after each, and longer
 * changes are awaited with a limit. Screenshots are taken along the way, while the checks read the
 * scene roots and the game state.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "agency/flow/AgencyScenes.h"
#include "agency/flow/DatingAgencySceneRoot.h"
#include "agency/flow/LobbySubSceneRoot.h"
#include "agency/shops/Shop.h"
#include "core/toolbox/DeviceLanguage.h"
#include "date/flow/DateScenes.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/InputFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "menus/MenuScenes.h"
#include "menus/exterior/AgencyExteriorUpgrader.h"
#include "menus/main_menu/MainMenuSceneRoot.h"
#include "menus/town_map/LocationController.h"
#include "menus/town_map/LocationsSubSceneRoot.h"
#include "minigames/frame/MiniGameScenes.h"
#include "model/state/GameSettings.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "platform/PreferenceStore.h"
#include "player_creation/PlayerCreationSceneRoot.h"
#include "player_creation/PlayerCreationScenes.h"
#include "player_creation/PlayerCreationScreenIDCard.h"
#include "player_creation/PlayerCreationScreenInterests.h"
#include "player_creation/PlayerCreationScreenOccupation.h"
#include "player_creation/PlayerCreationScreenStereotype.h"
#include "player_creation/PlayerCreationScreenWelcome.h"
#include "shell/PlayableSceneData.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "shell/title/TitleSceneRoot.h"
#include "shell/title/TitleScreenAnimationController.h"
#include "support/LogCapture.h"
#include "ui/UIButton.h"
#include "ui/UINameBadge.h"
#include "ui/UISearchBar.h"
#include "BootedGameFixture.h"
#include "MenuScreenshot.h"

using namespace QOVA;

namespace MainMenuPlaythroughTests {

// The whole game over a fresh data folder, every screen registered as the executable does.
class MainMenuPlaythroughTest : public MenusTest::BootedGameFixture {
protected:
    // The object only supplies the place to click: the event goes to the centre of its rectangle,
    // so something covering that point would take it. A missing object or rectangle ends the
    // helper before any click.
    void Click(Engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        auto* rect = Engine::UI::RectTransform::Of(object);
        ASSERT_NE(rect, nullptr);
        Engine::UI::EventSystem::Current()->Click(rect->ScreenRect().Center());
        app.RunFrame();
    }
    // The event is zeroed, filled with just the type and the key, and given straight to the
    // EventSystem without passing through SDL's queue. No key release is sent.
    void Key(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        Engine::UI::EventSystem::Current()->HandleSdlEvent(e);
        app.RunFrame();
    }
    // The whole text arrives as one input event, and a field must already have the focus.
    // SDL_strlcpy cuts a text that does not fit the event's buffer and always terminates it.
    // Return then finishes the entry.
    void Type(const std::string& text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text.c_str(), sizeof(e.text.text));
        Engine::UI::EventSystem::Current()->HandleSdlEvent(e);
        Key(SDLK_RETURN);
    }
    // Moves the focus without running a frame; null leaves nothing selected.
    void Select(Engine::GameObject* object) { Engine::UI::EventSystem::Current()->SetSelectedGameObject(object); }
    // Every creation screen shares this Continue button, so the same call serves all of them. It
    // does not check that the screen changed, which is why the test asserts the current screen at
    // certain points.
    void Next(PlayerCreationSceneRoot* creation) {
        Select(creation->SharedContinueButton()->GetGameObject());
        Key(SDLK_RETURN);
    }
    // Gives null during a scene change and while another scene is loaded, so it can serve as the
    // condition of a wait as well as a lookup.
    MainMenuSceneRoot* Menu() const {
        MainMenuSceneRoot* menu = nullptr;
        Top* top = Top::Instance();
        return top && !top->IsChangingScene() && top->TryGetSceneRoot(menu, false) ? menu : nullptr;
    }
    // The hostess's lines, clicked through as a player taps them away.
    // Return while a line waits in front; once none is left Return would press the focused control.
    void DismissTutorials() {
        // All 12 rounds are run, 480 frames of waiting in total, even when no line is showing,
        // because a further line may appear only after a pause.
        for (int i = 0; i < 12; ++i) {
            app.RunFrames(40);
            if (!Engine::UI::EventSystem::Current()->WaitInFront()) continue;
            Key(SDLK_RETURN);
        }
    }
};

TEST_F(MainMenuPlaythroughTest, TheTitleLeadsThroughCreationIntoTheMenuWhosePlayStartsADayAndComesBack) {
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    // The title's buttons are used only after its animation has finished, so the click falls on a
    // button in its final place.
    ASSERT_TRUE(app.RunUntil([&] { return title->IsAnimationDone(); }, 600));
    Click(title->GetComponent<TitleScreenAnimationController>()->Buttons()[0]->GetGameObject());

    // A new game: the hostess's intro over the building, then player creation, with the menu's panel hidden.
    Top* top = Top::Instance();
    ASSERT_TRUE(app.RunUntil([&] { return Menu() != nullptr; }, 600));
    MainMenuSceneRoot* menu = Menu();
    EXPECT_FALSE(menu->GetParts().mainUI->ActiveSelf());
    // Creation is loaded together with the menu and stays inactive behind the intro, so its root
    // can be fetched now and watched until it opens.
    PlayerCreationSceneRoot* creation = nullptr;
    ASSERT_TRUE(top->TryGetSubSceneRoot(creation, false));
    app.RunFrames(40);
    MenuTest::SaveScreenshot("main_menu_00_intro.png");
    // Return is pressed only until creation opens; one press more could act on the form. The wait
    // that follows covers the time until the first screen is set.
    for (int i = 0; i < 8 && !creation->GetGameObject()->ActiveSelf(); ++i) {
        Key(SDLK_RETURN);
        app.RunFrames(40);
    }
    ASSERT_TRUE(app.RunUntil([&] { return creation->GetGameObject()->ActiveSelf() && creation->CurrentScreen(); }, 600));
    EXPECT_TRUE(menu->HasShownIntro());
    EXPECT_FALSE(menu->GetParts().rootUI->ActiveSelf());
    const auto& s = creation->Parts();
    Click(Engine::GameObject::Find("FirstNameField"));
    Type("Ada");
    Click(Engine::GameObject::Find("LastNameField"));
    Type("Quill");
    // The focus is taken off the last name's field before Continue is clicked with the mouse. The
    // later screens are continued by keyboard through Next.
    Select(nullptr);
    Click(creation->SharedContinueButton()->GetGameObject());
    Next(creation); // preferences
    Click(Engine::GameObject::Find("Candidate2"));
    Next(creation);
    Next(creation); // the questions' introduction
    // There must be exactly 15 questions: with fewer or more, the check for the interests screen
    // after the loop would fail.
    for (int i = 0; i < 15; ++i) {
        Click(Engine::GameObject::Find("Answer1"));
        Next(creation);
    }
    ASSERT_EQ(creation->CurrentScreen(), s.interests);
    // The three interests are filled through Randomize1 to Randomize3, so the test does not depend
    // on which interests exist.
    for (int slot = 1; slot <= 3; ++slot) Click(Engine::GameObject::Find("Randomize" + std::to_string(slot)));
    Next(creation);
    ASSERT_EQ(creation->CurrentScreen(), s.occupation);
    Click(Engine::GameObject::Find("OccupationButton"));
    UISearchBar* jobs = s.occupation->GetComponentInChildren<UISearchBar>(true);
    Engine::Transform* options = jobs->GetGameObject()->GetTransform().Find("Options");
    // Only an active option can be clicked, so the first active one is taken whatever the job is
    // called. The loop ends there because one choice is enough.
    for (int i = 0; i < options->ChildCount(); ++i)
        if (options->GetChild(i)->GetGameObject()->ActiveSelf()) {
            Click(options->GetChild(i)->GetGameObject());
            break;
        }
    Next(creation);
    Next(creation); // summary
    ASSERT_EQ(creation->CurrentScreen(), s.stereotype);
    // The stereotype choice is revealed over time, and the test clicks only when that is done.
    ASSERT_TRUE(app.RunUntil([&] { return s.stereotype->IsRevealed(); }, 600));
    Click(Engine::GameObject::Find("Stereotype1"));
    Next(creation);
    ASSERT_EQ(creation->CurrentScreen(), s.idCard);
    Next(creation);
    ASSERT_EQ(creation->CurrentScreen(), s.welcome);
    Key(SDLK_RETURN);
    Next(creation);

    // Creation closed: the decision runs again; this visit's check unlocked the first places in town, so
    // the level-up plays over the building: the hostess's line, then the town map to pick a place.
    ASSERT_FALSE(creation->GetGameObject()->ActiveSelf());
    // The same object as before: closing creation returns to the menu that was already loaded,
    // without a scene change, so the earlier pointer stays valid.
    ASSERT_EQ(Menu(), menu);
    EXPECT_FALSE(menu->GetParts().rootUI->ActiveSelf());
    LocationsSubSceneRoot* map = nullptr;
    ASSERT_TRUE(top->TryGetSubSceneRoot(map, false));
    app.RunFrames(40);
    MenuTest::SaveScreenshot("main_menu_05_level_up_line.png");
    bool photographedMap = false;
    // Each round handles what is in front. If the town map is open and idle, a place is picked and
    // confirmed; otherwise, also while a place is still being unlocked, Return moves the hostess's
    // lines on. The loop ends when the menu's panel shows, with 40 rounds as the limit.
    for (int i = 0; i < 40 && !menu->GetParts().mainUI->ActiveSelf(); ++i) {
        if (map->GetGameObject()->ActiveSelf() && !map->IsUnlocking()) {
            if (!photographedMap) {
                app.RunFrames(30);
                MenuTest::SaveScreenshot("main_menu_06_level_up_town_map.png");
                photographedMap = true;
            }
            // A place that is already selected is kept. Otherwise the first unlockable one is
            // taken, passing over empty references, since Continue needs a selection.
            if (!map->SelectedLocation())
                for (auto& ref : map->_locations)
                    if (auto* location = ref.Get(); location && location->IsUnlockable()) {
                        map->HandleLocationSelected(location);
                        break;
                    }
            Click(map->_continueButton.Get()->GetGameObject());
            // The unlocking gets 150 frames to play, and the round ends here so that no Return is
            // pressed into it.
            app.RunFrames(150);
            continue;
        }
        Key(SDLK_RETURN);
        app.RunFrames(40);
    }
    // Without this check the test could reach the menu without ever having seen the level-up map.
    EXPECT_TRUE(photographedMap);
    EXPECT_EQ(Model::GameState::Current()->Progression.StereotypesUnlocked.size(), 2u);
    EXPECT_TRUE(menu->GetParts().rootUI->ActiveSelf());
    EXPECT_TRUE(menu->GetParts().mainUI->ActiveSelf());
    ASSERT_NE(top->CoinsDisplay(), nullptr);
    EXPECT_TRUE(top->CoinsDisplay()->ActiveSelf());
    ASSERT_NE(top->PhoneButton(), nullptr);
    EXPECT_TRUE(top->PhoneButton()->ActiveSelf());
    ASSERT_NE(menu->AgencyUpgrader(), nullptr);
    EXPECT_GE(menu->AgencyUpgrader()->CurrentLevel(), 1) << "the saved building stands in the street";
    // No date yet: the online button stays hidden.
    EXPECT_FALSE(menu->GetParts().onlineButton->ActiveSelf());
    // The player's badge carries the name just chosen.
    ASSERT_NE(menu->GetParts().nameBadge, nullptr);
    EXPECT_TRUE(menu->GetParts().nameBadge->GetGameObject()->ActiveInHierarchy());
    app.RunFrames(2);
    EXPECT_EQ(menu->GetParts().nameBadge->nameLabel->Text(), "Ada Quill");
    app.RunFrames(40);
    MenuTest::SaveScreenshot("main_menu_07_welcome_tutorial.png");
    // Lines still waiting would take the keys meant for the menu, so they are cleared before the
    // shop is reached by keyboard.
    DismissTutorials();
    MenuTest::SaveScreenshot("main_menu_08_menu.png");

    // The shop, reached from Play with the keyboard, opens over the menu; closing it brings the menu back.
    auto* events = Engine::UI::EventSystem::Current();
    Select(menu->GetParts().playButton->GetGameObject());
    // One step left of Play must be the shop button; this guards the order in which the focus
    // moves as well as the button itself.
    Key(SDLK_LEFT);
    ASSERT_EQ(events->CurrentSelectedGameObject(), menu->GetParts().shopButton->GetGameObject());
    Key(SDLK_RETURN);
    ShopSubSceneRoot* shop = nullptr;
    ASSERT_TRUE(top->TryGetSubSceneRoot(shop, false));
    EXPECT_TRUE(shop->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(menu->GetParts().rootUI->ActiveSelf());
    DismissTutorials();
    ASSERT_TRUE(shop->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(top->CoinsDisplay()->ActiveSelf()) << "the player sees the coins while spending them";
    MenuTest::SaveScreenshot("main_menu_08b_shop.png");
    Select(Engine::GameObject::Find("Close"));
    Key(SDLK_RETURN);
    EXPECT_FALSE(shop->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(menu->GetParts().rootUI->ActiveSelf());
    EXPECT_TRUE(menu->GetParts().mainUI->ActiveSelf());
    // Closing the shop puts the focus on Play and not back on the shop button, so the next Return
    // would start the day.
    EXPECT_EQ(events->CurrentSelectedGameObject(), menu->GetParts().playButton->GetGameObject());
    EXPECT_TRUE(top->CoinsDisplay()->ActiveSelf());
    EXPECT_TRUE(top->PhoneButton()->ActiveSelf());

    // Play, chosen with the keyboard, starts the day at the agency.
    Select(menu->GetParts().playButton->GetGameObject());
    Key(SDLK_RETURN);
    DatingAgencySceneRoot* agency = nullptr;
    // The wait needs the scene change to be over as well as the agency's root to be found, so the
    // lobby can be fetched right after it.
    ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene() && top->TryGetSceneRoot(agency, false); }, 900));
    LobbySubSceneRoot* lobby = nullptr;
    ASSERT_TRUE(top->TryGetSubSceneRoot(lobby, false));
    app.RunFrames(60);
    MenuTest::SaveScreenshot("main_menu_09_agency.png");

    // Leaving the agency comes back to the menu, which now simply shows itself.
    DismissTutorials();
    Click(lobby->GetParts().backButton->GetGameObject());
    ASSERT_TRUE(app.RunUntil([&] { return Menu() != nullptr; }, 900));
    // Coming back loads the menu's scene again, so the pointers from the first visit no longer
    // count; the menu is fetched anew here and creation a few lines below.
    menu = Menu();
    app.RunFrames(10);
    EXPECT_TRUE(menu->GetParts().mainUI->ActiveSelf());
    ASSERT_TRUE(top->TryGetSubSceneRoot(creation, false));
    // The character now exists, so neither the intro nor creation may open again.
    EXPECT_FALSE(creation->GetGameObject()->ActiveSelf());
    app.RunFrames(40);
    MenuTest::SaveScreenshot("main_menu_10_back_from_agency.png");
}

} // namespace MainMenuPlaythroughTests
