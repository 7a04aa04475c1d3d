/*
 * Reads table cells and compares names without regard to case; a position outside the table gives
 * empty text rather than an error.
 */
#include "model/progression/ProgressionTables.h"

#include <algorithm>
#include <cctype>

namespace QOVA::Model::ProgressionTables {

std::string Cell(const SpreadsheetTable& table, int row, int column) {
    if (column < 0 || row < 0 || row >= table.Length()) return "";
    const auto& cells = table.Item(row);
    return column < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(column)] : std::string();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               // The parameters are unsigned char because std::tolower is undefined for negative
               // values, which a plain char can hold.
               return std::tolower(x) == std::tolower(y);
           });
}

} // namespace QOVA::Model::ProgressionTables
