/*
 * Dresses copies of one random character in every colour option of an item, using the shipped
 * content pack, and draws the first few as a picture. The scene turns the checked colours into a
 * list of triples, and CreatePreviews returns one appearance per triple in the same order, which
 * lets the test compare the two lists by index. Colour data and game state are set through static
 * calls, so the fixture prepares them before each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "characters/ColorData.h"
#include "characters/CustomizationCatalogue.h"
#include "engine/Application.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "model/state/GameState.h"
#include "support/LogCapture.h"
#include "tools/content/CharacterClothesCreatorScene.h"
#include "tools/content/ToolPicture.h"
#include "ToolScreenshot.h"

using namespace QOVA;
using Tools::CharacterClothesCreatorScene;
using Mode = CharacterClothesCreatorScene::SelectionMode;

namespace ClothesPreviewTests {

class ClothesPreviewTest : public GenerationTest::ShippedPackTest {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the colour data is loaded and
        // cleared while the base set-up is in place. Clearing before Init drops whatever an
        // earlier test left behind.
        GenerationTest::ShippedPackTest::SetUp();
        Model::GameState::Set(std::make_shared<Model::GameState>());
        ColorData::Clear();
        ColorData::Init();
    }
    void TearDown() override {
        ColorData::Clear();
        GenerationTest::ShippedPackTest::TearDown();
    }
    QOVATest::TempDir dir;
    QOVATest::LogCapture log;
};

TEST_F(ClothesPreviewTest, EveryOptionIsWornByACopyOfTheCharacter) {
    Engine::Application app;
    Engine::Application::Options options;
    auto layout = Tools::LineupLayout::People();
    options.headless = true;
    // The canvas is sized for six people, which is also why at most six entries are drawn below.
    options.width = layout.Width(6);
    options.height = layout.Height(6);
    ASSERT_TRUE(app.Init(options));

    CharacterClothesCreatorScene scene(dir.Path());
    ASSERT_TRUE(scene.SelectSheet("inner_clothes"));
    scene.SelectItem(2);
    for (int colour : {9, 27, 2}) scene.SetColorChecked(Mode::PrimaryColor, colour, true);
    // Whether the item takes a second or an overlay colour depends on the shipped tables, so those
    // pools are filled on demand and the expected options are read back from the scene instead of
    // being written out here.
    if (scene.CurrentItemHasSecondColor())
        for (int colour : {1, 26}) scene.SetColorChecked(Mode::SecondColorPool, colour, true);
    if (scene.CurrentItemHasOverlayColor()) scene.SetColorChecked(Mode::OverlayColorPool, 2, true);
    auto optionsList = scene.CreateThreeColorDataForCurrentItem();
    ASSERT_FALSE(optionsList.empty());

    auto character = scene.RandomStereotypeCharacter(Model::Stereotype::Hipster);
    EXPECT_EQ(character->Appearance.Clothing.count("clothesOuter"), 0u); // it would hide the item
    auto previews = scene.CreatePreviews(*character, std::nullopt);
    ASSERT_EQ(previews.size(), optionsList.size());
    for (std::size_t i = 0; i < previews.size(); ++i) {
        auto& look = *previews[i].appearance;
        EXPECT_EQ(look.Clothing.at("clothesInner"), 2);
        EXPECT_EQ(look.Clothing.at("clothesInnerColor"), optionsList[i].color1);
        // A negative second colour means that the option has none, so there is nothing to compare.
        if (optionsList[i].color2 >= 0) {
            EXPECT_EQ(look.Clothing.at("clothesInnerColor2"), optionsList[i].color2);
        }
    }
    EXPECT_NE(previews[0].caption.find("</color>"), std::string::npos);

    // For one type, options whose primary colour suits it for neither gender are left out.
    auto colors = Model::GenerationTable::Get("clothes_colour");
    auto m = colors.ColumnIndex("m_hipster"), f = colors.ColumnIndex("hipster");
    std::size_t suiting = 0;
    // Counts the expected previews straight from the colour table, with color1 as the row. One
    // non-zero cell, for men or for women, is enough to keep an option, and the second and overlay
    // colours play no part.
    for (auto& o : optionsList)
        if (colors.Cell(o.color1, m) != "0" || colors.Cell(o.color1, f) != "0") ++suiting;
    EXPECT_EQ(scene.CreatePreviews(*character, Model::Stereotype::Hipster).size(), suiting);

    std::vector<Tools::LineupEntry> entries;
    // The entries share one character and differ in appearance, so the picture shows the same
    // person in up to six outfits.
    for (std::size_t i = 0; i < previews.size() && i < 6; ++i)
        entries.push_back({character, previews[i].appearance, previews[i].swatchCaption, "", ""});
    EXPECT_TRUE(ToolScreenshot("clothes_options", [&](const std::string& path) {
        return Tools::ToolPicture::DrawLineup(app, entries, layout, "Previewing All Options - inner_clothes item 2", path);
    }));
    app.Shutdown();
}

} // namespace ClothesPreviewTests
