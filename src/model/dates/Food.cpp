/*
 * Turns rows of a venue's menu table into dishes, finds and filters them, and rates a dish against
 * a character's wishes. Both Food constructors go through Fill, which reads cells by header name
 * or by position, so the two sources follow the same rules. FoodSheet resolves a venue to a table
 * name, reads the table anew on each call and returns dishes by value.
 */
#include "model/dates/Food.h"

#include <algorithm>

#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/spreadsheet/SpreadsheetTableRow.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/dates/DateVenueHelper.h"

namespace QOVA::Model {
namespace {

// The two accessors hide where the cells come from. Flags need an exact text: "1" is true, while
// "true", "1 " or an empty cell is false.
template <typename ByName, typename ByIndex>
void Fill(Food& food, ByName byName, ByIndex byIndex) {
    food.Key = byIndex(Food::KeyColumn);
    food.FoodType = byName(Food::FoodTypeColumn);
    food.EnglishTranslation = byName(Food::EnglishTranslationColumn);
    food.SpriteName = byName(Food::AssetNameColumn);
    food.IsHot = byName(Food::HotColumn) == "1";
    food.IsRedMeat = byName(Food::RedMeatColumn) == "1";
    food.IsWhiteMeat = byName(Food::WhiteMeatColumn) == "1";
    food.IsFish = byName(Food::FishColumn) == "1";
    food.IsVegetarian = byName(Food::VegetarianColumn) == "1";
    // This flag is inverted and read by position: "0" means ready for a fussy eater, and an empty
    // cell means not ready.
    food.IsFussyReady = byIndex(Food::FussyColumn) == "0";
    food.IsMainCourse = byName(Food::CourseColumn) == "main";
    food.IsPlate = byName(Food::CrockeryColumn) == "plate";
    food.IsBowl = byName(Food::CrockeryColumn) == "bowl";
}

const std::string& CellAt(const std::vector<std::string>& cells, int index) {
    // A header that was not found arrives as -1, and a short row may end before the index; both
    // give the empty text. The negative test must come before the cast to an unsigned type.
    if (index < 0 || static_cast<std::size_t>(index) >= cells.size()) return SpreadsheetTable::EmptyText();
    return cells[static_cast<std::size_t>(index)];
}

} // namespace

Food::Food(const SpreadsheetTableRow& row) {
    Fill(
        *this, [&](const char* name) -> const std::string& { return row.GetValueFromColumn(name); },
        [&](int index) -> const std::string& { return row.GetValueFromColumnIndex(index); });
}

Food::Food(const std::vector<std::string>& header, const std::vector<std::string>& cells) {
    auto column = [&](const char* name) {
        // If a header name occurs twice, the first column is used.
        auto it = std::find(header.begin(), header.end(), name);
        return it == header.end() ? -1 : static_cast<int>(it - header.begin());
    };
    // The stated reference return type keeps the lambdas from copying each cell.
    Fill(
        *this, [&](const char* name) -> const std::string& { return CellAt(cells, column(name)); },
        [&](int index) -> const std::string& { return CellAt(cells, index); });
}

MenuMiniGameResult Food::GetFoodResult(bool wantsVegetarian, bool isCharacterFussyEater, bool wantsHot,
                                       bool wantsRedMeat, bool wantsWhiteMeat, bool wantsFish) const {
    // These two wishes are strict and overrule any other match. They work one way: a vegetarian
    // dish is not marked down for someone who did not ask for one.
    if ((wantsVegetarian && !IsVegetarian) || (isCharacterFussyEater && !IsFussyReady)) return MenuMiniGameResult::Fail;
    const bool temperature = IsHot == wantsHot;
    // All three flags must agree, so a fish dish fails this for someone who wants both fish and
    // red meat. A hot fish dish for someone who wants cold fish matches on protein alone and gives
    // Medium.
    const bool protein = IsRedMeat == wantsRedMeat && IsWhiteMeat == wantsWhiteMeat && IsFish == wantsFish;
    if (temperature && protein) return MenuMiniGameResult::Success;
    if (temperature || protein) return MenuMiniGameResult::Medium;
    return MenuMiniGameResult::Fail;
}

const std::string& FoodSheet::SheetName(DateVenue venue) { return DateVenueHelper::DateVenueToFoodSheet(venue); }

std::vector<Food> FoodSheet::Foods(DateVenue venue) { return Foods(SheetName(venue)); }

std::vector<Food> FoodSheet::Foods(const std::string& sheetName) {
    std::vector<Food> foods;
    auto table = GenerationTable::Get(sheetName);
    const auto& header = table.Row(0);
    // Row 0 supplies the column names, so a table of length 4 gives three dishes.
    for (std::int32_t row = 1; row < table.Length(); ++row) foods.emplace_back(header, table.Row(row));
    return foods;
}

std::optional<Food> FoodSheet::FindFood(DateVenue venue, std::string_view key) {
    return FindFood(SheetName(venue), key);
}

std::optional<Food> FoodSheet::FindFood(const std::string& sheetName, std::string_view key) {
    // Without this, a row with a blank key cell could be taken for a match.
    if (key.empty()) return std::nullopt;
    auto table = GenerationTable::Get(sheetName);
    // The header row takes part in the search, but it is no dish.
    const auto row = table.RowIndexByKey(key);
    // Rejects both a key that was not found, which gives a negative row, and a match on the header
    // in row 0.
    if (row < 1) return std::nullopt;
    return Food(table.Row(0), table.Row(row));
}

std::vector<Food> FoodSheet::MainCourses(DateVenue venue) {
    auto foods = Foods(venue);
    // Erasing keeps the table order of the remaining dishes.
    std::erase_if(foods, [](const Food& food) { return !food.IsMainCourse; });
    return foods;
}

std::vector<Food> FoodSheet::Desserts(DateVenue venue) {
    auto foods = Foods(venue);
    // The exact complement of MainCourses: each dish is in one of the two lists, and one with a
    // blank course cell counts as a dessert.
    std::erase_if(foods, [](const Food& food) { return food.IsMainCourse; });
    return foods;
}

} // namespace QOVA::Model
