/*
 * Exercises the credits in the three ways a player can meet them: as a scene alone, riding through
 * the town at the end of the game, and as a strip in the pause menu. CreditsSceneTest loads the
 * bare scene and calls its stages by hand, SceneLoaded before SceneBegin. CreditsGameTest boots
 * the complete game and drives it with scene changes and simulated input. Both follow the new game
 * through the shared game state, which the credits change in place.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "agency/flow/AgencyScenes.h"
#include "core/toolbox/DeviceLanguage.h"
#include "date/flow/DateScenes.h"
#include "engine/input/Gamepad.h"
#include "engine/render/Camera.h"
#include "engine/input/InputFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "menus/main_menu/MainMenuSceneBuilder.h"
#include "menus/main_menu/MainMenuSceneRoot.h"
#include "menus/town_map/LocationsSubSceneRoot.h"
#include "menus/town_map/ParallaxScroller.h"
#include "minigames/frame/MiniGameScenes.h"
#include "model/state/GameSettings.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "platform/PreferenceStore.h"
#include "player_creation/PlayerCreationScenes.h"
#include "shell/PlayableSceneData.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "shell/pause/SimpleCredits.h"
#include "shell/pause/UIPauseMenu.h"
#include "shell/title/TitleSceneRoot.h"
#include "support/PlayerInput.h"
#include "support/LogCapture.h"
#include <set>
#include "BootedGameFixture.h"
#include "MenuScreenshot.h"

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/TextRenderer.h"
#include "model/text/GameText.h"
#include "menus/credits/CreditsTable.h"
#include "platform/TextMarkup.h"
#include "menus/MenuScenes.h"
#include "menus/credits/CreditsSceneRoot.h"
#include "model/state/GameState.h"
#include "ui/UIButton.h"
#include "ui/WidgetFixture.h"
#include "menus/MenuScreenSupport.h"

using namespace QOVA;

namespace CreditsSceneTests {

// The credits' own scene, without the town: the thanks come at once and the click starts the new game.
class CreditsSceneTest : public QOVATest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        MenuTest::UseShippedEnglish({"en_UIText"});
        state = std::make_shared<Model::GameState>();
        state->TownName = "Lovehaven";
        // Level 20 makes the reset visible: a new game has to bring it down to 1.
        state->Player.Level = 20;
        // The state is made current before the scene loads, so whatever the scene reads while
        // starting is this one.
        Model::GameState::Set(state);
        canvas->GetGameObject()->SetActive(false);
        MenuScenes::Register();
        Engine::SceneManager::LoadSceneAsync(CreditsSceneRoot::SceneName);
        // Loading is asynchronous, so frames run until an object with the scene's name exists, 30
        // at most. The assertion also protects the next line, which uses the found object
        // directly.
        ASSERT_TRUE(app.RunUntil([&] { return Engine::GameObject::Find(CreditsSceneRoot::SceneName); }, 30));
        credits = Engine::GameObject::Find(CreditsSceneRoot::SceneName)->GetComponent<CreditsSceneRoot>();
        ASSERT_NE(credits, nullptr);
    }
    void TearDown() override {
        Model::GameState::Set(nullptr);
        WidgetFixture::TearDown();
    }

    std::shared_ptr<Model::GameState> state;
    CreditsSceneRoot* credits = nullptr;
};

// Calls SceneLoaded and SceneBegin directly to look at the state between them: nothing is shown
// after the first, the thanks alone after the second, and the button once the frames have run.
TEST_F(CreditsSceneTest, TheClickAfterTheThanksPrestigesIntoTheNextTownOnce) {
    credits->SceneLoaded(0);
    // Read before the click, so that the town is compared with the name that was on offer
    // beforehand.
    const std::string next = credits->NewTownName();
    ASSERT_FALSE(next.empty());
    UIButton* button = credits->_fullscreenButton.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(credits->_thanksForPlayingText.Get()->ActiveSelf());
    credits->SceneBegin();
    EXPECT_TRUE(credits->_thanksForPlayingText.Get()->ActiveSelf());
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf()) << "the button waits for the thanks to grow in";
    app.RunFrames(60);
    ASSERT_TRUE(button->GetGameObject()->ActiveSelf());

    // Invoking the event directly leaves out pointer and selection, so the second call arrives
    // whatever the button looks like by then. The guard against starting twice must therefore lie
    // in what the event calls: one entry in PreviousTowns and a completed count of 1, not 2.
    button->Button()->onClick.Invoke();
    button->Button()->onClick.Invoke();
    EXPECT_TRUE(credits->HasStartedNewGame());
    EXPECT_EQ(state->TownName, next);
    ASSERT_EQ(state->PreviousTowns.size(), 1u) << "a second click changes nothing";
    EXPECT_EQ(state->Player.GameCompletedCount, 1);
    EXPECT_EQ(state->Player.Level, 1);
}


// The whole game booted to its title, as a player starts it, with a keyboard, a mouse and a pad.
class CreditsGameTest : public MenusTest::BootedGameFixture {
protected:
    // Gives the current scene's root if it is a T, and null while Top is missing, a scene change
    // is running or another kind of root is in place. That makes it fit to be polled from
    // RunUntil.
    template <class T>
    T* Root() const {
        T* root = nullptr;
        Top* top = Top::Instance();
        return top && !top->IsChangingScene() && top->TryGetSceneRoot(root, false) ? root : nullptr;
    }
    // Where a column of the credits is, seen from the town's camera.
    static float ViewX(Engine::GameObject& column, const LocationsSubSceneRoot& map) {
        // Zero is the middle of the view, negative is left of it, and plus or minus half the
        // view's width are the edges. Camera movement is thereby taken out of the comparison.
        return column.GetTransform().Position().x - map.GetMainCamera()->GetTransform().Position().x;
    }
};

// At the end of the game the credits ride on the town's front layer, column after column, until the last
// is in view; the thanks then come up and Return on the keyboard opens the new agency in the next town.
TEST_F(CreditsGameTest, TheCreditsScrollAlongTheTownAndReturnStartsTheNewGame) {
    ASSERT_NE(Boot(), nullptr);
    Top* top = Top::Instance();
    // Held across the whole test: the checks after Return read this same state, so the new game
    // has to alter it and not merely put another in its place.
    const auto state = Model::GameState::Current();
    ASSERT_TRUE(state);
    state->Player.Level = 20;
    top->ChangeScene(PlayableSceneData::Find(MainMenuScenes::CreditsSet));
    ASSERT_TRUE(app.RunUntil([&] { return Root<CreditsSceneRoot>() != nullptr; }, 600));
    CreditsSceneRoot* credits = Root<CreditsSceneRoot>();
    LocationsSubSceneRoot* map = nullptr;
    ASSERT_TRUE(top->TryGetSubSceneRoot(map));
    Engine::GameObject* lines = credits->_credits.Get();
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->GetTransform().Parent(), &map->FrontParallaxObjects()->GetTransform()) << "they ride on the front layer";
    Engine::Transform& columns = lines->GetTransform();
    ASSERT_GT(columns.ChildCount(), 10);
    Engine::GameObject* first = columns.GetChild(0)->GetGameObject();
    Engine::GameObject* last = columns.GetChild(columns.ChildCount() - 1)->GetGameObject();
    // The orthographic size is half the height of the view, so multiplying by the aspect gives
    // half the width. A size of 5 at 16:9, for instance, gives about 8.9 units from the middle to
    // either edge.
    const float halfWidth = map->GetMainCamera()->orthographicSize * ParallaxScroller::AspectOf(map->GetMainCamera());
    app.RunFrames(90);
    // The 4 asks for more than a touch of the edge: the column's origin must lie over four units
    // inside the right side.
    EXPECT_LT(ViewX(*first, *map) + 4, halfWidth) << "the first credits are in view from the start";
    EXPECT_GT(ViewX(*last, *map), halfWidth) << "the last are still to come";
    Engine::Transform* sign = map->FrontParallaxObjects()->GetTransform().Find("SceneTownSign/NextTownName");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->GetGameObject()->GetComponent<Engine::TextRenderer>()->Text(), credits->NewTownName())
        << "the sign names the town the new game starts in";
    MenuTest::SaveScreenshot("credits_town_start.png");

    // Sped up to where the libraries cross the middle of the town, and shown there.
    ParallaxScroller* scroller = map->GetComponent<ParallaxScroller>();
    ASSERT_NE(scroller, nullptr);
    // The normal speed is kept because both faster speeds are multiples of it and the screenshot
    // in between is taken at it.
    const float speed = scroller->_creditsScrollingSpeed;
    Engine::GameObject* libraries = nullptr;
    for (int i = 0; i < columns.ChildCount() && !libraries; ++i)
        if (columns.GetChild(i)->GetGameObject()->Name().find("Libraries") != std::string::npos)
            libraries = columns.GetChild(i)->GetGameObject();
    ASSERT_NE(libraries, nullptr);
    scroller->_creditsScrollingSpeed = speed * 40;
    // Columns travel from right to left, so a value below -4 means the libraries' column has
    // passed the middle by four units.
    ASSERT_TRUE(app.RunUntil([&] { return ViewX(*libraries, *map) < -4; }, 3000));
    scroller->_creditsScrollingSpeed = speed;
    app.RunFrame();
    MenuTest::SaveScreenshot("credits_town_libraries.png");
    EXPECT_FALSE(credits->_thanksForPlayingText.Get()->ActiveSelf()) << "the thanks wait for the end";

    // Worked out from the saved speed, so the factor is 400 and does not build on the earlier 40.
    scroller->_creditsScrollingSpeed = speed * 400;
    UIButton* button = credits->_fullscreenButton.Get();
    // The button becoming active marks the end of the scroll, and the limit of 3000 frames keeps a
    // stalled scroll from hanging the test.
    ASSERT_TRUE(app.RunUntil([&] { return button->GetGameObject()->ActiveInHierarchy(); }, 3000));
    EXPECT_LT(ViewX(*last, *map), halfWidth) << "the last column came into view";
    // Together with the check above, this puts the last column between the two edges: even at this
    // speed the scroll must stop before carrying it out on the left.
    EXPECT_GT(ViewX(*last, *map), -halfWidth);
    app.RunFrames(30);
    MenuTest::SaveScreenshot("credits_town_end.png");
    // Return acts on the selected object, so the selection is asserted first; otherwise a failure
    // below could not be told from a lost focus.
    ASSERT_EQ(Engine::UI::EventSystem::Current()->CurrentSelectedGameObject(), button->GetGameObject());
    const std::string next = credits->NewTownName();
    QOVATest::PressKey(app, SDLK_RETURN);
    EXPECT_EQ(state->TownName, next);
    EXPECT_EQ(state->Player.Level, 1);
    ASSERT_TRUE(app.RunUntil([&] { return Root<MainMenuSceneRoot>() != nullptr; }, 900)) << "back at the menu";
}

// From the pause menu the same credits play as a strip: the keys reach them, the arrows and the pad's
// stick push them along while the game is paused, and Escape hands the menu back.
TEST_F(CreditsGameTest, ThePauseMenuShowsTheSameCreditsDrivenByTheKeysAndThePad) {
    TitleSceneRoot* title = Boot();
    ASSERT_NE(title, nullptr);
    // Boot returns as soon as the title's root is available, which can be before its animation has
    // ended, so that is waited for before the menu is opened.
    ASSERT_TRUE(app.RunUntil([&] { return title->IsAnimationDone(); }, 600));
    Top* top = Top::Instance();
    auto menus = top->GetGameObject()->GetComponentsInChildren<UIPauseMenu>(true);
    ASSERT_FALSE(menus.empty());
    UIPauseMenu* menu = menus.front();
    menu->OpenPauseMenu();
    Engine::GameObject* page = menu->GetTransform().Find("Credits")->GetGameObject();
    auto* events = Engine::UI::EventSystem::Current();
    ASSERT_EQ(events->CurrentSelectedGameObject(), menu->GetTransform().Find("MainPanel/Resume")->GetGameObject());
    // Two presses are needed because one entry lies between Resume and Credits.
    QOVATest::PressKey(app, SDLK_DOWN);
    QOVATest::PressKey(app, SDLK_DOWN);
    ASSERT_EQ(events->CurrentSelectedGameObject(), menu->GetTransform().Find("MainPanel/Credits")->GetGameObject());
    QOVATest::PressKey(app, SDLK_RETURN);
    ASSERT_TRUE(page->ActiveSelf());
    app.RunFrames(40);

    // Every credited name is there, in the strip's first child.
    auto* strip = Engine::UI::RectTransform::Of(menu->GetTransform().Find("Credits/CreditsStrip")->GetGameObject());
    // A set is enough, since the checks ask whether a text is present and not how often.
    std::set<std::string> shown;
    for (auto* label : strip->GetGameObject()->GetComponentsInChildren<Engine::UI::Label>()) shown.insert(label->Text());
    for (const CreditsRow& row : CreditsTable::Load()) {
        // A row without a name has no name label to look for.
        if (row.FullName().empty()) continue;
        // Compared in the form Literal gives, because that is how the label holds a name that
        // could otherwise be read as markup.
        EXPECT_TRUE(shown.count(Platform::TextMarkup::Literal(row.FullName()))) << row.FullName();
    }
    // A line of the MIT licence text, which shows that the strip carries the notices as well as
    // the names.
    EXPECT_TRUE(shown.count("Permission is hereby granted, free of charge, to any person obtaining a copy"));
    MenuTest::SaveScreenshot("pause_menu_credits_strip.png");

    // The right arrow pushes them on, faster than they go by themselves; the pad's stick pulls them back.
    auto* credits = page->GetComponent<SimpleCredits>();
    float before = strip->AnchoredPosition().x;
    Engine::Keyboard* keys = Engine::Keyboard::Current();
    Engine::InputSystem::Press(*keys->Key("rightArrow"));
    app.RunFrames(75);
    Engine::InputSystem::Release(*keys->Key("rightArrow"));
    // The strip's x falls as the credits advance. With an _axisSpeed of 100, it would have to drop
    // by more than 110 over the 75 frames.
    EXPECT_LT(strip->AnchoredPosition().x, before - credits->_axisSpeed * 1.1f);
    app.RunFrame();
    MenuTest::SaveScreenshot("pause_menu_credits_pushed.png");
    // Measured afresh after the key is released, so the arrow's push does not count towards the
    // stick's.
    before = strip->AnchoredPosition().x;
    // A pad plugged in now.
    Engine::Gamepad* pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(Engine::GamepadFamily::Xbox);
    // One queued value holds until another replaces it, so the stick stays fully left for all
    // thirty frames. Left raises x, which takes the credits back against their own drift.
    Engine::InputSystem::QueueValue(pad->LeftStick(), Platform::Vector2{-1, 0});
    app.RunFrames(30);
    EXPECT_GT(strip->AnchoredPosition().x, before + credits->_axisSpeed * 0.4f);
    // A slight tilt instead of zero, to show that a stick not quite at rest counts as no input.
    // The single frame lets the new value take effect before the position is measured.
    Engine::InputSystem::QueueValue(pad->LeftStick(), Platform::Vector2{0.1f, 0});
    app.RunFrame();
    before = strip->AnchoredPosition().x;
    app.RunFrames(30);
    EXPECT_LT(strip->AnchoredPosition().x, before) << "inside the dead zone they run on by themselves";
    // The lower bound tells drifting from pushing: in thirty frames the strip must move by less
    // than one _autoSpeed, so an _autoSpeed of 40 would allow a drop of under 40.
    EXPECT_GT(strip->AnchoredPosition().x, before - credits->_autoSpeed);

    // Escape fades them out and the menu has the keys again.
    QOVATest::PressKey(app, SDLK_ESCAPE);
    ASSERT_TRUE(app.RunUntil([&] { return !page->ActiveSelf(); }, 60));
    // Escape must close the credits page alone. The pause menu stays open, takes input again and
    // has its selection back on the entry that opened the page.
    EXPECT_TRUE(top->IsPauseMenuOpen());
    EXPECT_TRUE(menu->GetTransform().Find("MainPanel")->GetGameObject()->GetComponent<Engine::UI::CanvasGroup>()->interactable);
    EXPECT_EQ(events->CurrentSelectedGameObject(), menu->GetTransform().Find("MainPanel/Credits")->GetGameObject());
}

} // namespace CreditsSceneTests
