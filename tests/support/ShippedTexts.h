#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/toolbox/GameLanguage.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/TextAssets.h"

namespace QOVATest {

// The shipped language files of one language as a new string table (the files are read once per
// test program; each call builds its own table, so rows a test adds stay in its test).
inline std::shared_ptr<QOVA::Model::GameTextStrings> ShippedStrings(
    QOVA::Model::GameLanguage language = QOVA::Model::GameLanguage::English) {
    static std::map<QOVA::Model::GameLanguage, std::vector<std::string>> files;
    auto& texts = files[language];
    if (texts.empty())
        for (const auto& file : QOVA::Model::StringsLanguageLoader::GetFileNamesForLanguage(language))
            if (auto text = Platform::TextAssets::ReadNow(file)) texts.push_back(*text);
    auto strings = std::make_shared<QOVA::Model::GameTextStrings>(language);
    for (const auto& text : texts) QOVA::Model::StringsLanguageLoader::AddStringsFromFile(*strings, text);
    return strings;
}

// Installs the shipped texts as the game's (English behind a translation), so a screen shows
// what a player reads. Returns the installed table, for a test that adds its own rows to it.
inline std::shared_ptr<QOVA::Model::GameTextStrings> UseShippedTexts(
    QOVA::Model::GameLanguage language = QOVA::Model::GameLanguage::English) {
    auto strings = ShippedStrings(language);
    if (language != QOVA::Model::GameLanguage::English)
        QOVA::Model::GameText::SetEnglishFallback(ShippedStrings(QOVA::Model::GameLanguage::English));
    QOVA::Model::GameText::SetStrings(strings);
    return strings;
}

} // namespace QOVATest
