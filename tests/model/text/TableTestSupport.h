#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"

namespace QOVATest {

// Registers a design table written in the test (CSV text) under the name.
inline void RegisterCsvTable(const std::string& name, std::string_view csv) {
    auto table = std::make_shared<QOVA::SpreadsheetTable>(QOVA::SpreadsheetTable::FromCSV(csv));
    table->name = name;
    QOVA::SpreadsheetDatabase::Instance().RegisterTable(table);
}

} // namespace QOVATest
