// A language file of any content (a CSV section of English or a translation's file, or the JSON
// resource map) is read into a string table, which then serves look-ups and symbol expansion.
#include <cstdint>
#include <memory>
#include <string>

#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/Log.h"

using namespace QOVA::Model;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the language and whether a resource map is read first.
    const uint8_t mode = data[0];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    GameLanguage language = static_cast<GameLanguage>(mode % 5);
    StringsLanguageLoader::ResourceKeyMap resources;
    if (mode & 0x08) StringsLanguageLoader::AddResourceKeysFromText(resources, text);
    auto strings = std::make_shared<GameTextStrings>(language);
    StringsLanguageLoader::AddStringsFromFile(*strings, text, (mode & 0x10) ? &resources : nullptr);
    GameText::SetStrings(strings);
    for (size_t start = 0; start < text.size() && start < 2048;) {
        size_t comma = text.find_first_of(",\n", start);
        std::string key = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        (void)GameText::GetStringAndReplaceSymbols(key);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    GameText::Reset();
    return 0;
}
