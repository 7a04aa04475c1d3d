#include "model/text/StringsLanguageLoader.h"

#include "core/spreadsheet/CSVHelper.h"
#include "core/toolbox/Logger.h"
#include "model/text/BelvyCommentPlaylist.h"
#include "model/text/GameText.h"
#include "platform/TextAssets.h"
#include "platform/Workers.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace QOVA::Model {

// State of one load, shared with the file completions so the loader may be dropped meanwhile.
namespace {
// The latest language asked for, over every loader: a load that a newer one overtook must not
// put its language on screen when it finishes last.
std::uint64_t g_latestRequest = 0;
} // namespace

struct StringsLanguageLoader::Load {
    std::shared_ptr<GameTextStrings> strings;
    std::uint64_t request = 0;
    int filesLoaded = 0;
    int filesToLoad = 0;
    FinishedCallback finished;
    std::unique_ptr<ResourceKeyMap> resourceKeys;
    std::string codeAwaitingResources;
    bool holding = false;  // prefetched: installed only when asked to
    bool complete = false; // every file of the load is in

    // A file's text and rows, read beside its loading.
    struct File {
        std::string text;
        FileRows rows;
        bool read = false;
    };
    std::vector<File> files; // in the order of the language's files
    // Files read and prepared so far; the worker that prepares the last one fills the table there, so the
    // main thread only installs it. A file that failed leaves the filling to the main thread.
    std::atomic<int> prepared = 0;
    bool filled = false;

    static void AddFile(const std::shared_ptr<Load>& load, const std::string& address, std::size_t index) {
        Platform::TextAssets::LoadText(
            address,
            [load, index](bool success, const std::string& text, const std::string&) {
                // A failed file arrives empty and still counts, so the load always completes.
                File& file = load->files[index];
                if (success && !file.read) {
                    file.text = text;
                    ReadRows(file.text, file.rows);
                    file.read = true;
                }
                load->FileArrived();
            },
            [load, index](std::string& text) {
                File& file = load->files[index];
                ReadRows(text, file.rows);
                file.text = std::move(text);
                file.read = true;
                if (load->prepared.fetch_add(1, std::memory_order_acq_rel) + 1 == load->filesToLoad) load->Fill();
            });
    }

    // Adds every file read, in order, to the table at once.
    void Fill() {
        std::size_t rows = 0;
        for (const File& file : files) rows += file.rows.rows.size();
        strings->Reserve(rows);
        for (const File& file : files)
            if (file.read) AddRows(*strings, file.text, file.rows, resourceKeys.get());
        filled = true;
    }

    void FileArrived() {
        if (++filesLoaded < filesToLoad) return;
        // Every file's place has been drained, the worker's filling included when it happened.
        if (!filled) Fill();
        files.clear();
        complete = true;
        if (!holding) InstallStrings();
    }

    void InstallStrings() {
        if (request == g_latestRequest) {
            GameText::SetStrings(strings);
            // The hostess's comments are drawn afresh from the strings now in use: a language can
            // have fewer variants, and a game started again replays its lines.
            BelvyCommentPlaylist::Clear();
        } else
            GameText::SetEnglishFallback(strings); // an overtaken English load still renews the fallback texts
        if (auto callback = std::move(finished)) callback();
    }

    // Readies the files of a load from the start.
    void Begin(std::size_t count) {
        filesLoaded = 0;
        filesToLoad = static_cast<int>(count);
        complete = false;
        filled = false;
        prepared = 0;
        files.clear();
        files.resize(count);
    }
};

