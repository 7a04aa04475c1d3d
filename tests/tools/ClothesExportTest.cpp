/*
 * Runs the clothes exporter and the clothes editing scene on three small tables built in code and
 * a temporary folder, and compares files, warnings, scores and counts with exact values. The
 * fixture fills the colour, inner_clothes and hats tables first, since the expected warnings and
 * scores follow from their type columns. Most export tests pass a literal input, an ordered list
 * of sheets, items and colour triples, while the gathering test edits through a scene, saves,
 * gathers and then exports. Colours and items count from 1 in table order, and -1 in a triple
 * marks an unused slot.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "model/characters/generation/GenerationTestSupport.h"
#include "support/LogCapture.h"
#include "tools/content/CharacterClothesCreatorExporter.h"
#include "tools/content/ToolFiles.h"

using namespace QOVA;
using Tools::CharacterClothesCreatorExporter;
using Tools::CharacterClothesCreatorScene;

namespace ClothesExportTests {

// Drops the success flag of ReadText, so an empty result alone does not prove that the file
// exists. That is why the empty hats table is also checked with exists.
std::string ReadFile(const std::string& path) {
    std::string text;
    Tools::ToolFiles::ReadText(path, text);
    return text;
}

// Fills the ten type columns of one clothing row: edgy, vintage, then eight zeros. Types(1, 0)
// gives "1,0,0,0,0,0,0,0,0,0", an item that suits edgy alone.
std::string Types(int edgy, int vintage) {
    return std::to_string(edgy) + "," + std::to_string(vintage) + ",0,0,0,0,0,0,0,0";
}

class ClothesExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        using GenerationTest::MakeTable;
        using GenerationTest::TypeHeader;
        std::string male;
        // The first name gets no leading comma, because the header text around it supplies one.
        // The m_ columns stand before the plain ones, so in each colour row the first AllTypes
        // block scores men and the second scores women.
        for (auto& t : GenerationTest::TypeColumns) male += (male.empty() ? "m_" : ",m_") + t;
        // white suits everyone, black only women, red only men, grey nobody.
        db.Add(MakeTable("clothes_colour",
                         {"key,name,hex," + male + "," + TypeHeader,
                          "c1,white,#FFFFFF," + GenerationTest::AllTypes(1) + "," + GenerationTest::AllTypes(1),
                          "c2,black,#1A1A1A," + GenerationTest::AllTypes(0) + "," + GenerationTest::AllTypes(1),
                          "c3,red,#CC2222," + GenerationTest::AllTypes(1) + "," + GenerationTest::AllTypes(0),
                          "c4,grey,#888888," + GenerationTest::AllTypes(0) + "," + GenerationTest::AllTypes(0)}));
        // The rows cover a positive, a negative and a zero type score. The exporter looks for
        // matching colours for the first two kinds and skips zeros, so the vest can go without
        // options and raise no warning.
        db.Add(MakeTable("inner_clothes", {"key,name," + TypeHeader + ",Filename", "i1,tee," + Types(1, 0) + ",Cap",
                                           "i2,shirt," + Types(-1, 0) + ",Cap", "i3,vest," + Types(0, 0) + ",Cap"}));
        // Row 1 scores for edgy and vintage, so it would bring warnings if the exporter checked
        // it. Row 2 needs colours for vintage alone.
        db.Add(MakeTable("hats", {"key,name," + TypeHeader + ",Filename", "h1,none," + Types(1, 1) + ",Cap",
                                  "h2,cap," + Types(0, 1) + ",Cap"}));
        // The two output paths are relative and end up below the data folder, as TablePath spells
        // out, so the export stays inside the temporary directory.
        exporter._dataFolder = dir.Path();
        exporter._exportPath = "Out/Tables";
        exporter._warningsOutputPath = "Out/Warnings";
        // A limit this low lets short lists test both sides: two options pass and three raise a
        // warning.
        exporter._maxItemsBeforeWarning = 2;
    }
    std::string TablePath(const std::string& sheet) const {
        return dir.Path() + "/Out/Tables/" + sheet + "_clothes_colors.txt";
    }

    // GoogleTest builds a new fixture object for each test, so tables, folder, captured log and
    // exporter settings do not carry over from one test to the next.
    GenerationTest::FixtureDatabase db;
    QOVATest::TempDir dir;
    QOVATest::LogCapture log;
    CharacterClothesCreatorExporter exporter;
};

// A line holds the item number followed by its three colour slots. Item 4 has two triples and
// gives two lines, while item 5 has none and gives none. A sheet without items still gets its
// file, which is left empty.
TEST_F(ClothesExportTest, EachSheetWritesOneLinePerOptionItemByItem) {
    CharacterClothesCreatorExporter::Input input{
        {"inner_clothes", {{3, {{1, -1, -1}}}, {4, {{2, 5, -1}, {2, 6, -1}}}, {5, {}}}},
        {"hats", {}},
    };
    auto report = exporter.Export(input);
    EXPECT_TRUE(report.filesWritten);
    EXPECT_EQ(ReadFile(TablePath("inner_clothes")), "3,1,-1,-1\n4,2,5,-1\n4,2,6,-1\n");
    EXPECT_TRUE(std::filesystem::exists(TablePath("hats")));
    EXPECT_EQ(ReadFile(TablePath("hats")), "");
    EXPECT_TRUE(log.Contains("Number of clothing items for inner_clothes is <b>3</b>"));
    EXPECT_TRUE(log.Contains("Total number of clothing items <b>3</b>"));
}

TEST_F(ClothesExportTest, WarningsAreNumberedAcrossSheets) {
    CharacterClothesCreatorExporter::Input input{
        {"inner_clothes",
         {{1, {{2, -1, -1}}},                           // black: no man wears it
          {2, {{1, -1, -1}, {1, 2, -1}, {1, 3, -1}}},   // one over the limit; its -1 type is still checked
          {3, {{4, -1, -1}, {4, 1, -1}}}}},             // exactly at the limit
        {"hats", {{1, {{4, -1, -1}}}}},                // row 1 of hats is never checked
    };
    auto report = exporter.Export(input);
    // Within a sheet the limit warnings come before the type warnings, so item 2 is reported ahead
    // of item 1. The running number does not restart at hats. Hats item 2 is missing from the
    // input, and an item without options gets one line for both genders instead of one per gender.
    const std::string expected =
        "1 - Item 2 in inner_clothes has over 2 items (3), which may be unwanted\n"
        "2 - Clothing item 1 in sheet inner_clothes has no male options for type edgy.\n"
        "3 - Clothing item 2 in sheet hats has no color options for male or female for type vintage.\n";
    EXPECT_EQ(ReadFile(dir.Path() + "/Out/Warnings/clothes_tool_warnings.txt"), expected);
    EXPECT_EQ(report.warnings.size(), 3u);
    EXPECT_TRUE(log.Contains("3 - Clothing item 2 in sheet hats"));
    EXPECT_EQ(ReadFile(TablePath("hats")), "1,4,-1,-1\n");

    // The -1 type value is checked: grey alone on row 2 lacks both genders.
    input[0].second[1].colorDataList = {{4, -1, -1}};
    // The list of item 2 is now one triple long, so its limit warning is gone and the item 1
    // warning moves to index 0. Grey then adds one warning per gender, and with the hats warning
    // that makes four. The entries in the report lack the number that the file puts in front.
    report = exporter.Export(input);
    ASSERT_EQ(report.warnings.size(), 4u);
    EXPECT_EQ(report.warnings[1], "Clothing item 2 in sheet inner_clothes has no male options for type edgy.");
    EXPECT_EQ(report.warnings[2], "Clothing item 2 in sheet inner_clothes has no female options for type edgy.");
}

TEST_F(ClothesExportTest, WithoutWarningsNoWarningsFileIsWritten) {
    auto warnings = dir.Path() + "/Out/Warnings/clothes_tool_warnings.txt";
    // Planting a file first shows more than that none is created: an export without warnings
    // neither overwrites nor deletes the one from an earlier run.
    ASSERT_TRUE(Tools::ToolFiles::WriteText(warnings, "old"));
    CharacterClothesCreatorExporter::Input input{
        {"inner_clothes", {{1, {{1, -1, -1}}}, {2, {{1, -1, -1}}}}},
        {"hats", {{2, {{1, -1, -1}}}}},
    };
    auto report = exporter.Export(input);
    EXPECT_TRUE(report.warnings.empty());
    EXPECT_EQ(ReadFile(warnings), "old");
}

TEST_F(ClothesExportTest, TheProductOfSheetCountsSkipsSheetsWithoutOptions) {
    // Puts n copies of the same triple on a single item. The expected counts of 3 and 4 therefore
    // show that options are counted, not items, and that duplicates are kept.
    auto options = [](int n) {
        std::vector<CharacterClothesCreatorScene::ThreeColorData> list(static_cast<std::size_t>(n), {1, -1, -1});
        return std::vector<CharacterClothesCreatorScene::ClothesItemAndColorData>{{9, list}};
    };
    auto report = exporter.Export({{"a", options(3)}, {"b", options(0)}, {"c", options(4)}});
    EXPECT_EQ(report.sheetCounts, (std::vector<std::int32_t>{3, 0, 4}));
    // 3 * 4 = 12, with the empty sheet left out because a factor of 0 would wipe out the product.
    // When no sheet has options the result is 0, not the 1 of an empty product.
    EXPECT_EQ(report.combinations, 12);
    EXPECT_TRUE(log.Contains("Total number of combinations items <b>12</b>"));
    EXPECT_EQ(exporter.Export({{"a", options(0)}}).combinations, 0);
}

TEST_F(ClothesExportTest, GatheringReadsEveryCatalogueFromDisk) {
    CharacterClothesCreatorScene scene(dir.Path(), std::make_shared<SceneCharacterCustomizationData>());
    ASSERT_TRUE(scene.SelectSheet("hats"));
    scene.SelectItem(2);
    // Red is checked before white on purpose: the exported lines keep the order of checking, 3 and
    // then 1, not the order of the table.
    scene.SetColorChecked(CharacterClothesCreatorScene::SelectionMode::PrimaryColor, 3, true);
    scene.SetColorChecked(CharacterClothesCreatorScene::SelectionMode::PrimaryColor, 1, true);
    // Gathering works from the saved catalogue files, so the edits have to be written before
    // GatherForExport is called.
    ASSERT_TRUE(scene.SaveFileForCurrentClothing());
    auto map = scene.GatherForExport();
    // All seven sheets come back in a fixed order, including those with nothing saved. Items
    // without data are logged and left out, so hats holds item 2 alone.
    ASSERT_EQ(map.size(), 7u);
    EXPECT_EQ(map[0].first, "inner_clothes");
    EXPECT_TRUE(map[0].second.empty());
    EXPECT_EQ(map[3].first, "hats");
    ASSERT_EQ(map[3].second.size(), 1u);
    EXPECT_EQ(map[3].second[0].clothesItemIndex, 2);
    EXPECT_EQ(map[3].second[0].colorDataList.size(), 2u);
    EXPECT_TRUE(log.Contains("EXPORT - Failed to find data for hats item 1. This item won't be exported."));
    auto report = exporter.Export(map);
    EXPECT_EQ(ReadFile(TablePath("hats")), "2,3,-1,-1\n2,1,-1,-1\n");
    // Nothing was saved for inner_clothes, so the tee, which needs edgy, is the first item to be
    // reported.
    EXPECT_EQ(report.warnings.front(),
              "Clothing item 1 in sheet inner_clothes has no color options for male or female for type edgy.");
}

} // namespace ClothesExportTests

namespace ClothesExportTests {

TEST_F(ClothesExportTest, RecommendationsScoreColoursForTheItemsTypes) {
    using Kind = CharacterClothesCreatorScene::RecommendationType;
    CharacterClothesCreatorScene scene(dir.Path(), std::make_shared<SceneCharacterCustomizationData>());
    ASSERT_TRUE(scene.SelectSheet("inner_clothes"));
    scene.SelectItem(1); // suits edgy only
    // The score adds the men's and women's values of a colour over the types that the item suits.
    // For the tee that is edgy alone: white gets 1 + 1 = 2, black and red get 1, and grey gets 0
    // and is dropped.
    auto all = scene.CreateRecommendations(Kind::AllTypes, Model::Stereotype::Edgy);
    ASSERT_EQ(all.size(), 3u); // grey suits nobody
    EXPECT_EQ(all[0].colorIndex, 1);
    EXPECT_EQ(all[0].score, 2);
    EXPECT_EQ(CharacterClothesCreatorScene::RecommendationText(all[0], Kind::AllTypes),
              "<color=#FFFFFF>white</color> for Edgy.");
    // The tee scores 0 for vintage and still gets three colours, so this kind rates colours for
    // the requested type whether or not the item suits it. Black and red tie at 1, and black, the
    // lower index, comes first.
    auto vintage = scene.CreateRecommendations(Kind::CurrentType, Model::Stereotype::Vintage);
    ASSERT_EQ(vintage.size(), 3u);
    EXPECT_EQ(CharacterClothesCreatorScene::RecommendationText(vintage[1], Kind::CurrentType),
              "<color=#1A1A1A>black</color> scores 1.");
    ASSERT_TRUE(scene.SelectSheet("hats"));
    scene.SelectItem(1); // edgy and vintage
    // Edgy is passed, yet vintage counts too: white scores 2 types * 2 genders = 4. The text names
    // a single type but gives a number when there are several.
    auto both = scene.CreateRecommendations(Kind::AllTypes, Model::Stereotype::Edgy);
    ASSERT_FALSE(both.empty());
    EXPECT_EQ(both[0].score, 4);
    EXPECT_EQ(CharacterClothesCreatorScene::RecommendationText(both[0], Kind::AllTypes),
              "<color=#FFFFFF>white</color> for 2 types.");
}

} // namespace ClothesExportTests

namespace ClothesExportTests {

TEST_F(ClothesExportTest, StatisticsCountOptionsAndPrimariesPerTypeAndGender) {
    CharacterClothesCreatorScene scene(dir.Path(), std::make_shared<SceneCharacterCustomizationData>());
    ASSERT_TRUE(scene.SelectSheet("inner_clothes"));
    scene.SelectItem(1); // suits edgy; no "gender_score" column
    auto empty = scene.UpdateStatsForItem();
    EXPECT_EQ(empty.totalOptions, 0);
    // The first index is the gender and the second the type. A slot is missing when the item
    // scores for the type but no option suits that gender.
    EXPECT_TRUE(empty.Missing(0, 0));
    EXPECT_FALSE(empty.Missing(0, 1)); // vintage scores 0
    EXPECT_EQ(empty.mascFemme, "N/A");
    for (int colour : {2, 3}) // black for women, red for men
        scene.SetColorChecked(CharacterClothesCreatorScene::SelectionMode::PrimaryColor, colour, true);
    auto stats = scene.UpdateStatsForItem();
    EXPECT_EQ(stats.totalOptions, 2);
    EXPECT_EQ(stats.options[0][0], 1);
    EXPECT_EQ(stats.options[1][0], 1);
    // The tee scores 0 for type 3, yet the one checked primary that suits gender 0 is still
    // counted there.
    EXPECT_EQ(stats.primaries[0][3], 1);
    EXPECT_FALSE(stats.Missing(0, 0));
    EXPECT_EQ(stats.typeScores[0], 1);
}

} // namespace ClothesExportTests
