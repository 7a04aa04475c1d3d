/*
 * Translates between dilemma keys, ids and shown names using two tables, with the key in column 0
 * and the id in column 1. The menu is in neither lookup: its fixed key and id are checked first.
 */
#include "model/dates/DilemmasHelper.h"

#include <fmt/format.h>

#include "core/toolbox/Logger.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/text/GameText.h"

namespace QOVA::Model {
namespace {

// The order is the search order: a key or id present in both tables resolves to the mid-date row.
const char* const kTables[] = {"mid_date_dilemmas", "end_date_dilemmas"};

// The id of a key's row; none when the row is missing or its id is not a whole number.
std::optional<std::int32_t> IdOf(const std::string& tableName, const std::string& key) {
    auto table = GenerationTable::Get(tableName);
    auto row = table.RowIndexByKey(key);
    if (row < 0) return std::nullopt;
    std::int32_t id = 0;
    if (!VXToolbox::StringToolbox::TryParseInt(table.Cell(row, 1), id)) return std::nullopt;
    return id;
}

} // namespace

std::int32_t DilemmasHelper::GetIndex(const std::string& key) {
    if (key == MenuKey) return MenuID;
    // A row with an unreadable id counts as missing, so the search goes on to the next table.
    for (auto* table : kTables)
        if (auto id = IdOf(table, key)) return *id;
    Logger::Instance().LogWarning("[DilemmaLookup] Key '" + key + "' not found in lookup.");
    return -1;
}

std::optional<std::string> DilemmasHelper::GetDilemmaKey(std::int32_t id, const std::string& tableName) {
    auto table = GenerationTable::Get(tableName);
    // Row 0 is the header.
    for (std::int32_t row = 1; row < table.Length(); ++row) {
        std::int32_t value = 0;
        // The parse result is tested as well, because a failed parse could otherwise pass for id
        // 0.
        if (VXToolbox::StringToolbox::TryParseInt(table.Cell(row, 1), value) && value == id) return table.Cell(row, 0);
    }
    return std::nullopt;
}

std::string DilemmasHelper::GetDisplayName(std::int32_t id) {
    if (id == MenuID) return GameText::GetString(MenuKey);
    for (auto* table : kTables)
        if (auto key = GetDilemmaKey(id, table)) return GameText::GetString(*key);
    Logger::Instance().LogWarning(fmt::format("[DilemmaLookup] Display name not found for id '{0}'.", id));
    // The number itself serves as the name, so an unknown id 42 is shown as "42".
    return std::to_string(id);
}

} // namespace QOVA::Model
