// The game's start-up over the shipped pack, from the engine's start to the title, beside the time it
// takes only to read the files it read on the way; and the data start-up alone (every table, language
// file and story resource) beside reading the same files and a plain JSON round trip of the same data.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include "characters/ColorData.h"
#include "core/spreadsheet/CSVHelper.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetDatabaseAddressLoader.h"
#include "core/story/OrvaDataResourceManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/Font.h"
#include "engine/render/FrameDrawing.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/text/StringsLanguageLoader.h"
#include "platform/ContentIndex.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/Workers.h"
#include "shell/OrvaDataSystemsManager.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "shell/title/TitleSceneRoot.h"
#include "model/state/GameSettings.h"
#include "HeadlessGame.h"

// --- the files a start-up reads ---------------------------------------------------------------
// Every file this program opens for reading while the log is on, whichever library opens it (the
// game's readers, the image and font libraries, the Vorbis reader): the opening calls are wrapped.
namespace FilesRead {
std::atomic<bool> g_on{false};
std::mutex g_lock;
std::set<std::string>& Files() {
    static auto* files = new std::set<std::string>();
    return *files;
}
void Note(const char* path, bool reading) {
    if (!reading || !path || !g_on.load(std::memory_order_relaxed)) return;
    for (const char* skipped : {"/proc/", "/sys/", "/dev/"})
        if (std::strncmp(path, skipped, std::strlen(skipped)) == 0) return;
    std::lock_guard<std::mutex> lock(g_lock);
    Files().insert(path);
}
bool ReadingMode(const char* mode) { return mode && !std::strpbrk(mode, "wa+"); }
bool ReadingFlags(int flags) { return (flags & 3) == 0; } // O_RDONLY
// The regular files among the paths opened, each once (folders are opened too, to be listed).
std::vector<std::string> RegularFiles(const std::vector<std::string>& opened) {
    std::set<std::string> files;
    for (const auto& path : opened) {
        std::error_code error;
        const auto canonical = std::filesystem::weakly_canonical(path, error);
        if (!error && std::filesystem::is_regular_file(canonical, error)) files.insert(canonical.string());
    }
    return {files.begin(), files.end()};
}
template <typename F>
F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
} // namespace FilesRead

extern "C" {
using OpenFn = int (*)(const char*, int, ...);
using OpenAtFn = int (*)(int, const char*, int, ...);
using FopenFn = FILE* (*)(const char*, const char*);
int BenchOpen(const char* path, int flags, ...) __asm__("open");
int BenchOpen64(const char* path, int flags, ...) __asm__("open64");
int BenchOpenAt(int dir, const char* path, int flags, ...) __asm__("openat");
int BenchOpenAt64(int dir, const char* path, int flags, ...) __asm__("openat64");
FILE* BenchFopen(const char* path, const char* mode) __asm__("fopen");
FILE* BenchFopen64(const char* path, const char* mode) __asm__("fopen64");

#define QOVA_BENCH_MODE(flags)                                                                      \
    unsigned mode = 0;                                                                              \
    if ((flags) & (0100 | 020000000)) { /* O_CREAT, O_TMPFILE */                                    \
        va_list args;                                                                               \
        va_start(args, flags);                                                                      \
        mode = va_arg(args, unsigned);                                                              \
        va_end(args);                                                                               \
    }
int BenchOpen(const char* path, int flags, ...) {
    QOVA_BENCH_MODE(flags)
    static const auto next = FilesRead::Next<OpenFn>("open");
    FilesRead::Note(path, FilesRead::ReadingFlags(flags));
    return next(path, flags, mode);
}
int BenchOpen64(const char* path, int flags, ...) {
    QOVA_BENCH_MODE(flags)
    static const auto next = FilesRead::Next<OpenFn>("open64");
    FilesRead::Note(path, FilesRead::ReadingFlags(flags));
    return next(path, flags, mode);
}
int BenchOpenAt(int dir, const char* path, int flags, ...) {
    QOVA_BENCH_MODE(flags)
    static const auto next = FilesRead::Next<OpenAtFn>("openat");
    FilesRead::Note(path, FilesRead::ReadingFlags(flags));
    return next(dir, path, flags, mode);
}
int BenchOpenAt64(int dir, const char* path, int flags, ...) {
    QOVA_BENCH_MODE(flags)
    static const auto next = FilesRead::Next<OpenAtFn>("openat64");
    FilesRead::Note(path, FilesRead::ReadingFlags(flags));
    return next(dir, path, flags, mode);
}
#undef QOVA_BENCH_MODE
FILE* BenchFopen(const char* path, const char* mode) {
    static const auto next = FilesRead::Next<FopenFn>("fopen");
    FilesRead::Note(path, FilesRead::ReadingMode(mode));
    return next(path, mode);
}
FILE* BenchFopen64(const char* path, const char* mode) {
    static const auto next = FilesRead::Next<FopenFn>("fopen64");
    FilesRead::Note(path, FilesRead::ReadingMode(mode));
    return next(path, mode);
}
}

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

