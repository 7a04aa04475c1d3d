/*
 * Checks a name against a table of banned words and hands it back with the offending word cut out.
 * Load fills `_words` in lower case and in table order, and IsStringValid lower-cases its input
 * with the same ToLower before comparing, so both sides must keep sharing that function. The
 * search stops at the first word that applies, and the text is then rebuilt without that word.
 */
#include "player_creation/BannedWords.h"

#include <vector>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/TextCase.h"
#include "platform/Log.h"

namespace QOVA {

using VXToolbox::TextCase;

std::string BannedWords::ToLower(const std::string& text) {
    std::vector<char32_t> points = TextCase::Decode(text);
    for (char32_t& c : points) c = TextCase::ToLower(c);
    return TextCase::Encode(points);
}

void BannedWords::Load(const SpreadsheetTable& table) {
    _words.clear();
    for (int i = 1; i < table.Length(); ++i) {
        const auto& row = table.Item(i);
        if (row.empty()) continue;
        std::string word = ToLower(row[0]);
        // An empty word would be found in every name.
        if (word.empty()) {
            Platform::Log::Warning(std::string(TableName) + ": row " + std::to_string(i) + " has no word; skipped");
            continue;
        }
        // A row without a second cell counts as not exact, so its word is refused anywhere inside
        // a name.
        bool exact = row.size() > 1 && ToLower(row[1]) == "true";
        _words.emplace(word, exact);
    }
}

void BannedWords::LoadFromDatabase() {
    auto table = SpreadsheetDatabase::Instance().GetTable(TableName);
    if (table)
        Load(*table);
    else
        _words.clear();
}

bool BannedWords::IsStringValid(const std::string& text, std::string& cleaned) const {
    cleaned = text;
    const std::string lower = ToLower(text);
    const std::string* found = nullptr;
    for (const auto& [word, exact] : _words) {
        if (lower.find(word) == std::string::npos) continue;
        // An exact "bad" lets "badger" pass and refuses "Bad", which leaves `cleaned` empty.
        if (exact && lower != word) continue;
        found = &word;
        break;
    }
    if (!found) return true;

    // Lower-casing maps code point to code point, so positions in the lower-case text are positions
    // in the original.
    std::vector<char32_t> original = TextCase::Decode(text);
    std::vector<char32_t> lowered = TextCase::Decode(lower);
    std::vector<char32_t> word = TextCase::Decode(*found);
    std::vector<char32_t> kept;
    for (std::size_t i = 0; i < original.size();) {
        // With the word "bad", "xBaDy" keeps x, jumps three places and keeps y, giving "xy". An
        // empty word would match without moving `i`, so the loop relies on Load skipping such
        // words.
        bool match = i + word.size() <= lowered.size() &&
                     std::equal(word.begin(), word.end(), lowered.begin() + static_cast<std::ptrdiff_t>(i));
        if (match) {
            i += word.size();
        } else {
            kept.push_back(original[i]);
            ++i;
        }
    }
    cleaned = TextCase::Encode(kept);
    Platform::Log::Message("Banned word found: " + *found);
    return false;
}

} // namespace QOVA
