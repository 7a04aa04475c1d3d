/*
 * Checks the rules behind the clothes colour catalogue without opening its screen: how an item's
 * record expands into colour options, which extra colours an item takes, and how records are
 * edited, saved and read again. The expansion tests hand JSON straight to a static function. The
 * fixture tests use small tables and matching rig data, where a row's Filename leads to the
 * sprites that decide its extra colours. The scene keeps one catalogue file per sheet below a
 * temporary folder, so a test can compare the file with the record in memory. A last test covers
 * the cleaning of file names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/characters/generation/GenerationTestSupport.h"
#include "platform/serialization/DataTreeJson.h"
#include "support/LogCapture.h"
#include "tools/content/CharacterClothesCreatorScene.h"
#include "tools/content/ToolFiles.h"

using namespace QOVA;
using Tools::CharacterClothesCreatorScene;
using Option = CharacterClothesCreatorScene::ThreeColorData;
using Mode = CharacterClothesCreatorScene::SelectionMode;
using Strategy = CharacterClothesCreatorScene::AdditionalColorsStrategy;

namespace ClothesCatalogueTests {

// Text that does not parse fails the test but does not stop it, so the caller still gets a tree.
Platform::DataTree Json(const std::string& text) {
    Platform::DataTree tree;
    EXPECT_TRUE(Platform::DataTreeJson::Parse(text, tree).Succeeded()) << text;
    return tree;
}

// The result of the read is dropped, so a failed read can show only in the text that a test then
// compares.
std::string ReadFile(const std::string& path) {
    std::string text;
    Tools::ToolFiles::ReadText(path, text);
    return text;
}

// Rig data for the fixture's items: plain, with a second colour, with an overlay, with both.
SceneCharacterCustomizationDataPtr Rig() {
    // Builds assets whose sprite lists are just long enough to answer two questions: is there a
    // second-colour sprite, and does the chosen overlay variant have one?
    auto rig = std::make_shared<SceneCharacterCustomizationData>();
    auto add = [&](const std::string& name, bool second, bool overlay) {
        auto data = std::make_shared<CustomizationData>(name);
        std::vector<CustomizationSprite> seconds;
        if (second) seconds.emplace_back();
        // Each asset starts with an overlay variant that has no sprites, at index 0. A real
        // overlay goes to index 1, which is what the Overlay cell "1" in the hats table points to.
        std::vector<CustomizationOverlayDataPtr> overlays{std::make_shared<CustomizationOverlayData>()};
        if (overlay)
            overlays.push_back(std::make_shared<CustomizationOverlayData>(std::vector<CustomizationSprite>(1)));
        data->SetData(nullptr, {CustomizationSprite()}, seconds, overlays);
        rig->AddAsset(data);
    };
    add("HatNone", false, false);
    add("Cap", false, false);
    add("TwoTone", true, false);
    add("Printed", false, true);
    add("Both", true, true);
    // The table calls this file "Fem" while the rig holds "FemF", so the item is found only if the
    // lookup also tries the name with a gender suffix.
    add("FemF", true, false);
    return rig;
}

class ClothesCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        using GenerationTest::MakeTable;
        using GenerationTest::TypeHeader;
        // The tests count the header as row 0, so hats001 is row 1, "two tone" is row 3 and "bad
        // overlay" is row 8. Row 7 names a file the rig lacks, and row 8 asks for overlay 7 of an
        // asset that has two variants.
        db.Add(MakeTable("hats", {"key,name," + TypeHeader + ",gender_score,Filename,Overlay",
                                  "hats001,none," + GenerationTest::AllTypes(1) + ",0,HatNone,",
                                  "hats002,cap," + GenerationTest::AllTypes(0) + ",0,Cap,",
                                  "hats003,two tone," + GenerationTest::AllTypes(0) + ",0,TwoTone,",
                                  "hats004,printed," + GenerationTest::AllTypes(0) + ",0,Printed,1",
                                  "hats005,both," + GenerationTest::AllTypes(0) + ",1,Both,1",
                                  "hats006,gendered," + GenerationTest::AllTypes(0) + ",0,Fem,",
                                  "hats007,unknown," + GenerationTest::AllTypes(0) + ",0,Nowhere,",
                                  "hats008,bad overlay," + GenerationTest::AllTypes(0) + ",0,Printed,7"}));
        // This table has no Filename column, which the item check has to survive.
        db.Add(MakeTable("glasses", {"key,name", "glasses001,none"}));
        // One row for each Layer value the slot lookup must tell apart, ending with one it does
        // not know.
        db.Add(MakeTable("body_accessories", {"key,name,Layer,Filename", "b1,none,None,Cap", "b2,tattoo,Skin,Cap",
                                              "b3,vest,Inner,Cap", "b4,scarf,Outer,Cap", "b5,odd,Sideways,Cap"}));
    }

    // Each call gives a scene with an empty record over the same folder, so anything carried from
    // one scene to another could come only from the files.
    CharacterClothesCreatorScene Scene() { return CharacterClothesCreatorScene(dir.Path(), Rig()); }

    GenerationTest::FixtureDatabase db;
    QOVATest::TempDir dir;
    QOVATest::LogCapture log;
};

TEST(ClothesOptionExpansion, RecordsExpandInStoredOrder) {
    // `second` and `overlay` say which extra colours the item takes. An expected option lists
    // primary, second and overlay colour, with -1 where there is none.
    struct Case {
        const char* name;
        const char* record;
        bool second, overlay;
        std::vector<Option> expected;
    };
    // The first case stores 5 before 3 to show that the order is the stored one and not sorted. A
    // pool the item needs but lacks gives no options, and so does a pool that is present but
    // empty, even when the item does not need it. In the PerPrimaryColor case primary 1 has no
    // combinations and yields nothing, primary 2 yields one option for each of its three, and the
    // "secondary" pool is ignored.
    const Case cases[] = {
        {"no strategy is a pool of primaries", R"({"primary":{"5":{"value":5},"3":{"value":3}}})", false, false,
         {{5, -1, -1}, {3, -1, -1}}},
        {"an unknown strategy is a pool", R"({"strategy":"Sideways","primary":{"4":{"value":4}}})", false, false,
         {{4, -1, -1}}},
        {"a numeric strategy is a pool", R"({"strategy":"1","primary":{"4":{"value":4,"custom":[{}]}}})", false,
         false, {{4, -1, -1}}},
        {"second pool only", R"({"primary":{"1":{"value":1},"2":{"value":2}},"secondary":{"7":{"value":7}}})", true,
         false, {{1, 7, -1}, {2, 7, -1}}},
        {"overlay pool only", R"({"primary":{"1":{"value":1}},"overlay":{"8":{"value":8},"9":{"value":9}}})", false,
         true, {{1, -1, 8}, {1, -1, 9}}},
        {"a second colour without its pool gives nothing", R"({"primary":{"1":{"value":1}}})", true, false, {}},
        {"an overlay without its pool gives nothing", R"({"primary":{"1":{"value":1}},"secondary":{"2":{"value":2}}})",
         true, true, {}},
        {"an empty pool gives nothing", R"({"primary":{"1":{"value":1}},"secondary":{}})", false, false, {}},
        {"no primaries gives nothing", R"({"secondary":{"2":{"value":2}}})", true, false, {}},
        {"per primary: only custom combinations count",
         R"({"strategy":"PerPrimaryColor","primary":{"1":{"value":1},"2":{"value":2,"custom":[{"2":5,"O":6},{"O":7},{}]}},
            "secondary":{"9":{"value":9}}})",
         true, true, {{2, 5, 6}, {2, -1, 7}, {2, -1, -1}}},
        {"per primary without primaries", R"({"strategy":"PerPrimaryColor"})", true, false, {}},
    };
    for (auto& c : cases) {
        auto record = Json(c.record);
        EXPECT_EQ(CharacterClothesCreatorScene::ExpandOptions(&record, c.second, c.overlay), c.expected) << c.name;
    }
    // No record at all, as for an item without saved colours, gives no options and must not be
    // dereferenced.
    EXPECT_TRUE(CharacterClothesCreatorScene::ExpandOptions(nullptr, false, false).empty());
}

// The overlay changes fastest, then the second colour, then the primary, so an option sits at
// primary * 6 + second * 2 + overlay, counting positions from 0. Option 6 is thus the first with
// primary 2, and option 11 is 1 * 6 + 2 * 2 + 1, the last of each pool.
TEST(ClothesOptionExpansion, TwoPrimariesThreeSecondsTwoOverlaysGiveTwelveNestedOptions) {
    auto record = Json(R"({"strategy":"Pool","primary":{"1":{"value":1},"2":{"value":2}},
        "secondary":{"10":{"value":10},"11":{"value":11},"12":{"value":12}},"overlay":{"20":{"value":20},"21":{"value":21}}})");
    auto options = CharacterClothesCreatorScene::ExpandOptions(&record, true, true);
    ASSERT_EQ(options.size(), 12u);
    EXPECT_EQ(options[0], (Option{1, 10, 20}));
    EXPECT_EQ(options[1], (Option{1, 10, 21}));
    EXPECT_EQ(options[2], (Option{1, 11, 20}));
    EXPECT_EQ(options[6], (Option{2, 10, 20}));
    EXPECT_EQ(options[11], (Option{2, 12, 21}));
}

TEST_F(ClothesCatalogueTest, TheItemCheckReadsSecondSpritesAndOverlayVariants) {
    auto scene = Scene();
    struct Case {
        int row;
        bool second, overlay;
    } cases[] = {{2, false, false}, {3, true, false}, {4, false, true}, {5, true, true},
                 {6, true, false}, {7, false, false}, {8, false, false}};
    for (auto& c : cases) {
        // Both start as true, so an expected false proves that the call wrote the value, also for
        // the rows it can't resolve.
        bool second = true, overlay = true;
        scene.CheckItemForPrimaryAndOverlayColors("hats", c.row, second, overlay);
        EXPECT_EQ(second, c.second) << c.row;
        EXPECT_EQ(overlay, c.overlay) << c.row;
    }
    EXPECT_TRUE(log.Contains("Tried to get customization data with filename Nowhere but it doesn't exist."));
    bool second = true, overlay = true;
    scene.CheckItemForPrimaryAndOverlayColors("glasses", 1, second, overlay);
    EXPECT_FALSE(second || overlay);
    EXPECT_TRUE(log.Contains("Tried to get column Filename on table glasses but it doesn't exist."));
}

// For other known sheets the sheet name alone decides the slot. For body accessories the row's
// Layer does, and "None" counts as inner. An unknown layer or sheet gives an empty result.
TEST_F(ClothesCatalogueTest, BodyAccessoriesTakeTheirSlotFromTheirLayer) {
    auto scene = Scene();
    using S = Model::CharacterClothingStrings;
    EXPECT_EQ(scene.GetClothingStringsArrayForSheetAndItem("hats", 3), S::hat);
    EXPECT_EQ(scene.GetClothingStringsArrayForSheetAndItem("inner_clothes", 3), S::innerClothes);
    EXPECT_EQ(scene.GetClothingStringsArrayForSheetAndItem("body_accessories", 1), S::innerBodyAccessory);
    EXPECT_EQ(scene.GetClothingStringsArrayForSheetAndItem("body_accessories", 2), S::skinBodyAccessory);
    EXPECT_EQ(scene.GetClothingStringsArrayForSheetAndItem("body_accessories", 3), S::innerBodyAccessory);
    EXPECT_EQ(scene.GetClothingStringsArrayForSheetAndItem("body_accessories", 4), S::outerBodyAccessory);
    EXPECT_FALSE(scene.GetClothingStringsArrayForSheetAndItem("body_accessories", 5));
    EXPECT_TRUE(log.Contains("Couldn't find clothing array for body accessory with index 5."));
    EXPECT_FALSE(scene.GetClothingStringsArrayForSheetAndItem("shoes", 1));
}

TEST_F(ClothesCatalogueTest, CheckingColoursBuildsTheRecordAndUncheckingDropsCustomCombinations) {
    auto scene = Scene();
    ASSERT_TRUE(scene.SelectSheet("hats"));
    // A missing catalogue is the normal start for a sheet: it is logged, yet the selection
    // succeeds.
    EXPECT_TRUE(log.Contains("File doesn't exist for hats."));
    // Row 5 takes both a second colour and an overlay, so a primary colour alone is not enough to
    // make an option.
    scene.SelectItem(5);
    EXPECT_TRUE(scene.CurrentItemNeedsAdditionalColorSetup());
    scene.SetColorChecked(Mode::PrimaryColor, 12, true);
    scene.SetColorChecked(Mode::PrimaryColor, 12, true); // no duplicate
    scene.SetColorChecked(Mode::PrimaryColor, 4, true);
    EXPECT_TRUE(log.Contains("Color 12 is now checked."));
    EXPECT_TRUE(scene.CreateThreeColorDataForCurrentItem().empty()); // pools not set up yet
    scene.SetColorChecked(Mode::SecondColorPool, 7, true);
    scene.SetColorChecked(Mode::OverlayColorPool, 9, true);
    EXPECT_FALSE(scene.CurrentItemNeedsAdditionalColorSetup());
    // 12 was checked before 4 and stays first: two primaries with one second colour and one
    // overlay make two options.
    EXPECT_EQ(scene.CreateThreeColorDataForCurrentItem(), (std::vector<Option>{{12, 7, 9}, {4, 7, 9}}));
    // The building modes collect a combination instead of filling a pool, so they have no key in
    // the record, and asking for one throws.
    EXPECT_THROW(CharacterClothesCreatorScene::GetColorDataKeyForSelectionMode(Mode::BuildSecondColor),
                 std::logic_error);

    // Changing the strategy throws the pools away.
    scene.ChangeStrategy(Strategy::PerPrimaryColor);
    EXPECT_TRUE(log.Contains("Removed old additional color data from 4."));
    EXPECT_FALSE(scene.HasColorsDataForKey("secondary"));
    EXPECT_EQ(scene.CurrentItemRecord()->value("strategy", std::string()), "PerPrimaryColor");
    // Under this strategy the options come only from the combinations added to a primary colour.
    // Colour 4 gets none, so it does not appear below.
    scene.AddCustomCombination(12, 7, 9);
    scene.AddCustomCombination(12, 8, -1);
    scene.AddCustomCombination(12, 3, 9);
    scene.AddCustomCombination(30, 1, 1); // not a primary colour: nothing
    EXPECT_EQ(scene.CreateThreeColorDataForCurrentItem(), (std::vector<Option>{{12, 7, 9}, {12, 8, -1}, {12, 3, 9}}));
    // A second colour of -1 matches any: the first combination with overlay 9 goes.
    EXPECT_TRUE(scene.RemoveItemByColorData({12, -1, 9}));
    EXPECT_EQ(scene.CreateThreeColorDataForCurrentItem(), (std::vector<Option>{{12, 8, -1}, {12, 3, 9}}));
    // Colour 4 is a checked primary without combinations, so there is nothing to remove even with
    // both other colours left open.
    EXPECT_FALSE(scene.RemoveItemByColorData({4, -1, -1}));
    // Unchecking a primary takes its remaining combinations with it, and checking it again would
    // start without them.
    scene.SetColorChecked(Mode::PrimaryColor, 12, false);
    EXPECT_TRUE(scene.CreateThreeColorDataForCurrentItem().empty());
    // With no extra colours left there is nothing to remove, which the scene reports as false.
    EXPECT_FALSE(scene.CheckAndRemoveExistingAdditionalColorData(false));
}

// The order matters: the old sheet's record is saved under the old sheet's path before the record
// is emptied and filled from the new file. The other way round, the hats colours would be lost or
// end up in the glasses file.
TEST_F(ClothesCatalogueTest, ChangingSheetSavesTheOldRecordBeforeReadingTheNewFile) {
    auto scene = Scene();
    ASSERT_TRUE(scene.SelectSheet("hats"));
    auto hatsPath = scene.GetFullPathForCurrentClothing();
    EXPECT_EQ(hatsPath, dir.Path() + "/_Project/OfflineData/CharacterClothes/hats_catalog_data.json");
    EXPECT_FALSE(std::filesystem::exists(hatsPath)); // the first selection saves nothing
    scene.SelectItem(2);
    scene.SetColorChecked(Mode::PrimaryColor, 6, true);
    ASSERT_TRUE(scene.SelectSheet("glasses"));
    ASSERT_TRUE(std::filesystem::exists(hatsPath)); // its folder was made
    // The glasses record must not inherit the item that was edited under hats.
    EXPECT_FALSE(scene.HasItemRecord(2));
    ASSERT_TRUE(scene.SelectSheet("hats"));
    // Glasses replaced the record in memory, so this one has come back from the file.
    ASSERT_TRUE(scene.HasItemRecord(2));
    scene.SelectItem(2);
    EXPECT_EQ(scene.CreateThreeColorDataForCurrentItem(), (std::vector<Option>{{6, -1, -1}}));
    // An unknown sheet is refused and the current one stays selected.
    EXPECT_FALSE(scene.SelectSheet("shoes"));
    EXPECT_EQ(scene.CurrentSheet(), "hats");
}

TEST_F(ClothesCatalogueTest, ACatalogueThatDoesNotParseIsReadAsEmptyAndNeverWrittenOver) {
    auto scene = Scene();
    ASSERT_TRUE(scene.SelectSheet("glasses"));
    auto path = scene.GetFullPathForCurrentClothing();
    // The first text is valid JSON but not an object, the second is cut off and the third is an
    // empty file.
    for (const char* text : {"[1, 2]", "{\"Item_1\": ", ""}) {
        ASSERT_TRUE(Tools::ToolFiles::WriteText(path, text));
        // The file was changed behind the scene's back, so the record is emptied and the file read
        // again by hand.
        scene.ResetRecord();
        scene.LoadFileForCurrentClothing();
        EXPECT_TRUE(scene.Record().is_object()) << text;
        EXPECT_TRUE(scene.Record().empty()) << text;
        EXPECT_FALSE(scene.CurrentCatalogueReadable()) << text;
        // Edits have a record to go to, but the damaged file keeps its bytes.
        scene.SelectItem(1);
        scene.SetColorChecked(Mode::PrimaryColor, 2, true);
        EXPECT_FALSE(scene.SaveFileForCurrentClothing()) << text;
        ASSERT_TRUE(scene.SelectSheet("hats")) << text; // changing sheet saves the old one, when it was read
        EXPECT_EQ(ReadFile(path), text);
        ASSERT_TRUE(scene.SelectSheet("glasses"));
    }
    EXPECT_TRUE(log.Contains("is not a JSON object"));
    // The sheet failed to load several times but is listed once.
    EXPECT_EQ(scene.UnreadableSheets(), (std::vector<std::string>{"glasses"}));
    // Once mended, the file reads and saves again.
    ASSERT_TRUE(Tools::ToolFiles::WriteText(path, "{}"));
    // The loop ended on this sheet, so selecting it again has to read the file afresh and clear
    // its mark.
    ASSERT_TRUE(scene.SelectSheet("glasses"));
    EXPECT_TRUE(scene.UnreadableSheets().empty());
    scene.SelectItem(1);
    scene.SetColorChecked(Mode::PrimaryColor, 2, true);
    ASSERT_TRUE(scene.SaveFileForCurrentClothing());
    auto saved = Json(ReadFile(path));
    // The colour is stored twice, as the key under "primary" and as the number in "value".
    EXPECT_EQ(saved["Item_1"]["primary"]["2"]["value"].get<int>(), 2);
}

// Spaces become underscores, letters, digits and hyphens stay, and separators, dots, quotes and
// the accented letter are dropped. When nothing is left, as with "..", the name is "character".
TEST(ToolFileNames, DisplayNamesBecomeSafeFileNames) {
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {{"Ada Lovelace", "Ada_Lovelace"},  {"../../etc/passwd", "etcpasswd"},
                 {"C:\\Users\\x", "CUsersx"},      {"Zoë-Ann O'Neil", "Zo-Ann_ONeil"},
                 {"..", "character"},               {"", "character"},
                 {"a/b\\c:d*e?f\"g<h>i|j", "abcdefghij"}};
    for (auto& c : cases) EXPECT_EQ(Tools::ToolFiles::SafeFileName(c.name), c.expected) << c.name;
    // Long names are cut to 48 characters.
    EXPECT_EQ(Tools::ToolFiles::SafeFileName(std::string(200, 'x')).size(), 48u);
}

} // namespace ClothesCatalogueTests
