#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/toolbox/GameLanguage.h"
#include "model/text/GameTextStrings.h"

namespace QOVA::Model {

// Loads one language's files into a string table and installs it as the game text. Every load
// uses a new loader; the load carries on after the loader itself is gone.
class StringsLanguageLoader {
public:
    // Readable story keys (with a voice letter) to resource keys, from "resources_master".
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using ResourceKeyMap = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;
    using FinishedCallback = std::function<void()>;

    static constexpr const char* ResourcesAddress = "resources_master";

    // "fr", "de", "it", "es"; "en" for English and any other value.
    static std::string GetCodeForLanguage(GameLanguage language);
    // The thirteen section files of English, or the one "<code>_all" file of a translation.
    static std::vector<std::string> GetFileNamesForLanguage(GameLanguage language);

    // Adds every row after the header of one CSV file. English: the text is column 2 when
    // given, else column 1, else the key. Translations: column 1 is the text and column 2 the
    // optional subject; a key found in the resource map is replaced by the mapped key.
    static void AddStringsFromFile(GameTextStrings& strings, std::string_view csvText,
                                   const ResourceKeyMap* resourceKeys = nullptr);

    // The same in two steps: the rows of a file found apart from the table (beside its loading), then
    // added. A row keeps its first three cells as places in the text, which may move in between; a
    // cell written with doubled quotes keeps its text apart instead.
    struct FileRows {
        struct Row {
            std::uint32_t at[3];
            std::uint32_t length[3];
            std::uint8_t cells; // how many of the row's cells, at most three
            std::uint8_t kept;  // bit c: cell c is kept[at[c]], not a place in the text
        };
        std::vector<Row> rows;
        std::vector<std::string> kept;
        bool complete = false; // set once the whole text was read
    };
    static void ReadRows(std::string_view csvText, FileRows& rows);
    static void AddRows(GameTextStrings& strings, std::string_view csvText, const FileRows& rows,
                        const ResourceKeyMap* resourceKeys = nullptr);

    // Adds "<pretty key><letter>" -> "<resource key><letter>" for the voice letters a to e of
    // every resource with a "prettyKey"; false (nothing added) when the text is not a JSON object.
    static bool AddResourceKeysFromText(ResourceKeyMap& map, std::string_view resourcesJson);

    StringsLanguageLoader();

    void LoadDefaultLanguage(FinishedCallback onFinishedLoadingCallback);
    // Starts the file loads and returns; the callback runs once the table is installed.
    void LoadLanguage(GameLanguage language, FinishedCallback onFinishedLoadingCallback);
    // The same in two steps: the files are read and their rows added as they come in, but the table
    // is installed only once Install is called (at once then, when every file is in). The start-up
    // reads the English files beside the design tables this way and installs them after.
    void Prefetch(GameLanguage language);
    void Install(FinishedCallback onFinishedLoadingCallback);

private:
    struct Load;
    std::shared_ptr<Load> _load;
};

} // namespace QOVA::Model
