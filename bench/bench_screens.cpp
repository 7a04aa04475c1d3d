// Frame time of every scene the game registers, at 1280x720 on the software renderer, headless,
// drawing every frame: the median and the worst frame of each in CPU time of the main thread (what a
// busy machine disturbs least), the clock's time beside it, the frame's update and its drawing apart,
// with two floors measured in the same run: the empty scene, and a bare SDL loop that only clears and
// presents. Then the screens as play reaches them: the main menu, the agency and the date scene sets
// changed to through the root, for a seeded game with a client, a candidate and a date, and each of
// their sub-screens shown in turn as its parent shows it. Run by hand: bench_screens [frames per scene,
// default 120] [scene name ..., a set's name with "/" for the set alone]; QOVA_BENCH_SHOTS=DIR also
// writes a picture of each scene there; QOVA_BENCH_SLOW=1 lists frames over 8 ms of CPU;
// QOVA_BENCH_PLAIN=1 draws through SDL's own loops only.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "characters/RigPreviewScenes.h"
#include "engine/Application.h"
#include "engine/audio/AudioManager.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneRegistry.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/FrameReplay.h"
#include "engine/render/WindowPixels.h"
#include "minigames/frame/MiniGameScenes.h"
#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "core/toolbox/RandomToolbox.h"
#include "date/flow/DateScenes.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "shell/PlayableSceneData.h"
#include "shell/SceneRoot.h"
#include "shell/ShellScenes.h"
#include "shell/SubSceneRoot.h"
#include "shell/Top.h"
#include "tools/GameScenes.h"
#include "HeadlessGame.h"

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kWarmUp = 30;

// CPU time of the main thread per frame, and the clock's time (wall) beside it.
struct Samples {
    std::vector<double> update, draw, total, wall;
};

