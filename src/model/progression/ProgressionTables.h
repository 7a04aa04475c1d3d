#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/spreadsheet/SpreadsheetDatabase.h"

namespace QOVA::Model::ProgressionTables {

// The registered table of that name, or an empty one (the database logs the miss).
inline std::shared_ptr<SpreadsheetTable> Get(std::string_view name) {
    return SpreadsheetDatabase::Instance().GetTable(name);
}

// The cell at a row and column index; the empty text for a short row or a missing column (-1).
std::string Cell(const SpreadsheetTable& table, int row, int column);

// ASCII letters compared without case, as member names in the tables are written.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

} // namespace QOVA::Model::ProgressionTables
