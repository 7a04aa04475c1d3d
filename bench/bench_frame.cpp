/*
 * Times Application::RunFrame when the scene holds many objects that do almost nothing, so the
 * engine's own bookkeeping dominates. Each benchmark starts a small headless application, fills
 * it, runs one frame untimed and then times the frames after it. The applications are not shared:
 * each is shut down before its function returns.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"

namespace {
struct Spinner : Engine::Component {
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

struct Host : Engine::Component {};

// Never finishes, and each wait is long enough that the routines stay asleep while frames are
// timed.
Engine::Routine Waiting() {
    for (;;) co_await Engine::Wait::Seconds(1000);
}

// The drivers are set before Init because SDL reads these variables as it starts; the final 1
// replaces values already in the environment.
bool StartHeadless(Engine::Application& app) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Application::Options options;
    options.headless = true;
    options.width = 64;
    options.height = 64;
    return app.Init(options);
}
} // namespace

// One frame's overhead with 10,000 objects, each with an updating component.
static void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    Engine::Application app;
    if (!StartHeadless(app)) {
        state.SkipWithError("SDL did not start");
        return;
    }
    for (int i = 0; i < state.range(0); ++i) Engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
    app.RunFrame();
    for (auto _ : state) app.RunFrame();
    app.Shutdown();
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One frame's overhead with 1,000 routines waiting on scaled time.
static void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    Engine::Application app;
    if (!StartHeadless(app)) {
        state.SkipWithError("SDL did not start");
        return;
    }
    Host* host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    for (int i = 0; i < state.range(0); ++i) host->StartRoutine(Waiting());
    app.RunFrame();
    for (auto _ : state) app.RunFrame();
    app.Shutdown();
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
