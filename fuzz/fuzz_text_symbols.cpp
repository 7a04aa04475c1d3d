// The text service's symbol expansion over any text, with typed names of any content inserted as
// a person's text: it always finishes, and a name is never expanded itself.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/letters/LetterTextSymbols.h"
#include "model/text/GameText.h"
#include "platform/Log.h"

using namespace QOVA::Model;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Pieces split at NUL: the text, then typed names, then texts of the game's own.
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            pieces.emplace_back();
        else
            pieces.back().push_back(static_cast<char>(data[i]));
    }
    const std::string& text = pieces[0];
    const bool translated = size > 0 && (data[size - 1] & 1);
    LetterTextSymbols symbols(translated);
    for (size_t i = 1; i < pieces.size() && i < 8; ++i) {
        std::string symbol = "@s" + std::to_string(i);
        if (i % 2 == 1) {
            symbols.AddName(symbol, pieces[i]);
            GameText::AddLiteralStringForSymbol("@name" + std::to_string(i), pieces[i]);
        } else {
            symbols.Add(symbol, pieces[i]);
            GameText::AddLocalisedStringForSymbol("@text" + std::to_string(i), pieces[i]);
        }
    }
    symbols.AddEnglishPronouns(Gender::Female);
    (void)symbols.Replace(text);
    (void)symbols.Expand(text);
    (void)symbols.Expand(text, true);
    (void)GameText::ReplaceSymbols(text);
    GameText::Reset();
    return 0;
}