// The files the data start-up reads, found by one start-up run with the log on; and what it and
// reading them take, for the summary.
struct DataFigures {
    std::vector<std::string> files;
    double startUpMs = 0, floorMs = 0;
    std::uintmax_t bytes = 0;
};
DataFigures& DataMeasured() {
    static DataFigures figures;
    return figures;
}

// One data start-up as the root object runs it, on the application's frame loop; false when it did not
// finish. `freeing`: whether the time of freeing what it loaded counts (the game never frees it).
// `ms`: the wall time of the start-up itself.
bool RunDataStartUp(Engine::Application& app, benchmark::State* timed, bool freeing, int& frames, double& ms) {
    const auto from = std::chrono::steady_clock::now();
    auto db = std::make_unique<QOVA::SpreadsheetDatabase>();
    QOVA::Model::GenerationTable::UseDatabase(db.get());
    QOVA::ColorData::Clear();
    auto* data = Engine::GameObject::Create("OrvaDataSystemsManager")->AddComponent<QOVA::OrvaDataSystemsManager>();
    data->SetSpreadsheetDatabase(db.get());
    data->Initialise();
    for (frames = 0; frames < 100 && !data->AllSystemsInitialised(); ++frames) app.RunFrame();
    const bool finished = data->AllSystemsInitialised();
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
    benchmark::DoNotOptimize(db);
    if (timed && !freeing) timed->PauseTiming();
    Engine::DestroyImmediate(data->GetGameObject());
    QOVA::Model::GenerationTable::UseDatabase(nullptr);
    db.reset();
    if (timed && !freeing) timed->ResumeTiming();
    return finished;
}

// The game's data start-up as the root object runs it: the story resources, every design table and
// the English files side by side, then the English strings installed, then the colour cache, on a
// headless frame loop. Files are read and decoded on the workers; the time is wall time and the CPU
// time that of every thread. First argument: the number of workers (-1: the game's own number for
// this machine; 0: everything on the main thread). Second: 1 to time the freeing of the loaded data
// too, which the game never does while it runs (0: it is freed outside the timing).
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
    double ms = 0, total = 0;
    if (DataMeasured().files.empty()) {
        // Once, untimed: which files it reads.
        FilesRead::Files().clear();
        FilesRead::g_on = true;
        RunDataStartUp(app, nullptr, false, frames, ms);
        FilesRead::g_on = false;
        DataMeasured().files =
            FilesRead::RegularFiles({FilesRead::Files().begin(), FilesRead::Files().end()});
    }
    for (auto _ : state) {
        if (!RunDataStartUp(app, &state, timeTheFreeing, frames, ms)) state.SkipWithError("the data start-up did not finish");
        total += ms;
    }
    // With the game's own number of workers: the figure of the summary.
    if (state.range(0) < 0 && !timeTheFreeing)
        DataMeasured().startUpMs = total / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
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

// Reads the files, once each and whole, every iteration; the mean time and the bytes go to the summary.
void TimeReading(benchmark::State& state, const std::vector<std::string>& files, double& ms, std::uintmax_t& bytes) {
    const auto from = std::chrono::steady_clock::now();
    for (auto _ : state) {
        bytes = 0;
        for (const auto& file : files) bytes += ReadFile(file).size();
        benchmark::DoNotOptimize(bytes);
    }
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count() /
         static_cast<double>(state.iterations());
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}

// Only reading, once each and whole, the files the data start-up read: its floor.
void BM_ReadDataStartUpFiles(benchmark::State& state) {
    DataFigures& figures = DataMeasured();
    if (figures.files.empty()) {
        state.SkipWithError("run with BM_DataStartUp, which finds the files");
        return;
    }
    TimeReading(state, figures.files, figures.floorMs, figures.bytes);
}
BENCHMARK(BM_ReadDataStartUpFiles)->Unit(benchmark::kMillisecond);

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

// --- from the engine's start to the title, a fresh process each time ---------------------------

constexpr const char* kBootSwitch = "--boot-to-title";
const char* const kLanguageCodes[] = {"en", "fr"};
const QOVA::Model::GameLanguage kLanguages[] = {GameLanguage::English, GameLanguage::French};

std::string BootProgram(int language) { return std::string("bench_startup_") + kLanguageCodes[language]; }

