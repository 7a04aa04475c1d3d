#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "model/characters/Gender.h"

namespace QOVA::Model {

// The "@" symbols of one letter and what they stand for. Replacing runs once over a text, so an
// inserted value is never searched for symbols again. Names come from people (a typed name, a
// friend's user name) and are inserted as literal text: in a translated language the text keeps
// a private symbol in their place, which the text service inserts literally while it expands.
// Whether letters are written in a language other than English.
bool IsTranslated();

class LetterTextSymbols {
public:
    explicit LetterTextSymbols(bool translated) : _translated(translated) {}

    // A text of the game's own (a looked-up text, a number).
    void Add(std::string symbol, std::string value);
    // A person-provided text.
    void AddName(std::string symbol, std::string value);
    // "@hisher", "@himher", "@'is'er", "@'im'er" and "@heshe" for a person of that gender (English).
    void AddEnglishPronouns(Gender gender);
    void Clear() { _symbols.clear(); }

    // Every occurrence of the symbol, in one pass.
    static void ReplaceAll(std::string& text, std::string_view symbol, std::string_view value);

    // Every listed symbol in the text replaced, the longest first where several match.
    std::string Replace(std::string_view text);

    // Translated languages: GameText::ReplaceSymbols with the names held so far inserted literally.
    // keepNames leaves their private symbols in place for a later expansion of the whole text.
    std::string Expand(std::string_view text, bool keepNames = false) const;

private:
    struct Entry {
        std::string symbol;
        std::string value;
        int name = -1; // index in _names
    };

    std::string NameSymbol(int index) const;

    bool _translated;
    std::vector<Entry> _symbols;
    std::vector<std::string> _names;
};

} // namespace QOVA::Model
