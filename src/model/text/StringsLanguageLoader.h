#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/toolbox/GameLanguage.h"
#include "model/text/GameTextStrings.h"

namespace QOVA::Model {

// How the language files fill a string table; the shell reads the files and hands the
// finished table to GameText::SetStrings.
class StringsLanguageLoader {
public:
    // Readable story keys (with a voice letter) to resource keys, from "resources_master".
    using ResourceKeyMap = std::unordered_map<std::string, std::string>;

    // "fr", "de", "it", "es"; "en" for English and any other value.
    static std::string GetCodeForLanguage(GameLanguage language);
    // The thirteen section files of English, or the one "<code>_all" file of a translation.
    static std::vector<std::string> GetFileNamesForLanguage(GameLanguage language);

    // Adds every row after the header of one CSV file. English: the text is column 2 when
    // given, else column 1, else the key. Translations: column 1 is the text and column 2 the
    // optional subject; a key found in the resource map is replaced by the mapped key.
    static void AddStringsFromFile(GameTextStrings& strings, std::string_view csvText,
                                   const ResourceKeyMap* resourceKeys = nullptr);
};

} // namespace QOVA::Model
