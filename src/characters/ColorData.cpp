/*
 * Loads colour sheets into one process-wide cache and answers colour lookups by table and row.
 * Init fills the cache and must run before GetColor, which reads no sheet itself and gives magenta
 * for a table not yet cached. The clothes-colour grids are kept by Model::ColorData; the two
 * functions for them only pass the call on.
 */
#include "characters/ColorData.h"

#include <unordered_map>

#include "core/toolbox/ColorToolbox.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/generation/GenerationTable.h"
#include "platform/Log.h"

namespace QOVA {
namespace {

using RowColors = std::unordered_map<std::int32_t, Platform::Color>;

// Colours are found by table name or key, then by the row number used in the sheet.
struct Cache {
    std::unordered_map<std::string, RowColors> colorDict;
    bool initialised = false;
};

// Made on the first call, so static objects in other files may use it while they start up.
Cache& TheCache() {
    static Cache cache;
    return cache;
}

constexpr Platform::Color Magenta{1, 0, 1, 1};

} // namespace

const std::vector<std::string>& ColorData::ColorTableNames() {
    using S = Model::AppearanceSheetsStrings;
    static const std::vector<std::string> names{S::skinColorsSheet,   S::eyeColorsSheet,  S::clothesColorsSheet,
                                                S::hairColorsSheet,   S::blushColorSheet, S::eyeshadowColorSheet,
                                                S::lipstickColorSheet};
    return names;
}

void ColorData::Init() {
    auto& cache = TheCache();
    if (cache.initialised) return;
    for (auto& name : ColorTableNames()) AddSpreadsheetTableToColors(name);
    for (auto& name : Model::ColorData::ClothesColorTableNames()) ConvertClothesColorSpreadsheetToIntArray(name);
    // Set even when a table was missing, so a failed table is not tried again until Clear.
    cache.initialised = true;
}

bool ColorData::IsInitialised() { return TheCache().initialised; }

void ColorData::Clear() {
    auto& cache = TheCache();
    cache.colorDict.clear();
    cache.initialised = false;
}

void ColorData::AddSpreadsheetTableToColors(const std::string& tableName) {
    AddSpreadsheetTableToColors(tableName, "hex", std::nullopt);
}

void ColorData::AddSpreadsheetTableToColors(const std::string& tableName, const std::string& columnName,
                                            const std::optional<std::string>& key) {
    auto table = Model::GenerationTable::Get(tableName);
    if (!table.Exists()) {
        Platform::Log::Message("Could not add " + tableName + " to ColorData as the table couldn't be found.");
        // An earlier entry under the same name stays as it was.
        return;
    }
    auto column = table.ColumnIndex(columnName);
    if (column < 0) {
        Platform::Log::Message("Could not add " + tableName + " to ColorData as the column " + columnName +
                               " couldn't be found.");
        return;
    }
    RowColors colors;
    // Row 0 holds the headers. A Length of 4 gives rows 1, 2 and 3, under the same numbers that
    // GetColor takes.
    for (std::int32_t row = 1; row < table.Length(); ++row) {
        Platform::Color color;
        // A colour text that does not parse shows as magenta, so the fault is seen on screen.
        if (!VXToolbox::ColorToolbox::TryHexToColor(table.Cell(row, column), color)) color = Magenta;
        colors[row] = color;
    }
    // Replaces the whole entry, so no rows of an earlier load remain under this name.
    TheCache().colorDict[key ? *key : tableName] = std::move(colors);
}

void ColorData::ConvertClothesColorSpreadsheetToIntArray(const std::string& tableName) {
    Model::ColorData::ConvertClothesColorSpreadsheetToIntArray(tableName);
}

Platform::Color ColorData::GetColor(const std::string& tableNameOrKey, std::int32_t rowIndex) {
    auto& dict = TheCache().colorDict;
    auto table = tableNameOrKey.empty() ? dict.end() : dict.find(tableNameOrKey);
    if (table == dict.end()) return Magenta;
    auto row = table->second.find(rowIndex);
    return row == table->second.end() ? Platform::Color::Clear() : row->second;
}

const ColorData::Grid& ColorData::GetClothesColorDataArray(const std::string& tableName) {
    return Model::ColorData::GetClothesColorDataArray(tableName);
}

} // namespace QOVA
