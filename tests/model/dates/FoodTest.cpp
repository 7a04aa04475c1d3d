/*
 * Checks how a table row becomes a dish, how a dish is graded against a candidate's wishes, and
 * how a venue's dishes are listed and looked up. The first tests build dishes straight from a
 * header and a row, and grading uses dishes whose flags are set by hand. The sheet tests go
 * through a shared database pointer instead: it has to be set with UseDatabase before FoodSheet is
 * asked for anything. The last test runs the listing on the shipped data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/dates/Food.h"
#include "support/ShippedPack.h"

namespace FoodTests {

using QOVA::Model::DateVenue;
using QOVA::Model::Food;
using QOVA::Model::FoodSheet;
using QOVA::Model::MenuMiniGameResult;

// Cells are matched to these names, except for the ninth column, fussy, which is read by its
// position.
const std::vector<std::string> Header{"key",   "Food Type",  "English Translation", "Asset Name",
                                      "hot",   "red meat",   "white meat",          "fish",
                                      "fussy", "vegetarian", "main/dessert",        "bowl/plate"};

TEST(FoodTest, ReadsEveryColumnOfTheRow) {
    Food food(Header, {"#food_x_01", "Pie", "Steak Pie", "x_pie", "1", "1", "0", "0", "0", "0", "main", "plate"});
    EXPECT_EQ(food.Key, "#food_x_01");
    EXPECT_EQ(food.FoodType, "Pie");
    EXPECT_EQ(food.EnglishTranslation, "Steak Pie");
    EXPECT_EQ(food.SpriteName, "x_pie");
    EXPECT_TRUE(food.IsHot);
    EXPECT_TRUE(food.IsRedMeat);
    EXPECT_FALSE(food.IsWhiteMeat);
    EXPECT_FALSE(food.IsFish);
    // The fussy cell is inverted: 0 means the dish suits a fussy eater, so the flag is true here
    // and false for the soup below, whose cell is 1.
    EXPECT_TRUE(food.IsFussyReady);
    EXPECT_FALSE(food.IsVegetarian);
    EXPECT_TRUE(food.IsMainCourse);
    EXPECT_TRUE(food.IsPlate);
    EXPECT_FALSE(food.IsBowl);

    Food bowl(Header, {"#food_x_02", "Soup", "Soup", "x_soup", "0", "0", "0", "0", "1", "1", "dessert", "bowl"});
    EXPECT_FALSE(bowl.IsFussyReady);
    EXPECT_TRUE(bowl.IsVegetarian);
    EXPECT_FALSE(bowl.IsMainCourse);
    EXPECT_FALSE(bowl.IsPlate);
    EXPECT_TRUE(bowl.IsBowl);
}

TEST(FoodTest, ShortRowAndMissingColumnsReadAsFalse) {
    // A short row stops before the fussy column: not fussy-ready either.
    Food shortRow(Header, {"#food_x_03", "Fish", "Cod", "x_cod", "1"});
    // The row ends after the hot column, so hot is still read. A missing fussy cell does not count
    // as 0, which would have made the dish fussy-ready.
    EXPECT_TRUE(shortRow.IsHot);
    EXPECT_FALSE(shortRow.IsFussyReady);
    EXPECT_FALSE(shortRow.IsVegetarian);
    EXPECT_FALSE(shortRow.IsPlate);
    EXPECT_FALSE(shortRow.IsBowl) << "no cell is neither plate nor bowl";

    // The fussy flag is read by position, whatever the ninth header says.
    std::vector<std::string> renamed = Header;
    renamed[8] = "picky";
    Food byPosition(renamed, {"#k", "", "", "", "0", "0", "0", "0", "0", "1", "main", "bowl"});
    EXPECT_TRUE(byPosition.IsFussyReady);
    // Only the key column is named, so the 1 cells for hot and vegetarian are not found and read
    // as false. The fussy cell at index 8 is 0 and needs no header, which makes the dish
    // fussy-ready.
    Food noHeaders({"key"}, {"#k", "", "", "", "1", "1", "1", "1", "0", "1", "main", "plate"});
    EXPECT_FALSE(noHeaders.IsHot);
    EXPECT_FALSE(noHeaders.IsVegetarian);
    EXPECT_TRUE(noHeaders.IsFussyReady);
}

TEST(FoodTest, ReadsThroughATableRowView) {
    QOVA::SpreadsheetTable table;
    table.name = "x_food";
    table.arrayData = {Header, {"#food_x_01", "Fish", "Cod", "x_cod", "1", "0", "0", "1", "0", "0", "main", "plate"}};
    // Index 0 is the header row, so index 1 is the first dish. The row view has to give the same
    // flags as a separate header and cell list.
    auto row = table.GetRowByIndex(1);
    ASSERT_TRUE(row.has_value());
    Food food(*row);
    EXPECT_EQ(food.Key, "#food_x_01");
    EXPECT_TRUE(food.IsFish);
    EXPECT_TRUE(food.IsFussyReady);
    EXPECT_TRUE(food.IsPlate);
}

// One grading scenario: the dish's flags, the candidate's wishes and the expected result. The
// table below fills it by position, so reordering these members would silently change the meaning
// of its rows.
struct GradeCase {
    const char* name;
    bool hot, red, white, fish, fussyReady, vegetarian; // the dish
    bool wantsVeg, fussyEater, wantsHot, wantsRed, wantsWhite, wantsFish;
    MenuMiniGameResult expected;
};

TEST(FoodTest, GradesTheDishByTheCandidatesWishes) {
    // Two mismatches fail outright, even if all else fits: a vegetarian wish with a dish not
    // marked vegetarian, and a fussy eater with a dish that is not fussy-ready. Otherwise
    // temperature and protein are compared: both right is Success, one is Medium, none is Fail.
    // Protein fits only if red, white and fish all equal the wishes. A hot dish with red and white
    // meat for a wish of hot and red therefore gets the temperature right, misses the protein and
    // ends as Medium.
    const GradeCase cases[] = {
        {"both match", true, true, false, false, true, false, false, false, true, true, false, false,
         MenuMiniGameResult::Success},
        {"temperature only", true, true, false, false, true, false, false, false, true, false, true, false,
         MenuMiniGameResult::Medium},
        {"protein only", false, false, false, true, true, false, false, false, true, false, false, true,
         MenuMiniGameResult::Medium},
        {"neither", false, true, false, false, true, false, false, false, true, false, false, true,
         MenuMiniGameResult::Fail},
        {"vegetarian wish against meat", true, false, false, false, true, false, true, false, true, false, false, false,
         MenuMiniGameResult::Fail},
        {"fussy eater against a fussy dish", true, true, false, false, false, false, false, true, true, true, false,
         false, MenuMiniGameResult::Fail},
        {"fussy eater, fussy-ready dish", true, true, false, false, true, false, false, true, true, true, false, false,
         MenuMiniGameResult::Success},
        {"vegetarian dish, no vegetarian wish", true, false, false, false, true, true, false, false, true, false, false,
         false, MenuMiniGameResult::Success},
        {"vegetarian wish and dish", false, false, false, false, true, true, true, false, true, false, false, false,
         MenuMiniGameResult::Medium},
        {"one protein flag differs", true, true, true, false, true, false, false, false, true, true, false, false,
         MenuMiniGameResult::Medium},
    };
    for (const auto& c : cases) {
        Food food;
        food.IsHot = c.hot;
        food.IsRedMeat = c.red;
        food.IsWhiteMeat = c.white;
        food.IsFish = c.fish;
        food.IsFussyReady = c.fussyReady;
        food.IsVegetarian = c.vegetarian;
        // Having no protein on either side counts as a match: the cold vegetarian dish for a
        // vegetarian who wants it hot still reaches Medium.
        EXPECT_EQ(food.GetFoodResult(c.wantsVeg, c.fussyEater, c.wantsHot, c.wantsRed, c.wantsWhite, c.wantsFish),
                  c.expected)
            << c.name;
    }
}

class FoodSheetTest : public ::testing::Test {
protected:
    void SetUp() override { QOVA::Model::GenerationTable::UseDatabase(&db); }
    // The pointer outlives the fixture, so it is cleared here; gtest runs TearDown before the
    // member db is destroyed.
    void TearDown() override { QOVA::Model::GenerationTable::UseDatabase(nullptr); }
    // Rows are stored as given, so the first one has to be the header.
    void AddSheet(const std::string& name, std::vector<std::vector<std::string>> rows) {
        auto table = std::make_shared<QOVA::SpreadsheetTable>();
        table->name = name;
        table->arrayData = std::move(rows);
        db.RegisterTable(table);
    }
    QOVA::SpreadsheetDatabase db;
};

TEST_F(FoodSheetTest, ListsAndFindsTheVenuesDishes) {
    AddSheet("italian_food",
             {Header,
              {"#food_italian_01", "Pasta", "Carbonara", "it_carb", "1", "1", "0", "0", "0", "0", "main", "bowl"},
              {"#food_italian_02", "Gelato", "Gelato", "it_gelato", "0", "0", "0", "0", "0", "1", "dessert", "bowl"}});
    auto foods = FoodSheet::Foods(DateVenue::Italian);
    ASSERT_EQ(foods.size(), 2u);
    EXPECT_EQ(foods[0].Key, "#food_italian_01");
    // One dish is marked main and the other dessert, and each appears only in its own list.
    EXPECT_EQ(FoodSheet::MainCourses(DateVenue::Italian).size(), 1u);
    ASSERT_EQ(FoodSheet::Desserts(DateVenue::Italian).size(), 1u);
    EXPECT_EQ(FoodSheet::Desserts(DateVenue::Italian)[0].SpriteName, "it_gelato");

    auto found = FoodSheet::FindFood(DateVenue::Italian, "#food_italian_02");
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(found->IsVegetarian);
    // An empty key and an unknown key both give no dish, not a fallback.
    EXPECT_FALSE(FoodSheet::FindFood(DateVenue::Italian, "").has_value());
    EXPECT_FALSE(FoodSheet::FindFood(DateVenue::Italian, "#food_italian_99").has_value());
    // The header row is no dish.
    EXPECT_FALSE(FoodSheet::FindFood(DateVenue::Italian, "key").has_value());
    // A venue whose table is missing has no dishes.
    EXPECT_TRUE(FoodSheet::Foods(DateVenue::Thai).empty());
    // The explanation's key is the dish key with an a appended.
    EXPECT_EQ(FoodSheet::ExplanationKey("#food_italian_01"), "#food_italian_01a");
}

TEST(FoodSheetPackTest, EveryVenueOffersDishesForEveryWish) {
    QOVA::SpreadsheetDatabase pack;
    ASSERT_TRUE(QOVATest::LoadShippedPack(pack));
    QOVA::Model::GenerationTable::UseDatabase(&pack);
    // Venues are made by casting 1 to 15, so a venue with a higher value is not covered until this
    // bound is raised.
    for (int v = 1; v <= 15; ++v) {
        const auto venue = static_cast<DateVenue>(v);
        const auto foods = FoodSheet::Foods(venue);
        const auto& sheet = FoodSheet::SheetName(venue);
        ASSERT_FALSE(foods.empty()) << sheet;
        // Fussy-ready dishes are counted separately for vegetarian and other dishes, because
        // grading fails a dish that misses either wish and a candidate can have both. Meat here
        // means any dish not marked vegetarian.
        int vegetarian = 0, meat = 0, fussyReadyVeg = 0, fussyReadyMeat = 0, mains = 0, desserts = 0;
        for (const auto& food : foods) {
            EXPECT_FALSE(food.SpriteName.empty()) << food.Key;
            (food.IsVegetarian ? vegetarian : meat)++;
            if (food.IsFussyReady) (food.IsVegetarian ? fussyReadyVeg : fussyReadyMeat)++;
            (food.IsMainCourse ? mains : desserts)++;
        }
        EXPECT_GT(vegetarian, 0) << sheet;
        EXPECT_GT(meat, 0) << sheet;
        EXPECT_GT(fussyReadyVeg, 0) << sheet;
        EXPECT_GT(fussyReadyMeat, 0) << sheet;
        EXPECT_GT(mains, 0) << sheet;
        EXPECT_GT(desserts, 0) << sheet;
    }
    // The pack is local to this test, so the shared pointer is cleared before the pack goes out of
    // scope.
    QOVA::Model::GenerationTable::UseDatabase(nullptr);
}

} // namespace FoodTests
