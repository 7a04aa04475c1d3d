#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

namespace QOVA {

// A small key-to-text table of the database; the game's texts live in the text service.
class SpreadsheetStrings {
public:
    using Map = tsl::ordered_map<std::string, std::string>;

    SpreadsheetStrings() = default;
    SpreadsheetStrings(const SpreadsheetStrings&) = delete;
    SpreadsheetStrings& operator=(const SpreadsheetStrings&) = delete;

    // Points the map in use at the English map.
    void UseEnglish() { _current = &_english; }
    std::optional<std::string> GetString(std::string_view key) const;
    void AddString(const std::string& key, const std::string& text);

private:
    Map _english;
    Map* _current = &_english;
};

} // namespace QOVA
