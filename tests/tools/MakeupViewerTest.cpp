/*
 * Drives MakeupViewerScene directly, without the screen that shows it: a test calls OnLoaded,
 * picks list entries by index or by step, then reads the previews built for that choice. Most
 * expected counts come from the generation tables, so they follow the data, with a few fixed
 * values pinned on top. The last test draws the previews into a picture with a headless
 * application.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "characters/ColorData.h"
#include "characters/SceneCharacter.h"
#include "engine/Application.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "support/LogCapture.h"
#include "tools/content/MakeupViewerScene.h"
#include "tools/content/ToolPicture.h"
#include "ToolScreenshot.h"

using namespace QOVA;
using Tools::MakeupViewerScene;

namespace MakeupViewerTests {

// Gives -1 for a feature the appearance lacks, so an expected -1 below means "not set".
int Feature(const Model::CharacterAppearance& a, const std::string& key) {
    std::int32_t v = -1;
    return a.TryGetFeature(key, v) ? v : -1;
}

class MakeupViewerTest : public GenerationTest::ShippedPackTest {
protected:
    // Length() counts row 0, which the lists and previews leave out: they hold Length() - 1
    // entries, and entry i stands for row i + 1.
    static int Rows(const std::string& table) { return Model::GenerationTable::Get(table).Length(); }
    QOVATest::LogCapture log;
};

TEST_F(MakeupViewerTest, EveryColourRowOfTheTypeGetsAPreviewOnTheBaseFace) {
    MakeupViewerScene viewer;
    EXPECT_EQ(viewer.Character()->ID(), -100);
    viewer.OnLoaded();
    EXPECT_EQ(static_cast<int>(viewer.SkinColorList().entries.size()), Rows("skin_colour") - 1);
    EXPECT_EQ(viewer.SkinColorList().entries[0], "pale");
    EXPECT_EQ(viewer.MakeupTypeList().entries, MakeupViewerScene::makeupTypesArray);
    EXPECT_TRUE(viewer.ItemList().shown);
    EXPECT_TRUE(viewer.HeavinessList().shown);
    // Indexes count from 0 and features from 1: skin index 2 must arrive as skinColor 3, item
    // index 1 as blush 2 and heaviness index 2 as makeupHeavy 3.
    viewer.OnSkinColorIndexChanged(2);
    viewer.OnMakeupItemIndexChanged(1);
    viewer.OnHeavynessIndexChanged(2);
    auto& previews = viewer.Previews();
    ASSERT_EQ(static_cast<int>(previews.size()), Rows("blush_colour") - 1);
    for (std::size_t i = 0; i < previews.size(); ++i) {
        auto& a = *previews[i].appearance;
        EXPECT_EQ(Feature(a, "blushColor"), static_cast<int>(i) + 1);
        EXPECT_EQ(Feature(a, "blush"), 2);
        EXPECT_EQ(Feature(a, "makeupHeavy"), 3);
        EXPECT_EQ(Feature(a, "skinColor"), 3);
        EXPECT_EQ(Feature(a, "eyes"), 7);
        EXPECT_EQ(Feature(a, "mouth"), 3);
        EXPECT_EQ(Feature(a, "hairColor"), -1); // the random look is gone
        EXPECT_EQ(a.Clothing.size(), 1u);
        EXPECT_FLOAT_EQ(a.EyesScale, 0.5f);
    }
    EXPECT_EQ(previews[0].label, "pink");
    // Compares the pointers: previews sharing one appearance would both show the colour written
    // last.
    EXPECT_NE(previews[0].appearance, previews[1].appearance);
}

TEST_F(MakeupViewerTest, LipstickHidesTheItemAndHeavinessListsAndStartsBare) {
    MakeupViewerScene viewer;
    viewer.OnLoaded();
    viewer.OnHeavynessIndexChanged(1);
    viewer.MoveMakeupTypeIndex(-1); // wraps from blush to lipstick
    EXPECT_EQ(viewer.MakeupTypeList().value, 2);
    EXPECT_FALSE(viewer.ItemList().shown);
    EXPECT_FALSE(viewer.HeavinessList().shown);
    auto& previews = viewer.Previews();
    ASSERT_EQ(static_cast<int>(previews.size()), Rows("lipstick_colour") - 1); // rows 0 to 8: eight
    EXPECT_EQ(previews.size(), 8u);
    // The first face goes without lipstick but keeps the label of row 1; the second carries row 2
    // as usual.
    EXPECT_EQ(Feature(*previews[0].appearance, "lipstickColor"), -1);
    EXPECT_EQ(previews[0].label, Tools::ToolPicture::RowName("lipstick_colour", 1));
    EXPECT_EQ(Feature(*previews[1].appearance, "lipstickColor"), 2);
    // Heaviness index 1 was picked while its list was still shown. Hiding the list must not drop
    // it, so 1 + 1 = 2 arrives here.
    EXPECT_EQ(Feature(*previews[1].appearance, "makeupHeavy"), 2);
    EXPECT_EQ(Feature(*previews[1].appearance, "blush"), -1);
}

TEST_F(MakeupViewerTest, SteppingWrapsAtBothEnds) {
    MakeupViewerScene viewer;
    viewer.OnLoaded();
    int skins = static_cast<int>(viewer.SkinColorList().entries.size());
    viewer.MoveSkinColourIndex(-1);
    EXPECT_EQ(viewer.SkinColorList().value, skins - 1);
    EXPECT_EQ(Feature(*viewer.Previews()[0].appearance, "skinColor"), skins);
    viewer.MoveSkinColourIndex(1);
    EXPECT_EQ(viewer.SkinColorList().value, 0);
    viewer.MoveMakeupTypeIndex(1);
    EXPECT_EQ(viewer.MakeupTypeList().value, 1);
    EXPECT_EQ(static_cast<int>(viewer.Previews().size()), Rows("eyeshadow_colour") - 1);
    // The item index is still 0 here, so a step of -2 wraps to the last entry but one.
    viewer.MoveMakeupItemIndex(-2);
    EXPECT_EQ(viewer.ItemList().value, static_cast<int>(viewer.ItemList().entries.size()) - 2);
    viewer.OnMakeupTypeIndexChanged(7); // no such type: no previews
    EXPECT_TRUE(viewer.Previews().empty());
}

TEST_F(MakeupViewerTest, ThePreviewsAreDrawnSideBySideWithTheirColourNames) {
    ColorData::Clear();
    ColorData::Init();
    MakeupViewerScene viewer;
    viewer.OnLoaded();
    viewer.OnMakeupTypeIndexChanged(1);
    viewer.OnMakeupItemIndexChanged(1);
    viewer.OnHeavynessIndexChanged(2);
    std::vector<Tools::LineupEntry> entries;
    for (auto& preview : viewer.Previews())
        entries.push_back({viewer.Character(), preview.appearance,
                           Tools::ToolPicture::SwatchLabel("eyeshadow_colour", preview.colorRow), "", ""});
    auto layout = Tools::LineupLayout::Faces();
    Engine::Application app;
    Engine::Application::Options options;
    options.headless = true;
    // The picture size depends on the number of faces, so the entries are collected before the
    // application starts.
    options.width = layout.Width(entries.size());
    options.height = layout.Height(entries.size());
    ASSERT_TRUE(app.Init(options));
    EXPECT_TRUE(ToolScreenshot("makeup_viewer", [&](const std::string& path) {
        return Tools::ToolPicture::DrawLineup(app, entries, layout, viewer.Title(), path);
    }));
    // The voice player is a shared slot reached by reference; it is emptied while the application
    // is still up.
    SceneCharacter::VoicePlayer() = nullptr;
    app.Shutdown();
    ColorData::Clear();
}

} // namespace MakeupViewerTests