// What the whole run met: scenes measured, and those over the goals.
struct Tally {
    int scenes = 0, slowMedian = 0, slowWorst = 0;
    double worstMedian = 0, worstFrame = 0;
};
Tally g_tally;
constexpr double kMedianGoal = 0.003, kWorstGoal = 0.008;

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Worst(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

void Report(const std::string& name, const Samples& s, bool counted = true) {
    const double median = Median(s.total), worst = Worst(s.total);
    std::printf("%-36s %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f%s\n", name.c_str(), median * 1e3, worst * 1e3,
                Median(s.wall) * 1e3, Worst(s.wall) * 1e3, Median(s.update) * 1e3, Median(s.draw) * 1e3,
                median >= kMedianGoal || worst >= kWorstGoal ? "  <" : "");
    std::fflush(stdout);
    if (!counted) return;
    ++g_tally.scenes;
    if (median >= kMedianGoal) ++g_tally.slowMedian;
    if (worst >= kWorstGoal) ++g_tally.slowWorst;
    g_tally.worstMedian = std::max(g_tally.worstMedian, median);
    g_tally.worstFrame = std::max(g_tally.worstFrame, worst);
}

// Clear and present, nothing else: what SDL's software renderer costs at this size.
Samples BareSdlLoop(int frames) {
    Samples s;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare SDL loop: %s\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        return s;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int i = 0; i < kWarmUp + frames; ++i) {
        Uint64 start = SDL_GetPerformanceCounter();
        const double cpuStart = Engine::FrameDrawing::ThreadCpuSeconds();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {}
        const double cpuDrawStart = Engine::FrameDrawing::ThreadCpuSeconds();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        const double cpuEnd = Engine::FrameDrawing::ThreadCpuSeconds();
        Uint64 end = SDL_GetPerformanceCounter();
        if (i < kWarmUp) continue;
        s.update.push_back(cpuDrawStart - cpuStart);
        s.draw.push_back(cpuEnd - cpuDrawStart);
        s.total.push_back(cpuEnd - cpuStart);
        s.wall.push_back(static_cast<double>(end - start) / frequency);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return s;
}

// Kept out of line so a profiler can count its frames alone (valgrind --toggle-collect=*Measure*).
__attribute__((noinline)) Samples Measure(Engine::Application& app, int frames) {
    Samples s;
    app.RunFrames(kWarmUp);
    for (int i = 0; i < frames; ++i) {
        app.RunFrame();
        Engine::FrameDrawing::Times t = Engine::FrameDrawing::LastFrame();
        s.update.push_back(t.updateCpu);
        s.draw.push_back(t.drawCpu);
        s.total.push_back(t.updateCpu + t.drawCpu);
        s.wall.push_back(t.update + t.draw);
        if (std::getenv("QOVA_BENCH_SLOW") && t.updateCpu + t.drawCpu > kWorstGoal)
            std::fprintf(stderr, "slow frame %d: update %.3f ms, draw %.3f ms of CPU\n", i, t.updateCpu * 1e3,
                         t.drawCpu * 1e3);
    }
    return s;
}

// Every loaded scene but the persistent one goes, then `name` is loaded alone.
bool Switch(Engine::Application& app, const std::string& name) {
    for (Engine::Scene* scene : Engine::SceneManager::AllScenes())
        if (scene != Engine::SceneManager::PersistentScene()) Engine::SceneManager::UnloadSceneAsync(scene);
    app.RunFrames(2);
    Engine::SceneManager::LoadSceneAsync(name);
    if (!app.RunUntil([&] { return Engine::SceneManager::IsLoaded(name); }, 600)) return false;
    // What the game's flow does with a scene it loads: its roots hear that it loaded and began, so a
    // mini-game on its own sets itself up and shows.
    Engine::Scene* scene = Engine::SceneManager::GetSceneByName(name);
    for (QOVA::SceneRoot* root : Engine::SceneManager::FindObjectsOfType<QOVA::SceneRoot>())
        if (root->GetGameObject()->GetScene() == scene) {
            root->SceneLoaded(0);
            root->SceneBegin();
        }
    return true;
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string text = status == 0 && name ? name.get() : type.name();
    if (text.rfind("QOVA::", 0) == 0) text = text.substr(6);
    return text;
}

void Shot(std::string name) {
    std::replace(name.begin(), name.end(), '/', '_');
    if (const char* shots = std::getenv("QOVA_BENCH_SHOTS"))
        Engine::Screenshot::CaptureToPng(std::string(shots) + "/" + name + ".png");
}

// A seeded game whose client and candidate are matched for a date at the British restaurant, as the
// agency leaves it when it hands over.
void SeededGame(bool dated) {
    using namespace QOVA::Model;
    VXToolbox::RandomToolbox::ResetSeed(20261229, 0);
    auto state = std::make_shared<GameState>();
    GameState::Set(state);
    state->Player.FirstName = "Ada";
    state->Player.LastName = "Quill";
    auto client = Character::Create(state->GenerateID());
    CharacterCreator::SetupRandomCharacter(*client, false);
    client->AddGameStateData(true);
    auto candidate = Character::Create(state->GenerateID());
    CharacterCreator::SetupRandomCharacter(*candidate, false);
    candidate->AddGameStateData(false);
    state->Lobby->LobbyList.push_back(client);
    state->Lobby->CandidatesList.push_back(candidate);
    state->SetClient(client);
    state->SetCandidate(candidate);
    if (dated) state->StartDate(DateVenue::British);
}

// The set changed to through the root, as play does; then each of its sub-screens in turn, shown the way
// a parent shows one (the others off), and measured.
void MeasureSet(Engine::Application& app, int frames, const std::string& set, bool dated,
                const std::vector<std::string>& only) {
    // A run asking for other scenes only leaves the set out (it takes a while to load).
    if (!only.empty() && std::none_of(only.begin(), only.end(), [&](const std::string& name) {
            return name == set || name.rfind(set + "/", 0) == 0;
        }))
        return;
    QOVA::Top* top = QOVA::Top::Instance();
    auto data = QOVA::PlayableSceneData::Find(set);
    if (!top || !data) {
        std::printf("%-36s no such scene set\n", set.c_str());
        return;
    }
    SeededGame(dated);
    top->ChangeScene(data);
    if (!app.RunUntil([&] { return !top->IsChangingScene(); }, 3000)) {
        std::printf("%-36s did not load\n", set.c_str());
        return;
    }
    app.RunFrames(60);
    auto wanted = [&](const std::string& name) {
        return only.empty() || std::find(only.begin(), only.end(), name) != only.end() ||
               std::find(only.begin(), only.end(), set) != only.end();
    };
    // "Set/" asks for the set alone, without its sub-screens.
    const bool alone = std::find(only.begin(), only.end(), set + "/") != only.end();
    if (alone || wanted(set)) {
        Report(set, Measure(app, frames));
        Shot(set);
    }
    std::vector<QOVA::SubSceneRoot*> subs = top->SubSceneRoots();
    for (QOVA::SubSceneRoot* sub : subs) {
        const std::string name = set + "/" + TypeName(typeid(*sub));
        if (alone || !wanted(name)) continue;
        for (QOVA::SubSceneRoot* other : subs)
            if (other != sub) other->GetGameObject()->SetActive(false);
        sub->GetGameObject()->SetActive(true);
        sub->SceneActivatedBeforeBegin();
        sub->SceneBegin();
        Report(name, Measure(app, frames));
        Shot(name);
    }
}

} // namespace

