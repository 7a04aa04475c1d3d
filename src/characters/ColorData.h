#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/characters/generation/ColorData.h"
#include "platform/Math.h"

namespace QOVA {

// The appearance colours, read once from the colour tables at data start-up, and the clothes-colour
// grids of the generators. A look stores colours as table rows; every rig and swatch turns a row
// into a colour here.
class ColorData {
public:
    using Grid = Model::ColorData::Table;

    // The colour tables cached by Init, in loading order.
    static const std::vector<std::string>& ColorTableNames();

    // Caches the seven colour tables, then the seven clothes-colour grids; once per run.
    static void Init();
    static bool IsInitialised();

    // Magenta for an empty or uncached name; transparent black for a row that is not cached
    // (the header row 0, a negative row, a row past the end).
    static Platform::Color GetColor(const std::string& tableNameOrKey, std::int32_t rowIndex);

    // The integer grid of a clothes-colour table, header row included; an uncached name logs an
    // error and gives an empty grid.
    static const Grid& GetClothesColorDataArray(const std::string& tableName);

    // Caches a colour table from its "hex" column under the table's name.
    static void AddSpreadsheetTableToColors(const std::string& tableName);
    // Caches from any column, under the key (the table's name when there is no key).
    static void AddSpreadsheetTableToColors(const std::string& tableName, const std::string& columnName,
                                            const std::optional<std::string>& key);
    static void ConvertClothesColorSpreadsheetToIntArray(const std::string& tableName);

    // Forgets everything, so that the next Init reads the tables again (tests and tools only).
    static void Clear();
};

} // namespace QOVA
