// The whole data start-up of the shipped pack: every table, language file and story resource,
// beside the time it takes to read the same files and a plain JSON round trip of the same data.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "characters/ColorData.h"
#include "core/spreadsheet/CSVHelper.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetDatabaseAddressLoader.h"
#include "core/story/OrvaDataResourceManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/ContentIndex.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/Workers.h"
#include "shell/OrvaDataSystemsManager.h"

namespace {

using QOVA::Model::GameLanguage;
using QOVA::Model::StringsLanguageLoader;

void Quiet() {
    static const bool done = [] {
        Platform::Log::SetEchoToStderr(false);
        Platform::ContentIndex::Rescan();
        return true;
    }();
    (void)done;
}

// Drains the main-thread queue until `done` turns true; false when it never does.
template <typename Done>
bool DrainUntil(Done done) {
    for (int drain = 0; drain < 1000 && !done(); ++drain) Platform::MainQueue::Drain();
    return done();
}

bool LoadTables(QOVA::SpreadsheetDatabase& db) {
    bool finished = false;
    db.OnFinishedLoading.Add([&] { finished = true; });
    db.Initialise("SpreadsheetConfig", std::make_shared<QOVA::SpreadsheetDatabaseAddressLoader>());
    return DrainUntil([&] { return finished; });
}

bool LoadStoryResources() {
    OrvaData::OrvaDataResourceManager::Init();
    return DrainUntil([] { return OrvaData::OrvaDataResourceManager::IsInitialised(); });
}

bool LoadLanguage(GameLanguage language) {
    bool finished = false;
    StringsLanguageLoader().LoadLanguage(language, [&] { finished = true; });
    return DrainUntil([&] { return finished; });
}

// The game's data start-up as the root object runs it: the story resources and every design table
// side by side, then the English strings, then the colour cache, on a headless frame loop. Files are
// read and decoded on the workers; the time is wall time and the CPU time that of every thread.
// First argument: the number of workers (-1: the game's own number for this machine; 0: everything on
// the main thread). Second: 1 to time the freeing of the loaded data too, which the game never does
// while it runs (0: it is freed outside the timing).
void BM_DataStartUp(benchmark::State& state) {
    Quiet();
    const int workers = Platform::Workers::Count();
    if (state.range(0) >= 0) Platform::Workers::SetCount(static_cast<int>(state.range(0)));
    const bool timeTheFreeing = state.range(1) != 0;
    Engine::Application app;
    Engine::Application::Options options;
    options.headless = true;
    options.createWindow = false;
    if (!app.Init(options)) {
        state.SkipWithError("the engine did not start");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        auto db = std::make_unique<QOVA::SpreadsheetDatabase>();
        QOVA::Model::GenerationTable::UseDatabase(db.get());
        QOVA::ColorData::Clear();
        auto* data = Engine::GameObject::Create("OrvaDataSystemsManager")->AddComponent<QOVA::OrvaDataSystemsManager>();
        data->SetSpreadsheetDatabase(db.get());
        data->Initialise();
        for (frames = 0; frames < 100 && !data->AllSystemsInitialised(); ++frames) app.RunFrame();
        if (!data->AllSystemsInitialised()) state.SkipWithError("the data start-up did not finish");
        benchmark::DoNotOptimize(db);
        if (!timeTheFreeing) state.PauseTiming();
        Engine::DestroyImmediate(data->GetGameObject());
        QOVA::Model::GenerationTable::UseDatabase(nullptr);
        db.reset();
        if (!timeTheFreeing) state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["workers"] = Platform::Workers::Count();
    app.Shutdown();
    Platform::Workers::SetCount(workers);
}
BENCHMARK(BM_DataStartUp)
    ->ArgNames({"workers", "freeing"})
    ->Args({-1, 0})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({-1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// The same loads without the frame loop or the colour cache: what the frames add.
void BM_DataLoadsAlone(benchmark::State& state) {
    Quiet();
    for (auto _ : state) {
        QOVA::SpreadsheetDatabase db;
        bool ok = LoadStoryResources() && LoadTables(db) && LoadLanguage(GameLanguage::English);
        if (!ok) state.SkipWithError("a part of the start-up did not finish");
        benchmark::DoNotOptimize(db);
    }
}
BENCHMARK(BM_DataLoadsAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The same with every translation's file too: every file of the pack's data.
void BM_WholePack(benchmark::State& state) {
    Quiet();
    for (auto _ : state) {
        QOVA::SpreadsheetDatabase db;
        bool ok = LoadStoryResources() && LoadTables(db);
        for (GameLanguage language : {GameLanguage::English, GameLanguage::French, GameLanguage::German,
                                      GameLanguage::Italian, GameLanguage::Spanish})
            ok = ok && LoadLanguage(language);
        if (!ok) state.SkipWithError("a part of the start-up did not finish");
        benchmark::DoNotOptimize(db);
    }
}
BENCHMARK(BM_WholePack)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

std::vector<std::filesystem::path> PackFiles() {
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"tables", "lang", "stories"})
        for (auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QOVA_CONTENT_DIR) / folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string text(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

// Only reading the bytes of the same files (from the cache): the floor of any start-up.
void BM_ReadPackFiles(benchmark::State& state) {
    const auto files = PackFiles();
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& file : files) bytes += ReadFile(file).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ReadPackFiles)->Unit(benchmark::kMillisecond);

// The pack's data as one JSON text: JSON tables and story resources as they are, CSV tables and
// language files as arrays of rows.
const std::string& PackAsJson() {
    static const std::string text = [] {
        nlohmann::json pack = nlohmann::json::object();
        for (auto& file : PackFiles()) {
            std::string content = ReadFile(file);
            auto& place = pack[file.parent_path().filename().string()][file.stem().string()];
            if (file.extension() == ".json")
                place = nlohmann::json::parse(content);
            else
                place = QOVA::CSVHelper::LoadCSVFileAs2DArray(content, true);
        }
        return pack.dump();
    }();
    return text;
}

// A plain round trip of the same data with the project's JSON library: text to document (0),
// document to text (1).
void BM_JsonRoundTrip(benchmark::State& state) {
    const std::string& text = PackAsJson();
    const nlohmann::json document = nlohmann::json::parse(text);
    for (auto _ : state) {
        if (state.range(0) == 0) {
            benchmark::DoNotOptimize(nlohmann::json::parse(text));
        } else {
            benchmark::DoNotOptimize(document.dump());
        }
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_JsonRoundTrip)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
