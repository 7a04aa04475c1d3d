#pragma once
#include <string>

#include <tsl/ordered_map.h>

namespace QOVA {

class SpreadsheetTable;

// The words no player name may hold, from "profanity_filter": column 0 the word, column 1 "true"
// when only a name equal to the word is refused. Words are kept in lower case, so the table's own
// capitals never let a word through.
class BannedWords {
public:
    static constexpr const char* TableName = "profanity_filter";

    // Rebuilt from the table's rows 1 onwards; the first row of a word decides its flag.
    void Load(const SpreadsheetTable& table);
    // From the shipped database; an absent table leaves no banned word (logged by the database).
    void LoadFromDatabase();

    // False when the text holds a banned word; `cleaned` is then the text with every occurrence of
    // the first such word (in table order) removed, whatever its case. Otherwise `cleaned` is the text.
    bool IsStringValid(const std::string& text, std::string& cleaned) const;

    const tsl::ordered_map<std::string, bool>& Words() const { return _words; }

    static std::string ToLower(const std::string& text);

private:
    tsl::ordered_map<std::string, bool> _words;
};

} // namespace QOVA