int main(int argc, char** argv) {
    int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 120;
    std::vector<std::string> only(argv + std::min(argc, 2), argv + argc);
    Engine::Application app;
    if (!QOVABench::StartHeadlessGame(app, "bench_screens", kWidth, kHeight)) return 1;
    // Measured as a player's game runs: large clips decode on a worker.
    Engine::AudioManager::SetDecodeAhead(true);
    // QOVA_BENCH_PLAIN=1 draws everything through SDL's own loops, to compare in the same run conditions.
    if (std::getenv("QOVA_BENCH_PLAIN")) Engine::WindowPixels::SetEnabled(false);
    // QOVA_BENCH_NO_REPLAY=1 draws every frame whole, with no kept copy of its first drawings.
    if (std::getenv("QOVA_BENCH_NO_REPLAY")) Engine::FrameReplay::SetEnabled(false);

    std::printf("%d frames per scene at %dx%d, software renderer; milliseconds per frame: CPU time of the main\n"
                "thread (median, worst; update and draw medians), with the clock's time (wall) beside it; < marks a\n"
                "scene over %.0f ms median or %.0f ms worst of CPU\n",
                frames, kWidth, kHeight, kMedianGoal * 1e3, kWorstGoal * 1e3);
    std::printf("%-36s %8s %8s %8s %8s %8s %8s\n", "scene", "median", "worst", "wall med", "wall wst", "upd med",
                "draw med");
    Report("(bare SDL loop)", BareSdlLoop(frames), false);

    // The boot scene runs the data start-up and opens the title; the title is measured as it shows.
    Engine::SceneManager::LoadSceneAsync(QOVA::ShellScenes::BootScene);
    if (!app.RunUntil([] { return Engine::SceneManager::IsLoaded(QOVA::ShellScenes::TitleScene); }, 3000)) {
        std::fprintf(stderr, "the title never opened\n");
        return 1;
    }
    std::vector<std::string> names = Engine::SceneRegistry::Names();
    std::sort(names.begin(), names.end());
    // The empty scene first: the floor of the engine's own frame.
    std::stable_partition(names.begin(), names.end(),
                          [](const std::string& n) { return n == QOVA::ShellScenes::EmptyScene; });
    std::vector<std::string> order;
    order.push_back(QOVA::ShellScenes::TitleScene);
    for (const std::string& n : names)
        if (n != QOVA::ShellScenes::TitleScene && n != QOVA::ShellScenes::BootScene) order.push_back(n);
    for (const std::string& name : order) {
        if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end()) continue;
        if (name != QOVA::ShellScenes::TitleScene && !Switch(app, name)) {
            std::printf("%-36s did not load\n", name.c_str());
            continue;
        }
        Report(name, Measure(app, frames));
        // QOVA_BENCH_SHOTS=DIR keeps a picture of each scene as it was measured.
        Shot(name);
    }
    // The screens as play reaches them, with the last scene measured on its own gone first.
    for (Engine::Scene* scene : Engine::SceneManager::AllScenes())
        if (scene != Engine::SceneManager::PersistentScene()) Engine::SceneManager::UnloadSceneAsync(scene);
    app.RunFrames(2);
    MeasureSet(app, frames, QOVA::ShellScenes::MainMenuSet, false, only);
    MeasureSet(app, frames, QOVA::DateScenes::AgencySet, false, only);
    MeasureSet(app, frames, QOVA::DateScenes::VenueSetName(QOVA::Model::DateVenue::British), true, only);
    std::printf("%d scenes: %d with a median of %.0f ms or more, %d with a worst frame of %.0f ms or more; "
                "largest median %.3f ms, worst frame %.3f ms (CPU)\n",
                g_tally.scenes, g_tally.slowMedian, kMedianGoal * 1e3, g_tally.slowWorst, kWorstGoal * 1e3,
                g_tally.worstMedian * 1e3, g_tally.worstFrame * 1e3);
    std::fflush(stdout);
    app.Shutdown();
    // Not SDL_Quit, as the game's own main: the sound output is still closing on a thread of its own,
    // and SDL_Quit would close it again and wait for it forever.
    return 0;
}
