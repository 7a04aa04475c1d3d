/*
 * Finds design tables by name and wraps them in views that answer bad indexes with empty values.
 * Get picks the database at each call, and the view then holds on to the table it found.
 */
#include "model/characters/generation/GenerationTable.h"

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/toolbox/StringToolbox.h"

namespace QOVA::Model {
namespace {

// A borrowed pointer: whoever sets it must keep the database alive until it is replaced or reset
// to nullptr.
const SpreadsheetDatabase*& DatabaseOverride() {
    static const SpreadsheetDatabase* database = nullptr;
    return database;
}

const std::vector<std::string>& NoCells() {
    static const std::vector<std::string> none;
    return none;
}

} // namespace

void GenerationTable::UseDatabase(const SpreadsheetDatabase* database) { DatabaseOverride() = database; }

GenerationTable GenerationTable::Get(const std::string& name) {
    auto* database = DatabaseOverride();
    if (!database) database = &SpreadsheetDatabase::Instance();
    GenerationTable view;
    // Asking first leaves the view empty for an unknown name, without calling GetTable for it.
    if (database->DoesTableExist(name)) view._table = database->GetTable(name);
    return view;
}

std::int32_t GenerationTable::Length() const { return _table ? _table->Length() : 0; }

const std::vector<std::string>& GenerationTable::Row(std::int32_t row) const {
    // Also covers a missing table, whose length is 0, so _table is not dereferenced when null.
    if (!HasRow(row)) return NoCells();
    return _table->Item(row);
}

const std::string& GenerationTable::Cell(std::int32_t row, std::int32_t column) const {
    auto& cells = Row(row);
    // The negative check must come first, as the cast would turn -1 into a huge index.
    if (column < 0 || static_cast<std::size_t>(column) >= cells.size()) return SpreadsheetTable::EmptyText();
    return cells[static_cast<std::size_t>(column)];
}

std::int32_t GenerationTable::ColumnIndex(std::string_view columnName) const {
    return _table ? _table->GetColumnIndexByName(columnName) : -1;
}

const std::vector<std::int32_t>* GenerationTable::IntColumn(const std::string& columnName) const {
    // A table may have no integer columns at all, so the dictionary is tested too. The returned
    // pointer leads into the table and is valid only while that lives.
    if (!_table || !_table->intDataColumnsDict) return nullptr;
    auto it = _table->intDataColumnsDict->find(columnName);
    return it == _table->intDataColumnsDict->end() ? nullptr : &it->second;
}

std::int32_t GenerationTable::RowIndexByKey(std::string_view key) const {
    return _table ? _table->GetRowIndexByKey(key) : -1;
}

std::int32_t IntCell(const GenerationTable& table, std::int32_t row, std::int32_t column) {
    std::int32_t value = 0;
    if (column >= 0) VXToolbox::StringToolbox::TryParseInt(table.Cell(row, column), value);
    return value;
}

} // namespace QOVA::Model
