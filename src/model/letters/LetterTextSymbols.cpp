/*
 * Fills the "@" symbols of a letter in up to two steps. Replace swaps listed symbols for their
 * values, but in a translated language it puts a numbered private symbol where a name belongs.
 * Expand then lends those private symbols to GameText while it expands the text, and withdraws
 * them afterwards. The number is the name's position in _names, which ties the two steps together.
 */
#include "model/letters/LetterTextSymbols.h"

#include "core/toolbox/StringToolbox.h"
#include "model/text/GameText.h"
#include "platform/TextMarkup.h"

namespace QOVA::Model {

bool IsTranslated() { return GameText::Language() != GameLanguage::English; }

void LetterTextSymbols::Add(std::string symbol, std::string value) {
    // The index -1 marks a value that Replace inserts directly.
    _symbols.push_back(Entry{std::move(symbol), std::move(value), -1});
}

void LetterTextSymbols::AddName(std::string symbol, std::string value) {
    int index = -1;
    if (_translated) {
        // Inserted by the text service, which keeps it literal and free of markup.
        index = static_cast<int>(_names.size());
        // Names are only appended, and Clear leaves them alone, so private symbols in text that
        // was already replaced still find their name.
        _names.push_back(value);
    } else {
        value = Platform::TextMarkup::Literal(value);
    }
    _symbols.push_back(Entry{std::move(symbol), std::move(value), index});
}

void LetterTextSymbols::AddEnglishPronouns(Gender gender) {
    auto pick = [gender](const char* male, const char* female, const char* other) {
        return std::string(gender == Gender::Male ? male : gender == Gender::Female ? female : other);
    };
    Add("@hisher", pick("his", "her", "their"));
    Add("@himher", pick("him", "her", "them"));
    Add("@'is'er", pick("'is", "'er", "their"));
    Add("@'im'er", pick("'im", "'er", "'em"));
    Add("@heshe", pick("he", "she", "they"));
}

void LetterTextSymbols::ReplaceAll(std::string& text, std::string_view symbol, std::string_view value) {
    VXToolbox::StringToolbox::ReplaceAll(text, symbol, value);
}

std::string LetterTextSymbols::NameSymbol(int index) const {
    // Ends in a character no name symbol continues with, so "@letterName1~" never matches "@letterName10~".
    return "@letterName" + std::to_string(index) + "~";
}

std::string LetterTextSymbols::Replace(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t at = text.find('@', p);
        if (at == std::string_view::npos) {
            result.append(text.substr(p));
            break;
        }
        result.append(text.substr(p, at - p));
        const Entry* best = nullptr;
        // The strict comparison lets the entry added first win when the same symbol is listed
        // twice. Empty symbols are skipped because they would match without moving the position
        // forward.
        for (const Entry& entry : _symbols)
            if (!entry.symbol.empty() && text.compare(at, entry.symbol.size(), entry.symbol) == 0 &&
                (!best || entry.symbol.size() > best->symbol.size()))
                best = &entry;
        if (!best) {
            result.push_back('@');
            // An "@" that starts no listed symbol stays in the text, and the search resumes right
            // behind it, so in "@@heshe" the second "@" can still match.
            p = at + 1;
            continue;
        }
        result.append(best->name >= 0 ? NameSymbol(best->name) : best->value);
        p = at + best->symbol.size();
    }
    return result;
}

std::string LetterTextSymbols::Expand(std::string_view text, bool keepNames) const {
    std::vector<std::string> registered;
    for (std::size_t i = 0; i < _names.size(); ++i) {
        std::string symbol = NameSymbol(static_cast<int>(i));
        // A symbol that is already registered belongs to an enclosing user, so it is neither
        // replaced here nor removed below.
        if (GameText::HasSymbolProcessor(symbol)) continue;
        // With keepNames the symbol stands for itself and so survives this expansion.
        GameText::AddLiteralStringForSymbol(symbol, keepNames ? symbol : _names[i]);
        registered.push_back(std::move(symbol));
    }
    std::string result = GameText::ReplaceSymbols(text);
    for (auto& symbol : registered) GameText::RemoveSymbolProcessor(symbol);
    return result;
}

} // namespace QOVA::Model
