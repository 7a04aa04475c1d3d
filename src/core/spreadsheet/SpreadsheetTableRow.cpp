/*
 * Looks up a row's cells on demand: the view holds only a table pointer and an index, and every
 * read goes through Cells(), which checks both again. References handed out point into the table's
 * own storage or at shared empty objects, so a cell reference holds only while the table and that
 * row stay unchanged.
 */
#include "core/spreadsheet/SpreadsheetTableRow.h"

#include <fmt/format.h>

#include "core/spreadsheet/SpreadsheetTable.h"
#include "platform/Log.h"

namespace QOVA {

// Item() has no bounds check of its own, so the index is tested first: with 3 rows, 0 to 2 pass
// and 3 gives null.
const std::vector<std::string>* SpreadsheetTableRow::Cells() const {
    if (!table || tableRowIndex < 0 || tableRowIndex >= table->Length()) return nullptr;
    return &table->Item(tableRowIndex);
}

int SpreadsheetTableRow::Length() const {
    auto* cells = Cells();
    return cells ? static_cast<int>(cells->size()) : 0;
}

const std::string& SpreadsheetTableRow::GetValueFromColumn(std::string_view columnName, bool errorOnFail) const {
    if (!table) {
        if (errorOnFail)
            Platform::Log::Error(
                fmt::format("Failed to find Column {0} on Row {1}, no table", columnName, tableRowIndex));
        return SpreadsheetTable::EmptyText();
    }
    int column = table->GetColumnIndexByName(columnName);
    auto* cells = Cells();
    // Rows may be shorter than the header: column 4 of a row with 3 cells counts as missing.
    if (column >= 0 && cells && static_cast<size_t>(column) < cells->size())
        return (*cells)[static_cast<size_t>(column)];
    if (errorOnFail)
        Platform::Log::Error(
            fmt::format("Failed to find Column {0} on Row {1} in Table {2}", columnName, tableRowIndex, table->name));
    return SpreadsheetTable::EmptyText();
}

const std::string& SpreadsheetTableRow::GetValueFromColumnIndex(int index) const {
    auto* cells = Cells();
    if (!cells || index < 0 || static_cast<size_t>(index) >= cells->size()) return SpreadsheetTable::EmptyText();
    return (*cells)[static_cast<size_t>(index)];
}

const std::vector<std::string>& SpreadsheetTableRow::GetRowArrayData() const {
    // Static, so the returned reference outlives the call.
    static const std::vector<std::string> empty;
    if (!table) {
        Platform::Log::Warning("Tried to retrieve spreadsheet row array data for an object that has not been set up");
        return empty;
    }
    auto* cells = Cells();
    return cells ? *cells : empty;
}

} // namespace QOVA