std::string StringsLanguageLoader::GetCodeForLanguage(GameLanguage language) {
    switch (language) {
    case GameLanguage::French:
        return "fr";
    case GameLanguage::German:
        return "de";
    case GameLanguage::Italian:
        return "it";
    case GameLanguage::Spanish:
        return "es";
    default:
        return "en";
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
    FileRows rows;
    ReadRows(csvText, rows);
    AddRows(strings, csvText, rows, resourceKeys);
}

void StringsLanguageLoader::ReadRows(std::string_view csvText, FileRows& rows) {
    rows.rows.clear();
    rows.kept.clear();
    rows.complete = false;
    // Files past 4 GiB cannot be placed in 32 bits; no language file comes near.
    if (csvText.size() > UINT32_MAX) return;
    // Most lines are "key,text": a row is about forty bytes of text.
    rows.rows.reserve(csvText.size() / 40 + 1);
    bool header = true;
    CSVHelper::ForEachLine(csvText, [&](std::string_view line) {
        if (header) {
            header = false;
            return;
        }
        std::string_view cells[3];
        unsigned doubled = 0;
        const std::size_t count = CSVHelper::SplitFirstFields(line, cells, 3, doubled);
        if (count == 0 || cells[0].empty()) return;
        FileRows::Row row{};
        row.cells = static_cast<std::uint8_t>(count);
        for (std::size_t c = 0; c < count; ++c) {
            // An empty cell's view points nowhere, so it is placed at the start of the text.
            if (cells[c].empty()) continue;
            // A quote written doubled is one quote of the text: such a cell is kept as read.
            if (doubled & (1u << c)) {
                row.kept = static_cast<std::uint8_t>(row.kept | (1u << c));
                row.at[c] = static_cast<std::uint32_t>(rows.kept.size());
                rows.kept.push_back(CSVHelper::UnescapeQuotes(cells[c]));
                row.length[c] = static_cast<std::uint32_t>(rows.kept.back().size());
                continue;
            }
            row.at[c] = static_cast<std::uint32_t>(cells[c].data() - csvText.data());
            row.length[c] = static_cast<std::uint32_t>(cells[c].size());
        }
        rows.rows.push_back(row);
    });
    rows.complete = true;
}

void StringsLanguageLoader::AddRows(GameTextStrings& strings, std::string_view csvText, const FileRows& rows,
                                    const ResourceKeyMap* resourceKeys) {
    const bool english = strings.Language() == GameLanguage::English;
    strings.Reserve(rows.rows.size());
    for (const auto& row : rows.rows) {
        auto cell = [&](int c) -> std::string_view {
            if (row.kept & (1u << c)) return rows.kept[row.at[c]];
            return csvText.substr(row.at[c], row.length[c]);
        };
        const std::string_view key = cell(0);
        if (english) {
            // The third cell is the text whenever the row reaches it, even left empty.
            if (row.cells > 2)
                strings.AddString(key, cell(2));
            else if (row.cells > 1)
                strings.AddString(key, cell(1));
            else
                strings.AddString(key, key);
            continue;
        }
        // A translated row without text falls back to the English one.
        if (row.cells < 2 || row.length[1] == 0) continue;
        std::string_view mappedKey = key;
        if (resourceKeys) {
            auto it = resourceKeys->find(key);
            if (it != resourceKeys->end()) mappedKey = it->second;
        }
        strings.AddString(mappedKey, cell(1));
        if (row.cells > 2 && row.length[2] > 0) strings.AddSubject(mappedKey, cell(2));
    }
}

bool StringsLanguageLoader::AddResourceKeysFromText(ResourceKeyMap& map, std::string_view resourcesJson) {
    auto root = nlohmann::ordered_json::parse(resourcesJson.begin(), resourcesJson.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) return false;
    static constexpr const char* letters[] = {"a", "b", "c", "d", "e"};
    for (const auto& [resourceKey, resource] : root.items()) {
        if (!resource.is_object()) continue;
        auto pretty = resource.find("prettyKey");
        if (pretty == resource.end() || !pretty->is_string()) continue;
        const auto& prettyKey = pretty->get_ref<const std::string&>();
        // A pretty key met again keeps its first mapping.
        for (const char* letter : letters) map.emplace(prettyKey + letter, resourceKey + letter);
    }
    return true;
}

StringsLanguageLoader::StringsLanguageLoader() : _load(std::make_shared<Load>()) {}

void StringsLanguageLoader::LoadDefaultLanguage(FinishedCallback onFinishedLoadingCallback) {
    LoadLanguage(GameLanguage::English, std::move(onFinishedLoadingCallback));
}

void StringsLanguageLoader::Prefetch(GameLanguage language) {
    _load->holding = true;
    LoadLanguage(language, {});
}

void StringsLanguageLoader::Install(FinishedCallback onFinishedLoadingCallback) {
    _load->finished = std::move(onFinishedLoadingCallback);
    _load->holding = false;
    if (_load->complete) _load->InstallStrings();
}

void StringsLanguageLoader::LoadLanguage(GameLanguage language, FinishedCallback onFinishedLoadingCallback) {
    auto load = _load;
    if (!load->strings) load->strings = std::make_shared<GameTextStrings>(language);
    std::string code = GetCodeForLanguage(language);
    load->finished = std::move(onFinishedLoadingCallback);
    load->request = ++g_latestRequest;
    auto files = GetFileNamesForLanguage(language);
    load->Begin(files.size());
    if (code == "en") {
        Platform::Workers::Batch batch;
        for (std::size_t i = 0; i < files.size(); ++i) Load::AddFile(load, files[i], i);
        return;
    }
    if (load->resourceKeys) {
        Load::AddFile(load, files.front(), 0);
        return;
    }
    load->codeAwaitingResources = code;
    load->resourceKeys = std::make_unique<ResourceKeyMap>();
    Platform::TextAssets::LoadText(ResourcesAddress, [load](bool success, const std::string& text, const std::string&) {
        std::string kept = std::move(load->codeAwaitingResources);
        load->codeAwaitingResources.clear();
        if (!success || text.empty() || !AddResourceKeysFromText(*load->resourceKeys, text))
            Logger::Instance().LogError(
                "Failed to load Orva Data resources file. Some translated strings won't display "
                "correctly as they are using resource pretty keys.");
        Load::AddFile(load, kept + "_all", 0);
    });
}

} // namespace QOVA::Model
