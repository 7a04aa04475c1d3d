/*
 * Tests a scene for trying out upgrades of the agency's exterior, in which the UI component holds
 * the current level and option and the upgrader holds the options locked in, keyed by level. SetUp
 * loads the scene and finds both components; the tests then act through the UI's methods or the
 * pad and compare both sides.
 */
#include <gtest/gtest.h>

#include "DevSceneFixture.h"
#include "engine/GameObject.h"
#include "menus/MenuScreenSupport.h"
#include "menus/exterior/AgencyExteriorUpgrader.h"
#include "model/state/GameState.h"
#include "support/screen/ScreenCheck.h"
#include "tools/dev/AgencyExtriorTestUI.h"

using QOVA::Tools::AgencyExtriorTestUI;

namespace AgencyExtriorTestUITests {

class AgencyExtriorTestUITest : public DevTest::DevSceneFixture {
protected:
    // The tables, the game state and the scene's registration must be in place before LoadScene. A
    // failed assertion here keeps the test body from running, so the tests use both pointers
    // unchecked.
    void SetUp() override {
        DevSceneFixture::SetUp();
        MenuTest::UseShippedTables(tables, {"agency_exterior", "agency_exterior_progression", "agency_exterior_colour"});
        QOVA::Model::GameState::Set(std::make_shared<QOVA::Model::GameState>());
        AgencyExtriorTestUI::Register();
        LoadScene(AgencyExtriorTestUI::SceneName);
        app.RunFrame();
        auto* root = Engine::GameObject::Find(AgencyExtriorTestUI::SceneName);
        ASSERT_NE(root, nullptr);
        ui = root->GetComponent<AgencyExtriorTestUI>();
        upgrader = root->GetComponentInChildren<QOVA::AgencyExteriorUpgrader>(true);
        ASSERT_TRUE(ui && upgrader);
    }
    void TearDown() override {
        QOVA::Model::GameState::Set(nullptr);
        DevSceneFixture::TearDown();
    }
    // Keeps just the levels, in the order the upgrader's map yields them; the tests compare whole
    // vectors, so that order counts.
    std::vector<int> Levels() const {
        std::vector<int> levels;
        for (const auto& [level, option] : upgrader->CurrentUpgradeOptions()) levels.push_back(level);
        return levels;
    }
    // Both point into the loaded scene and are looked up anew for each test; the fixture does not
    // own them.
    AgencyExtriorTestUI* ui = nullptr;
    QOVA::AgencyExteriorUpgrader* upgrader = nullptr;
};

TEST_F(AgencyExtriorTestUITest, LockingInBuildsLevelByLevelAndRemovingStepsBack) {
    EXPECT_EQ(ui->CurrentLevel(), 1);
    EXPECT_EQ(ui->LevelText(), "1");
    EXPECT_EQ(Levels(), std::vector<int>{0});
    // Locking in stores option 2 under level 1, moves on to level 2 and sets the option back to 0
    // for it.
    ui->SetCurrentOption(2);
    ui->LockedInCurrentLevel();
    EXPECT_EQ(ui->CurrentLevel(), 2);
    EXPECT_EQ(ui->CurrentOption(), 0);
    EXPECT_EQ(Levels(), (std::vector<int>{0, 1}));
    EXPECT_EQ(upgrader->CurrentUpgradeOptions().at(1), 2);
    ui->RemoveLastUpgrade();
    EXPECT_EQ(ui->CurrentLevel(), 1);
    EXPECT_EQ(Levels(), std::vector<int>{0});
    // The first call goes from level 1 to 0 and drops the entry of level 0, the second finds
    // nothing left to remove.
    ui->RemoveLastUpgrade();
    ui->RemoveLastUpgrade(); // not below level 0
    EXPECT_EQ(ui->CurrentLevel(), 0);
    EXPECT_TRUE(Levels().empty());
}

TEST_F(AgencyExtriorTestUITest, RandomizingLocksInEveryLevelUpToTheTopAndStops) {
    ui->RandomizeAll();
    EXPECT_EQ(ui->LevelText(), "20");
    EXPECT_EQ(ui->CurrentLevel(), 20);
    // Level 0 went with the removal; every level from the start that has a section was locked in.
    std::vector<int> expected;
    // The count includes section 0, so the last level with a section is NumberOfSections() - 1.
    for (int level = 1; level < upgrader->NumberOfSections(); ++level) expected.push_back(level);
    EXPECT_EQ(Levels(), expected);
    ui->LockedInCurrentLevel(); // at the top nothing happens
    EXPECT_EQ(ui->CurrentLevel(), 20);
}

TEST_F(AgencyExtriorTestUITest, ThePadChoosesAnOptionAndLocksItIn) {
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(Engine::GameObject::Find("Option 1"));
    app.RunFrame();
    Tap(*pad->Control("dpad/down"));
    EXPECT_EQ(Selected(), "Option 2");
    Tap(pad->ButtonSouth());
    // Options count from 0 while the button names count from 1, so "Option 2" is option 1.
    EXPECT_EQ(ui->CurrentOption(), 1);
    for (int i = 0; i < 2; ++i) Tap(*pad->Control("dpad/down"));
    EXPECT_EQ(Selected(), "Lock in");
    Tap(pad->ButtonSouth());
    EXPECT_EQ(ui->CurrentLevel(), 2);
    EXPECT_EQ(upgrader->CurrentUpgradeOptions().at(1), 1);
    app.RunFrames(120);
    QOVATest::Screen::Shot("tools_agency_exterior_test_ui");
}

} // namespace AgencyExtriorTestUITests