// A child's clocks from its start: wall time, and the CPU time of all its threads.
struct ChildClock {
    timespec cpuFrom{};
    std::chrono::steady_clock::time_point from;
    double wallMs = 0, cpuMs = 0;
    ChildClock() {
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuFrom);
        from = std::chrono::steady_clock::now();
    }
    void Stop() {
        wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
        timespec cpuTo{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuTo);
        cpuMs = (cpuTo.tv_sec - cpuFrom.tv_sec) * 1e3 + (cpuTo.tv_nsec - cpuFrom.tv_nsec) / 1e6;
    }
    // The figures, one a line, as SpawnBoot reads them.
    void Print(int frames) const { std::printf("wall %.6f\ncpu %.6f\nframes %d\n", wallMs, cpuMs, frames); }
};

// In the child: the game as its executable starts it in a window (every frame drawn, here on the
// headless renderer), from the engine's start until the title is up in the stored language and drawn;
// then the figures, one a line, and the files it read. `prepare`: a first run, which stores the
// settings and then the language.
int BootToTitle(int language, bool prepare) {
    ChildClock clock;
    FilesRead::g_on = true;
    Engine::Application app;
    const Engine::Application::Options defaults;
    if (!QOVABench::StartHeadlessGame(app, BootProgram(language), defaults.width, defaults.height)) return 1;
    Engine::SceneManager::LoadSceneAsync(QOVA::ShellScenes::BootScene);
    auto atTitle = [] {
        auto* top = QOVA::Top::Instance();
        QOVA::TitleSceneRoot* title = nullptr;
        return top && !top->IsChangingScene() && top->TryGetSceneRoot(title, false) && title->IsLoaded();
    };
    int frames = 0;
    for (; frames < 600 && !atTitle(); ++frames) app.RunFrame();
    // The frame that shows it.
    app.RunFrame();
    ++frames;
    clock.Stop();
    FilesRead::g_on = false;
    if (!atTitle()) return 2;
    if (prepare) {
        QOVA::Model::GameSettings::Current().SetLanguage(kLanguages[language]);
        QOVA::Model::GameSettings::Save();
    }
    clock.Print(frames);
    for (const auto& file : FilesRead::Files()) std::printf("file %s\n", file.c_str());
    std::fflush(stdout);
    // A player's game would go on from here; there is nothing this run needs to tear down.
    std::_Exit(0);
}

constexpr const char* kBareSwitch = "--bare-platform";

// In the child: only what the platform's libraries take to start as the game starts them headless,
// with no game code: video with a hidden 1280x720 window and a software renderer, the sound output,
// the game controllers, the font library with one face open, one frame cleared and shown. No game can
// reach its title faster; beside the read floor it shows what start-up cannot go below here.
int BarePlatformStart() {
    ChildClock clock;
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
    const Engine::Application::Options defaults;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, defaults.width,
                                          defaults.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return 1;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024);
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (TTF_Init() != 0 || !TTF_OpenFont(Engine::Font::PathFor(Engine::FontStyle::Normal).c_str(), 24)) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    clock.Stop();
    clock.Print(1);
    std::fflush(stdout);
    std::_Exit(0);
}

struct Boot {
    double wallMs = 0, cpuMs = 0;
    int frames = 0;
    std::vector<std::string> files; // regular files, each once
};

// One start-up in a child process of this program; nothing when it did not reach the title.
std::optional<Boot> SpawnBoot(int language, bool prepare) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string languageArg = std::to_string(language), prepareArg = prepare ? "1" : "0";
    std::string self = "/proc/self/exe", boot = language < 0 ? kBareSwitch : kBootSwitch;
    char* bootArgv[] = {self.data(), boot.data(), languageArg.data(), prepareArg.data(), nullptr};
    char* bareArgv[] = {self.data(), boot.data(), nullptr};
    char** argv = language < 0 ? bareArgv : bootArgv;
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    Boot result;
    std::vector<std::string> opened;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("wall ", 0) == 0) result.wallMs = std::stod(line.substr(5));
        if (line.rfind("cpu ", 0) == 0) result.cpuMs = std::stod(line.substr(4));
        if (line.rfind("frames ", 0) == 0) result.frames = std::stoi(line.substr(7));
        if (line.rfind("file ", 0) == 0) opened.push_back(line.substr(5));
    }
    result.files = FilesRead::RegularFiles(opened);
    return result;
}

// What each language's start-up was measured at, for the summary.
struct Figures {
    double startUpMs = 0, startUpCpuMs = 0, floorMs = 0;
    std::vector<std::string> files;
    std::uintmax_t bytes = 0;
};
std::map<int, Figures>& Measured() {
    static std::map<int, Figures> figures;
    return figures;
}

