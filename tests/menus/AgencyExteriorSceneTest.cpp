/*
 * Plays the agency building's scene from loading to the last lock-in and checks that the chooser
 * panel, the building and the stored progress stay in step. SetUp installs the tables, texts and a
 * new game state before the scene loads, then takes the upgrader and the chooser from the scene's
 * root. A pick in the chooser is previewed on the building, a lock-in stores it and raises the
 * building's level, and the chooser opens the next level once the reveal is over. A second test
 * compares the building's sections with the tables.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "menus/MenuScenes.h"
#include "menus/exterior/AgencyExteriorStandAlone.h"
#include "menus/exterior/AgencyExteriorUI.h"
#include "menus/exterior/AgencyExteriorUpgrade.h"
#include "menus/exterior/AgencyExteriorUpgrader.h"
#include "model/state/GameState.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/TextAssets.h"
#include "support/TableGuard.h"
#include "menus/MenuScreenSupport.h"
#include "menus/MenuScreenshot.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStyles.h"
#include "ui/WidgetFixture.h"

using namespace QOVA;

namespace AgencyExteriorSceneTests {

// The building's stand-alone scene with the shipped tables and English texts, played with the keyboard.
class AgencyExteriorSceneTest : public QOVATest::WidgetFixture {
protected:
    int ScreenWidth() const override { return 960; }
    void SetUp() override {
        WidgetFixture::SetUp();
        MenuTest::UseShippedTables(tables, {"agency_exterior", "agency_exterior_progression", "agency_exterior_colour"});
        MenuTest::UseShippedEnglish({"en_UIText"});
        MenuTest::AttachKeyboardAndMouse(app);
        state = std::make_shared<Model::GameState>();
        Model::GameState::Set(state);
        // Switches off the fixture's own canvas; the interface under test arrives with the loaded
        // scene.
        canvas->GetGameObject()->SetActive(false);
        MenuScenes::Register();
        Engine::SceneManager::LoadSceneAsync(AgencyExteriorStandAlone::SceneName);
        // Loading is asynchronous. The scene's root object bears the scene's name, so finding it
        // shows that the load got that far; the two frames after it let the scene run before its
        // parts are read.
        ASSERT_TRUE(app.RunUntil([&] { return Engine::GameObject::Find(AgencyExteriorStandAlone::SceneName); }, 30));
        app.RunFrames(2);
        Engine::GameObject* root = Engine::GameObject::Find(AgencyExteriorStandAlone::SceneName);
        auto* standAlone = root->GetComponent<AgencyExteriorStandAlone>();
        upgrader = standAlone->_upgrader.Get();
        chooser = standAlone->_chooser.Get();
        ASSERT_TRUE(upgrader && chooser);
    }
    void TearDown() override {
        // The game state and the texts are global, so they are cleared here to keep one test's
        // progress from reaching the next.
        Model::GameState::Set(nullptr);
        Model::GameText::Reset();
        WidgetFixture::TearDown();
        Engine::InputSystem::Reset();
    }
    void Key(SDL_Keycode key) { MenuTest::PressKey(app, key); }
    Engine::GameObject* Selected() { return Engine::UI::EventSystem::Current()->CurrentSelectedGameObject(); }

    QOVATest::TableGuard tables;
    std::shared_ptr<Model::GameState> state;
    AgencyExteriorUpgrader* upgrader = nullptr;
    AgencyExteriorUI* chooser = nullptr;
};

TEST_F(AgencyExteriorSceneTest, TheBuildingGrowsAsTheKeyboardPicksLooksAndColours) {
    // With nothing stored, sections 0 and 1 are already standing, so the first choice is for level
    // 2.
    EXPECT_TRUE(upgrader->Section(0)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(upgrader->Section(1)->GetGameObject()->ActiveSelf());
    ASSERT_EQ(chooser->CurrentLevel(), 2) << "a new agency chooses its first floor";
    EXPECT_EQ(upgrader->PreviewedLevel(), 2);

    // Sets a known starting point, so that one step to the right must reach the second look.
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(chooser->_optionsButtons[0].Get()->GetGameObject());
    Key(SDLK_RIGHT);
    EXPECT_EQ(Selected(), chooser->_optionsButtons[1].Get()->GetGameObject());
    Key(SDLK_RETURN);
    EXPECT_EQ(chooser->CurrentOption(), 1);
    EXPECT_EQ(upgrader->Section(2)->ShownOption(), 1) << "the building previews the pick";
    Key(SDLK_DOWN);
    // Going down may land on any colour of the row, so the index is looked up rather than assumed.
    // It stays -1 if the focus is not on a colour of the first row.
    int focused = -1;
    for (size_t i = 0; i < chooser->_colorsButtons1.size(); ++i)
        if (Selected() == chooser->_colorsButtons1[i].Get()->GetGameObject()) focused = static_cast<int>(i);
    ASSERT_GE(focused, 0) << "down from the looks reaches the colours";
    Key(SDLK_RIGHT);
    Key(SDLK_RETURN);
    // Makes sure that a colour lies to the right before it is used as an index. With the focus on
    // colour 0, the step right and return must give Colors()[1].
    ASSERT_LT(focused + 1, static_cast<int>(chooser->Colors().size()));
    EXPECT_EQ(chooser->CurrentColor(), chooser->Colors()[static_cast<size_t>(focused + 1)]);
    RunSeconds(0.5);
    MenuTest::SaveScreenshot("agency_exterior_choosing_first_floor.png");

    chooser->_lockInButton.Get()->Button()->onClick.Invoke();
    EXPECT_EQ(state->Progression.AgencyProgression.Upgrades.at(2).OptionIndex, 1);
    // The building's level rises at the lock-in itself, while the chooser follows only after the
    // reveal.
    EXPECT_EQ(upgrader->CurrentLevel(), 3);
    RunSeconds(0.3);
    MenuTest::SaveScreenshot("agency_exterior_silhouette.png");
    // With the 0.3 seconds before the screenshot this makes 2 seconds, enough for the reveal to
    // end and the chooser to open level 3.
    RunSeconds(1.7);
    ASSERT_EQ(chooser->CurrentLevel(), 3) << "after the reveal the paint is chosen";
    EXPECT_FALSE(chooser->_optionsContainer.Get()->GetGameObject()->ActiveSelf());

    // Lock in every later upgrade with its first look; the last one leaves a finished building.
    for (int level = 3; level < upgrader->NumberOfSections(); ++level) {
        ASSERT_EQ(chooser->CurrentLevel(), level);
        // Upgrade 7 takes look 1 instead. The look is set before the colour because each look has
        // its own list of colours.
        if (level == 7) chooser->SetCurrentOption(1);
        // The remainder keeps the index inside the list and varies the picks: level 5 with three
        // colours takes colour 2. An empty list is skipped, as there would be nothing to divide
        // by.
        if (!chooser->Colors().empty()) chooser->SetColor(level % static_cast<int>(chooser->Colors().size()));
        chooser->LockedInCurrentLevel();
        // Each reveal must finish before the next round, which expects the chooser to stand at the
        // next level.
        RunSeconds(2);
    }
    EXPECT_EQ(upgrader->CurrentLevel(), upgrader->NumberOfSections());
    EXPECT_FALSE(chooser->GetGameObject()->ActiveSelf());
    EXPECT_EQ(state->Progression.AgencyProgression.Upgrades.size(), 8u);
    MenuTest::SaveScreenshot("agency_exterior_finished.png");
}

} // namespace AgencyExteriorSceneTests

namespace AgencyExteriorSceneTests {

TEST_F(AgencyExteriorSceneTest, EverySectionHasTheLooksAndTheUpgradeRowsTheTablesGiveIt) {
    // Sets the tables up again, so the counts below come from them whatever level the scene has
    // opened.
    chooser->SetupTables();
    // The highest upgrade is an index counted from 0 and the sections are a number, hence the one
    // added.
    EXPECT_EQ(chooser->MaxUpgradeLevel() + 1, upgrader->NumberOfSections());
    for (int level = 0; level < upgrader->NumberOfSections(); ++level) {
        const int looks = static_cast<int>(upgrader->Section(level)->_upgradeOptions.size());
        EXPECT_EQ(looks, chooser->OptionCount(level)) << "upgrade " << level;
        // The panel has a fixed row of look buttons; a look beyond the last one could not be
        // picked.
        EXPECT_LE(looks, static_cast<int>(chooser->_optionsButtons.size())) << "upgrade " << level;
        // A look with nothing to tint would leave the player's colour without any effect on the
        // building.
        for (int look = 0; look < looks; ++look)
            EXPECT_TRUE(upgrader->HasLevelTintable(level, look)) << "upgrade " << level << " look " << look;
    }
}

} // namespace AgencyExteriorSceneTests
