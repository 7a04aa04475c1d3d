#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/dates/DateVenue.h"
#include "model/dates/MenuMiniGameResult.h"

namespace QOVA {
class SpreadsheetTableRow;
}

namespace QOVA::Model {

// One dish of a venue's menu table ("british_food" ...). The row key is the dish's text key
// (its name on the menu); the key followed by "a" is the waiter's explanation of it.
struct Food {
    std::string Key;
    std::string FoodType;
    std::string EnglishTranslation;
    // The sprite name in the venue's food atlas ("Asset Name").
    std::string SpriteName;
    bool IsHot = false;
    bool IsRedMeat = false;
    bool IsWhiteMeat = false;
    bool IsFish = false;
    bool IsVegetarian = false;
    // The ninth column ("fussy") holds "0" for a dish a fussy eater will touch.
    bool IsFussyReady = false;
    bool IsMainCourse = false;
    // Otherwise the dish comes in a bowl.
    bool IsPlate = false;
    // The cell reads "bowl" exactly (an empty or odd cell is neither).
    bool IsBowl = false;

    Food() = default;
    // A missing column or a short row reads as the empty text: the flag is false.
    explicit Food(const SpreadsheetTableRow& row);
    // The same from a header row and a row of cells.
    Food(const std::vector<std::string>& header, const std::vector<std::string>& cells);

    // The candidate's opinion of this dish.
    MenuMiniGameResult GetFoodResult(bool wantsVegetarian, bool isCharacterFussyEater, bool wantsHot, bool wantsRedMeat,
                                     bool wantsWhiteMeat, bool wantsFish) const;

    // Cell positions and headers of the menu tables.
    static constexpr int KeyColumn = 0;
    static constexpr int FussyColumn = 8;
    static constexpr const char* FoodTypeColumn = "Food Type";
    static constexpr const char* EnglishTranslationColumn = "English Translation";
    static constexpr const char* AssetNameColumn = "Asset Name";
    static constexpr const char* HotColumn = "hot";
    static constexpr const char* RedMeatColumn = "red meat";
    static constexpr const char* WhiteMeatColumn = "white meat";
    static constexpr const char* FishColumn = "fish";
    static constexpr const char* VegetarianColumn = "vegetarian";
    static constexpr const char* CourseColumn = "main/dessert";
    static constexpr const char* CrockeryColumn = "bowl/plate";
};

// Reads the venue menu tables through the model's table access (a test may swap the database
// with GenerationTable::UseDatabase). A missing table reads as no dishes.
class FoodSheet {
public:
    // The venue's table name; "british_food" for a venue without its own.
    static const std::string& SheetName(DateVenue venue);
    // Every dish of the venue's table, rows 1 to the last, in table order.
    static std::vector<Food> Foods(DateVenue venue);
    static std::vector<Food> Foods(const std::string& sheetName);
    // The first dish whose key equals the key; none for an empty key or an unknown one.
    static std::optional<Food> FindFood(DateVenue venue, std::string_view key);
    static std::optional<Food> FindFood(const std::string& sheetName, std::string_view key);
    // The dishes of one course ("main/dessert" is "main", or anything else).
    static std::vector<Food> MainCourses(DateVenue venue);
    static std::vector<Food> Desserts(DateVenue venue);
    // The text key of the waiter's explanation of a dish.
    static std::string ExplanationKey(const std::string& foodKey) { return foodKey + "a"; }
};

} // namespace QOVA::Model