// A fresh data folder with the settings of a returning player who chose the language.
bool PrepareDataFolder(int language) {
    static std::set<int> prepared;
    if (prepared.count(language)) return true;
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("qova_" + BootProgram(language)), error);
    auto first = SpawnBoot(language, true);
    if (!first) return false;
    Measured()[language].files = first->files;
    prepared.insert(language);
    return true;
}

// The game from the engine's start to its title (English, then French as the stored language), each
// run a new process with a warm file cache: wall time, with the CPU time of all its threads beside it.
void BM_StartUpToTitle(benchmark::State& state) {
    const int language = static_cast<int>(state.range(0));
    if (!PrepareDataFolder(language)) {
        state.SkipWithError("the game did not reach its title");
        return;
    }
    double wall = 0, cpu = 0;
    int frames = 0, runs = 0;
    for (auto _ : state) {
        auto boot = SpawnBoot(language, false);
        if (!boot) {
            state.SkipWithError("the game did not reach its title");
            return;
        }
        state.SetIterationTime(boot->wallMs / 1e3);
        wall += boot->wallMs;
        cpu += boot->cpuMs;
        frames = boot->frames;
        ++runs;
        Measured()[language].files = boot->files;
    }
    Figures& figures = Measured()[language];
    figures.startUpMs = wall / runs;
    figures.startUpCpuMs = cpu / runs;
    state.counters["cpu_ms"] = figures.startUpCpuMs;
    state.counters["frames"] = frames;
    state.counters["files"] = static_cast<double>(figures.files.size());
}
BENCHMARK(BM_StartUpToTitle)->ArgName("fr")->DenseRange(0, 1)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// The platform's libraries alone starting as the game starts them, each run a new process.
double& BareStartMs() {
    static double ms = 0;
    return ms;
}
void BM_BarePlatformStart(benchmark::State& state) {
    double wall = 0;
    int runs = 0;
    for (auto _ : state) {
        auto bare = SpawnBoot(-1, false);
        if (!bare) {
            state.SkipWithError("the platform did not start");
            return;
        }
        state.SetIterationTime(bare->wallMs / 1e3);
        wall += bare->wallMs;
        ++runs;
    }
    BareStartMs() = wall / runs;
}
BENCHMARK(BM_BarePlatformStart)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// Only reading, once each and whole, the files that start-up read before its title: its floor.
void BM_ReadFilesBeforeTitle(benchmark::State& state) {
    const int language = static_cast<int>(state.range(0));
    if (!PrepareDataFolder(language)) {
        state.SkipWithError("the game did not reach its title");
        return;
    }
    Figures& figures = Measured()[language];
    TimeReading(state, figures.files, figures.floorMs, figures.bytes);
}
BENCHMARK(BM_ReadFilesBeforeTitle)->ArgName("fr")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void PrintSummary() {
    const DataFigures& data = DataMeasured();
    if (data.startUpMs > 0 && data.floorMs > 0)
        std::printf("Data start-up: %.2f ms; reading its %zu files (%.0f KiB): %.2f ms; %.1fx the floor\n",
                    data.startUpMs, data.files.size(), static_cast<double>(data.bytes) / 1024.0, data.floorMs,
                    data.startUpMs / data.floorMs);
    for (const auto& [language, figures] : Measured()) {
        if (figures.startUpMs <= 0 || figures.floorMs <= 0) continue;
        std::printf("Start-up to the title (%s): %.2f ms (CPU %.2f ms); reading its %zu files (%.0f KiB): %.2f ms; "
                    "%.1fx the floor\n",
                    kLanguageCodes[language], figures.startUpMs, figures.startUpCpuMs, figures.files.size(),
                    static_cast<double>(figures.bytes) / 1024.0, figures.floorMs, figures.startUpMs / figures.floorMs);
        if (BareStartMs() > 0)
            std::printf("  the platform's own start is %.2f ms of it; with the read floor %.2f ms; %.1fx that\n",
                        BareStartMs(), BareStartMs() + figures.floorMs,
                        figures.startUpMs / (BareStartMs() + figures.floorMs));
    }
    if (const char* list = std::getenv("QOVA_BENCH_LIST_FILES"); list && *list) {
        for (const auto& file : data.files) std::printf("data start-up read %s\n", file.c_str());
        for (const auto& [language, figures] : Measured())
            for (const auto& file : figures.files) std::printf("%s read %s\n", kLanguageCodes[language], file.c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == kBootSwitch) return BootToTitle(std::atoi(argv[2]), std::string(argv[3]) == "1");
    if (argc == 2 && std::string(argv[1]) == kBareSwitch) return BarePlatformStart();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintSummary();
    return 0;
}
