#include "model/text/StringsLanguageLoader.h"

#include "core/spreadsheet/CSVHelper.h"

namespace QOVA::Model {

std::string StringsLanguageLoader::GetCodeForLanguage(GameLanguage language) {
    switch (language) {
    case GameLanguage::French: return "fr";
    case GameLanguage::German: return "de";
    case GameLanguage::Italian: return "it";
    case GameLanguage::Spanish: return "es";
    default: return "en";
    }
}

std::vector<std::string> StringsLanguageLoader::GetFileNamesForLanguage(GameLanguage language) {
    std::string code = GetCodeForLanguage(language);
    if (code != "en") return {code + "_all"};
    std::vector<std::string> names;
    for (const char* section : {"_CharacterData", "_InterestsOccupations", "_Belvy", "_MiniGameDialogue",
                                "_PersonalityQuestions", "_SecretsQuestions", "_OrvaData", "_Letters", "_OtherDialogue",
                                "_UIText", "_Gifts", "_Food", "_ScoringProgression"})
        names.push_back(code + section);
    return names;
}

void StringsLanguageLoader::AddStringsFromFile(GameTextStrings& strings, std::string_view csvText,
                                               const ResourceKeyMap* resourceKeys) {
    const bool english = strings.Language() == GameLanguage::English;
    auto rows = CSVHelper::LoadCSVFileAs2DArray(csvText, true);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& cells = rows[r];
        if (cells.empty() || cells[0].empty()) continue;
        const std::string& key = cells[0];
        if (english) {
            // An empty cell counts as not given, so a blank override never hides the text.
            if (cells.size() > 2 && !cells[2].empty()) strings.AddString(key, cells[2]);
            else if (cells.size() > 1) strings.AddString(key, cells[1]);
            else strings.AddString(key, key);
            continue;
        }
        // A translated row without text falls back to the English one.
        if (cells.size() < 2 || cells[1].empty()) continue;
        std::string mappedKey = key;
        if (resourceKeys) {
            auto it = resourceKeys->find(key);
            if (it != resourceKeys->end()) mappedKey = it->second;
        }
        strings.AddString(mappedKey, cells[1]);
        if (cells.size() > 2 && !cells[2].empty()) strings.AddSubject(mappedKey, cells[2]);
    }
}

} // namespace QOVA::Model
