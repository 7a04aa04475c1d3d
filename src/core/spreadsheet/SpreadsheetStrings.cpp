/*
 * Reads and writes the map now in use; a lookup copies the text out, and adding an existing key
 * overwrites it.
 */
#include "core/spreadsheet/SpreadsheetStrings.h"

namespace QOVA {

std::optional<std::string> SpreadsheetStrings::GetString(std::string_view key) const {
    auto it = _current->find(std::string(key));
    if (it == _current->end()) return std::nullopt;
    return it->second;
}

void SpreadsheetStrings::AddString(const std::string& key, const std::string& text) { (*_current)[key] = text; }

} // namespace QOVA
