// A design table's text in either form (CSV, or the JSON form when it starts with "{") loads or is
// refused; its lookups and its JSON form never crash, hang or leak.
#include <cstdint>
#include <string>

#include "core/spreadsheet/SpreadsheetTable.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEchoToStderr(false);
    return 0;
}

namespace {

void Use(const QOVA::SpreadsheetTable& table) {
    if (table.Length() == 0) return;
    const auto& header = table[0];
    for (int row = 0; row < table.Length() && row < 8; ++row)
        for (size_t column = 0; column < header.size() && column < 8; ++column)
            if (!table[row].empty()) (void)table.GetValue(table[row][0], header[column]);
    (void)table.GetValue("missing", "missing");
    QOVA::SpreadsheetTable back = QOVA::SpreadsheetTable::FromText(table.ToJson());
    (void)back;
}

// A JSON text reads the same as through the whole document, which a repeated "name" up front forces.
void CompareWithTheDocument(const std::string& text, const QOVA::SpreadsheetTable& table, const std::string& error) {
    if (text.empty() || text.front() != '{') return;
    const std::string rest = text.substr(1);
    const size_t first = rest.find_first_not_of(" \t\r\n");
    const bool closes = first != std::string::npos && rest[first] == '}';
    std::string documentError;
    auto viaDocument = QOVA::SpreadsheetTable::FromText(
        std::string(R"({"name":"","name":"")") + (closes ? "" : ",") + rest, &documentError);
    if (error.empty() != documentError.empty() || table.name != viaDocument.name ||
        table.folder != viaDocument.folder || table.arrayData != viaDocument.arrayData ||
        table.ToJson() != viaDocument.ToJson())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto table = QOVA::SpreadsheetTable::FromText(text, &error);
    CompareWithTheDocument(text, table, error);
    Use(table);
    Use(QOVA::SpreadsheetTable::FromCSV(text));
    return 0;
}
