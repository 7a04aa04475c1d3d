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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    Use(QOVA::SpreadsheetTable::FromText(text, &error));
    Use(QOVA::SpreadsheetTable::FromCSV(text));
    return 0;
}
