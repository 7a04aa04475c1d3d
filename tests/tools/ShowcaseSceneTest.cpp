/*
 * Plays the part of a user clicking through CharacterShowcaseScene and checks what carries over
 * from one character to the next: the fixed gender, the place in the shuffled list of expressions
 * and the height the character stands at. OnLoaded makes the first character and each stereotype
 * click makes another, which takes the next act. The last test draws six of them into one picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "characters/ColorData.h"
#include "engine/Application.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "model/state/GameState.h"
#include "support/LogCapture.h"
#include "tools/content/CharacterShowcaseScene.h"
#include "tools/content/ToolPicture.h"
#include "ToolScreenshot.h"

using namespace QOVA;
using Tools::CharacterShowcaseScene;

namespace ShowcaseSceneTests {

class ShowcaseSceneTest : public GenerationTest::ShippedPackTest {
protected:
    // The base set-up goes first; after it each test gets a GameState of its own, so nothing a
    // scene writes there reaches the next test.
    void SetUp() override {
        GenerationTest::ShippedPackTest::SetUp();
        Model::GameState::Set(std::make_shared<Model::GameState>());
    }
    QOVATest::LogCapture log;
};

TEST_F(ShowcaseSceneTest, AFixedNonBinaryGenderMakesEveryNewCharacterUnisex) {
    CharacterShowcaseScene scene;
    scene.OnLoaded();
    EXPECT_TRUE(log.Contains("Scene LOADED - Showcase"));
    EXPECT_EQ(scene.SelectedStereotypeButton(), 0);
    // Kept to show that a gender click only stores the choice and leaves the present character
    // alone.
    auto first = scene.CurrentCharacter();
    scene.FixedGenderClicked(Model::Gender::NonBinary);
    EXPECT_EQ(scene.CurrentCharacter(), first); // applies from the next click
    EXPECT_EQ(scene.SelectedGenderButton(), 2);
    // Characters are random, so several are made: one right result could be luck.
    for (int i = 0; i < 4; ++i) {
        scene.RandomStereotypeClicked(Model::Stereotype::Sporty);
        EXPECT_EQ(scene.CurrentCharacter()->Gender, Model::Gender::NonBinary);
        EXPECT_EQ(scene.CurrentCharacter()->NonBinaryType, Model::NonBinaryType::Unisex);
        EXPECT_EQ(scene.CurrentCharacter()->Stereotype, Model::Stereotype::Sporty);
    }
    EXPECT_EQ(scene.SelectedStereotypeButton(), 6);
    // A second click on the same gender releases it, which shows as button -1. Clicking another
    // gender replaces the choice instead, as Male followed by Female does below.
    scene.FixedGenderClicked(Model::Gender::NonBinary);
    EXPECT_FALSE(scene.FixedGender());
    EXPECT_EQ(scene.SelectedGenderButton(), -1);
    scene.FixedGenderClicked(Model::Gender::Male);
    scene.FixedGenderClicked(Model::Gender::Female);
    EXPECT_EQ(scene.FixedGender(), Model::Gender::Female);
    EXPECT_EQ(CharacterShowcaseScene::GenderImage(Model::Gender::NonBinary), "IC_Gender_N");
}

TEST_F(ShowcaseSceneTest, TheSeventhCharacterOpensAFreshlyShuffledList) {
    CharacterShowcaseScene scene;
    scene.OnLoaded();
    // The first act belongs to the character made by OnLoaded; with the five clicks that makes six
    // acts, one for each expression.
    std::vector<std::string> acts{scene.CurrentAct()};
    for (int i = 0; i < 5; ++i) {
        scene.RandomStereotypeClicked(Model::Stereotype::Glam);
        acts.push_back(scene.CurrentAct());
    }
    // The index points at the next act to use. After the sixth it is back at 0, so the seventh
    // character takes entry 0 and leaves the index at 1.
    EXPECT_EQ(scene.ExpressionIndex(), 0);
    auto sorted = acts;
    std::sort(sorted.begin(), sorted.end());
    // A copy, so sorting it leaves the scene's own shuffled order as it was.
    auto names = scene.Expressions();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(sorted, names); // each expression once
    scene.RandomStereotypeClicked(Model::Stereotype::Glam);
    EXPECT_EQ(scene.CurrentAct(), scene.Expressions()[0]);
    EXPECT_EQ(scene.ExpressionIndex(), 1);
}

TEST_F(ShowcaseSceneTest, WithAnimationsTheCharacterStandsRaisedAndPlaysClips) {
    CharacterShowcaseScene scene(true, 0.75f);
    scene.OnLoaded();
    EXPECT_FLOAT_EQ(scene.CharacterPosY(), 0.75f);
    EXPECT_NE(std::find(scene.Animations().begin(), scene.Animations().end(), scene.CurrentAct()),
              scene.Animations().end());
    // The height must hold for a character made by a click too, not just for the first.
    scene.RandomStereotypeClicked(Model::Stereotype::Arty);
    EXPECT_FLOAT_EQ(scene.CharacterPosY(), 0.75f);
}

TEST_F(ShowcaseSceneTest, SixCharactersAreDrawnWithTheirExpressions) {
    ColorData::Clear();
    ColorData::Init();
    CharacterShowcaseScene scene;
    scene.OnLoaded();
    std::vector<Tools::LineupEntry> entries;
    for (int i = 0; i < 6; ++i) {
        // The first round keeps the character from OnLoaded, so six entries need five clicks.
        if (i > 0) scene.RandomStereotypeClicked(Model::Stereotype::Vintage);
        // The act goes in twice: as small text under the name, and by itself for the drawing to
        // apply.
        entries.push_back({scene.CurrentCharacter(), nullptr,
                           scene.CurrentCharacter()->DisplayName() + "\n<size=80%>" + scene.CurrentAct() + "</size>",
                           scene.CurrentAct(), ""});
    }
    auto layout = Tools::LineupLayout::People();
    Engine::Application app;
    Engine::Application::Options options;
    options.headless = true;
    options.width = layout.Width(entries.size());
    options.height = layout.Height(entries.size());
    ASSERT_TRUE(app.Init(options));
    EXPECT_TRUE(ToolScreenshot("showcase", [&](const std::string& path) {
        return Tools::ToolPicture::DrawLineup(app, entries, layout, "Showcase", path);
    }));
    // Checked after the drawing, because that is when an act without a matching expression would
    // be logged.
    EXPECT_FALSE(log.Contains("No expression with name"));
    app.Shutdown();
    ColorData::Clear();
}

} // namespace ShowcaseSceneTests
