/*
 * Checks the arithmetic that places people in a grid, then drives the stress scene itself through
 * its click handlers and the virtual pad. The placement test needs no application; the others load
 * the scene by name over the shipped design tables and read back its lists, texts and object
 * names. The scene opens with one person, so the expected totals are one more than the clicks that
 * add.
 */
#include <gtest/gtest.h>

#include "DevSceneFixture.h"
#include "characters/ColorData.h"
#include "characters/SceneCharacter.h"
#include "characters/UICharacter.h"
#include "engine/GameObject.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "model/state/GameState.h"
#include "support/screen/ScreenCheck.h"
#include "tools/dev/CharacterStressTestScene.h"

using QOVA::Tools::CharacterStressTestScene;

namespace CharacterStressTestSceneTests {

TEST(CharacterStressPlacementTest, TheThirteenthPersonStartsANewBlockAtTheTopLeft) {
    // The fields are the first cell, the step between cells, the scale and the offset between
    // blocks. With 4 columns and 3 rows a block holds 12 people: index 11 is column 3, row 2,
    // giving x = -6 + 3 * 3 = 3 and y = 1 - 2 * 3.5 = -6. Index 12 goes back to the first cell but
    // 14 further right, at x = 8, and index 23 adds 9 to that for 17.
    const CharacterStressTestScene::Layout layout{{-6, 1}, {3, -3.5f}, 0.5f, 14};
    struct Case {
        int index;
        float x, y;
    };
    for (const Case& c : {Case{0, -6, 1}, Case{3, 3, 1}, Case{4, -6, -2.5f}, Case{11, 3, -6}, Case{12, 8, 1},
                          Case{13, 11, 1}, Case{23, 17, -6}}) {
        SCOPED_TRACE(c.index);
        auto place = CharacterStressTestScene::Place(c.index, layout, 4, 3);
        EXPECT_FLOAT_EQ(place.position.x, c.x);
        EXPECT_FLOAT_EQ(place.position.y, c.y);
        EXPECT_FLOAT_EQ(place.position.z, 0);
        EXPECT_FLOAT_EQ(place.scale.x, 0.5f);
        EXPECT_FLOAT_EQ(place.scale.z, 1);
    }
}

class CharacterStressTestSceneTest : public DevTest::ShippedPackFixture {
protected:
    void SetUp() override {
        ShippedPackFixture::SetUp();
        ASSERT_TRUE(packLoaded);
        // The generation table gets the suite's pack as a raw pointer, so TearDown has to take it
        // back before the suite deletes the pack. Caches are dropped at both points to keep values
        // read from one database out of the next test.
        QOVA::Model::GenerationTable::UseDatabase(pack);
        GenerationTest::ForgetCaches();
        QOVA::Model::ColorData::Init();
        QOVA::ColorData::Init();
        QOVA::Model::GameState::Set(std::make_shared<QOVA::Model::GameState>());
        CharacterStressTestScene::Register();
        LoadScene(CharacterStressTestScene::SceneName);
        scene = Engine::GameObject::Find(CharacterStressTestScene::SceneName)->GetComponent<CharacterStressTestScene>();
        ASSERT_NE(scene, nullptr);
    }
    void TearDown() override {
        QOVA::Model::GameState::Set(nullptr);
        QOVA::Model::GenerationTable::UseDatabase(nullptr);
        GenerationTest::ForgetCaches();
        QOVA::ColorData::Clear();
        ShippedPackFixture::TearDown();
    }
    CharacterStressTestScene* scene = nullptr;
};

TEST_F(CharacterStressTestSceneTest, PeopleAreAddedRemovedAndResetWithTheirCount) {
    ASSERT_EQ(scene->SceneCharacters().size(), 1u);
    EXPECT_EQ(scene->CountText(), "1 character");
    EXPECT_EQ(scene->SceneCharacters()[0]->GetGameObject()->Name(), "SceneCharacter0001");
    for (int i = 0; i < 4; ++i) scene->AddCharacterClicked();
    EXPECT_EQ(scene->CountText(), "5 characters");
    EXPECT_EQ(scene->SceneCharacters()[4]->GetGameObject()->Name(), "SceneCharacter0005");
    scene->RemoveCharacterClicked();
    EXPECT_EQ(scene->CountText(), "4 characters");
    scene->ResetClicked();
    EXPECT_EQ(scene->CountText(), "1 character");
    scene->RemoveCharacterClicked();
    scene->RemoveCharacterClicked(); // none left: nothing happens
    EXPECT_EQ(scene->CountText(), "0 characters");
    app.RunFrame();
}

TEST_F(CharacterStressTestSceneTest, InterfaceModeMirrorsEveryPersonAndSwitchingBackRemovesTheMirrors) {
    scene->AddCharacterClicked();
    scene->AddCharacterClicked();
    scene->ChangeTestModeClicked();
    EXPECT_EQ(scene->ModeText(), "UI Characters");
    // Three people exist here, one from the load and two added, so the switch makes three mirrors;
    // adding or removing a person after that changes both lists together.
    ASSERT_EQ(scene->UICharacters().size(), 3u);
    scene->AddCharacterClicked();
    EXPECT_EQ(scene->UICharacters().size(), 4u);
    EXPECT_EQ(scene->UICharacters()[3]->GetGameObject()->Name(), "UICharacter0004");
    scene->RemoveCharacterClicked();
    EXPECT_EQ(scene->UICharacters().size(), 3u);
    app.RunFrames(2);
    scene->ChangeTestModeClicked();
    EXPECT_EQ(scene->ModeText(), "Scene Characters");
    EXPECT_TRUE(scene->UICharacters().empty());
    EXPECT_EQ(scene->SceneCharacters().size(), 3u);
    app.RunFrame();
}

TEST_F(CharacterStressTestSceneTest, ThePadAddsPeopleToTheGrid) {
    auto* events = Engine::UI::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    events->SetSelectedGameObject(Engine::GameObject::Find("Add"));
    app.RunFrame();
    // The selection stays on the button between presses, so five taps bring the one person to six.
    for (int i = 0; i < 5; ++i) Tap(pad->ButtonSouth());
    EXPECT_EQ(scene->SceneCharacters().size(), 6u);
    Tap(*pad->Control("dpad/right"));
    EXPECT_EQ(Selected(), "Remove");
    app.RunFrames(3);
    QOVATest::Screen::Shot("tools_character_stress_test");
}

} // namespace CharacterStressTestSceneTests
