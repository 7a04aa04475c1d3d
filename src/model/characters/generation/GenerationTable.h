#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QOVA {
class SpreadsheetDatabase;
class SpreadsheetTable;
} // namespace QOVA

namespace QOVA::Model {

// A bounds-checked view of one design table for the generators: every read outside the
// table (a row index from an old save, a short row, a short integer column) answers empty or 0
// instead of reading past the end.
class GenerationTable {
public:
    // The registered table of that name; an empty view (Exists false) when there is none.
    // Never logs: the callers log with their own messages.
    static GenerationTable Get(const std::string& name);

    // The database the generators read: the game's own unless a test gives another (nullptr
    // goes back to the game's).
    static void UseDatabase(const SpreadsheetDatabase* database);

    bool Exists() const { return _table != nullptr; }
    // Rows, the header row included; 0 for a missing table.
    std::int32_t Length() const;
    bool HasRow(std::int32_t row) const { return row >= 0 && row < Length(); }

    // The row's cells; empty for a row outside the table.
    const std::vector<std::string>& Row(std::int32_t row) const;
    // The cell text; empty outside the table or past the row's end.
    const std::string& Cell(std::int32_t row, std::int32_t column) const;
    // -1 when the header has no such cell.
    std::int32_t ColumnIndex(std::string_view columnName) const;
    // The precomputed integer column, or nullptr.
    const std::vector<std::int32_t>* IntColumn(const std::string& columnName) const;
    // First row (the header included) whose key cell equals the key; -1 if none.
    std::int32_t RowIndexByKey(std::string_view key) const;

    // The value of an integer column at a row; 0 outside the column.
    static std::int32_t IntAt(const std::vector<std::int32_t>& column, std::int32_t row) {
        return row >= 0 && static_cast<std::size_t>(row) < column.size() ? column[static_cast<std::size_t>(row)] : 0;
    }

private:
    // Shared, so a view kept by a caller stays valid when the database replaces the table.
    std::shared_ptr<const SpreadsheetTable> _table;
};

// A whole-number cell; 0 for a missing column (-1) or a cell that is not a whole number.
std::int32_t IntCell(const GenerationTable& table, std::int32_t row, std::int32_t column);

} // namespace QOVA::Model
