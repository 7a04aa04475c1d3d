/*
 * Registers CSV fixtures as design tables and searches captured log lines for a fragment.
 */
#include "ProgressionTestSupport.h"

#include <algorithm>

#include "core/spreadsheet/SpreadsheetDatabase.h"

namespace QOVATest {

void UseTable(const std::string& name, const std::string& csv) {
    auto table = std::make_shared<QOVA::SpreadsheetTable>(QOVA::SpreadsheetTable::FromCSV(csv));
    // RegisterTable receives just the table, so the name must be set before the call.
    table->name = name;
    QOVA::SpreadsheetDatabase::Instance().RegisterTable(table);
}

int ModelLogLines::CountWarnings(const std::string& fragment) const {
    // Matches any part of a line, with case counting; an empty fragment matches each line.
    return static_cast<int>(std::count_if(warnings.begin(), warnings.end(),
                                          [&](const std::string& w) { return w.find(fragment) != std::string::npos; }));
}

bool ModelLogLines::HasMessage(const std::string& fragment) const {
    return std::any_of(messages.begin(), messages.end(),
                       [&](const std::string& m) { return m.find(fragment) != std::string::npos; });
}

} // namespace QOVATest
