/*
 * Parses the clothing colour tables into integers once and answers later lookups from a map keyed
 * by table name. Init fills the map, so it has to run before GetClothesColorDataArray can find
 * anything.
 */
#include "model/characters/generation/ColorData.h"

#include <unordered_map>

#include "core/toolbox/StringToolbox.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/generation/GenerationTable.h"
#include "platform/Log.h"

namespace QOVA::Model {
namespace {

std::unordered_map<std::string, ColorData::Table>& Converted() {
    static std::unordered_map<std::string, ColorData::Table> tables;
    return tables;
}

} // namespace

const std::vector<std::string>& ColorData::ClothesColorTableNames() {
    using S = AppearanceSheetsStrings;
    static const std::vector<std::string> names{
        S::colorsInnerClothesSheet, S::colorsOuterClothesSheet,    S::colorsGlassesSheet,        S::colorsEarringsSheet,
        S::colorsHatsSheet,         S::colorsHairAccessoriesSheet, S::colorsBodyAccessoriesSheet};
    return names;
}

void ColorData::Init() {
    // Destroys the old arrays, so references handed out earlier by GetClothesColorDataArray must
    // not be used after this.
    Converted().clear();
    for (auto& name : ClothesColorTableNames()) ConvertClothesColorSpreadsheetToIntArray(name);
}

void ColorData::ConvertClothesColorSpreadsheetToIntArray(const std::string& tableName) {
    auto table = GenerationTable::Get(tableName);
    // Only logs and carries on: the length is 0, so an empty array is stored and later lookups of
    // this name succeed without an error.
    if (!table.Exists())
        Platform::Log::Message("Could not convert " + tableName +
                               " to clothes color data in ColorData as the table couldn't be found.");
    Table rows;
    rows.reserve(static_cast<std::size_t>(table.Length()));
    // Starts at the header on purpose, so row r here is row r of the table. Header texts that are
    // not numbers become -1.
    for (std::int32_t r = 0; r < table.Length(); ++r) {
        auto& cells = table.Row(r);
        Row row;
        row.reserve(cells.size());
        for (auto& cell : cells) {
            std::int32_t value = -1;
            // A cell that is not a number is logged and counts as "no colour" (-1), so one bad
            // cell cannot stop the game's start-up.
            if (!VXToolbox::StringToolbox::TryParseInt(cell, value, true)) value = -1;
            row.push_back(value);
        }
        rows.push_back(std::move(row));
    }
    // Replaces the contents under an existing name, so a reference to that table then shows the
    // new rows.
    Converted()[tableName] = std::move(rows);
}

const ColorData::Table& ColorData::GetClothesColorDataArray(const std::string& tableName) {
    // Outlives the call, so a failed lookup can still return a reference.
    static const Table empty;
    auto& converted = Converted();
    auto it = converted.find(tableName);
    if (it == converted.end()) {
        Platform::Log::Error("Failed to get ClothesColorDataArray for " + tableName);
        return empty;
    }
    return it->second;
}

} // namespace QOVA::Model
