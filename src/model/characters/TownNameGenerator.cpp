/*
 * Joins a town name from three table columns, one random entry each. The columns may differ in
 * length, so each is counted and drawn from separately.
 */
#include "model/characters/TownNameGenerator.h"

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/toolbox/RandomToolbox.h"

namespace QOVA::Model {

namespace {

// Gives an empty string beyond the table's rows or cells, which also ends the loop in
// CountEntries. The string is static because a reference to it is returned.
const std::string& NameCell(const SpreadsheetTable& table, int row, int column) {
    static const std::string empty;
    if (row < 0 || row >= table.Length()) return empty;
    const auto& cells = table.Item(row);
    return column < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(column)] : empty;
}

// A column's entries run from row 1 down to its first empty cell.
int CountEntries(const SpreadsheetTable& table, int column) {
    int count = 0;
    while (!NameCell(table, 1 + count, column).empty()) ++count;
    return count;
}

} // namespace

std::string TownNameGenerator::GenerateTownName() {
    auto table = SpreadsheetDatabase::Instance().GetTable("town_names");
    int counts[3];
    for (int column = 0; column < 3; ++column) counts[column] = CountEntries(*table, column);
    // Adding 1 skips row 0, which isn't an entry.
    std::string first = NameCell(*table, 1 + VXToolbox::RandomToolbox::Range(0, counts[0]), 0);
    std::string middle = NameCell(*table, 1 + VXToolbox::RandomToolbox::Range(0, counts[1]), 1);
    std::string last = NameCell(*table, 1 + VXToolbox::RandomToolbox::Range(0, counts[2]), 2);
    // "Wood" and "dale" join as "Woodale".
    if (!middle.empty() && !last.empty() && middle.back() == last.front()) middle.pop_back();
    return first + " " + middle + last;
}

} // namespace QOVA::Model
