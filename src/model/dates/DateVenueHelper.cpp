/*
 * Looks up a venue's menu table name in a fixed list and its difficulty in the "restaurants"
 * table, with British food and Easy as the fallbacks.
 */
#include "model/dates/DateVenueHelper.h"

#include <array>

#include <fmt/format.h>

#include "core/toolbox/Logger.h"
#include "model/characters/generation/GenerationTable.h"

namespace QOVA::Model {

const std::string& DateVenueHelper::DateVenueToFoodSheet(DateVenue venue) {
    // The position equals the enum value, and slot 0 is a filler for Unknown. A new venue needs
    // its entry at its own number and a larger array size. The array is static because a reference
    // into it is returned.
    static const std::array<std::string, 16> sheets{
        "british_food", "british_food",    "french_food",       "american_food", "italian_food",  "chinese_food",
        "spanish_food", "jamaican_food",   "indian_food",       "german_food",   "japanese_food", "greek_food",
        "swedish_food", "australian_food", "southafrican_food", "thai_food"};
    auto index = static_cast<int>(venue);
    // French (2) gives "french_food" and Thai (15) "thai_food", while 16 or a negative value gives
    // "british_food".
    if (index < 2 || index >= static_cast<int>(sheets.size())) return sheets[1];
    return sheets[static_cast<std::size_t>(index)];
}

Difficulty DateVenueHelper::GetDifficultyForVenue(DateVenue venue) {
    auto table = GenerationTable::Get("restaurants");
    if (!table.Exists()) return Difficulty::Easy;
    const std::string name = Platform::EnumInfo<DateVenue>::ToString(venue);
    auto nationality = table.ColumnIndex("nationality");
    auto difficulty = table.ColumnIndex("difficulty");
    // Without a "nationality" column the loop is skipped and the warning below is logged.
    for (std::int32_t row = 0; nationality >= 0 && row < table.Length(); ++row) {
        if (table.Cell(row, nationality) != name) continue;
        Difficulty value = Difficulty::Easy;
        // The first row with the venue's name decides; a difficulty text that can't be parsed
        // gives Easy without a warning.
        if (!Platform::EnumInfo<Difficulty>::TryParse(table.Cell(row, difficulty), value)) return Difficulty::Easy;
        return value;
    }
    Logger::Instance().LogWarning(fmt::format("Failed to find row for date venue {0}.", name));
    return Difficulty::Easy;
}

} // namespace QOVA::Model
