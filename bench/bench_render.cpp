/*
 * Draws a crowded scene with the software renderer and times moving it and drawing it separately.
 * Both benchmarks use the one Scene that TheScene builds on first use, including a first frame
 * that makes the art. The update benchmark steps only the tween manager, and the draw benchmark
 * calls the render system directly, so neither timing includes a whole application frame.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameReplay.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "platform/Log.h"

// One 1920 x 1080 frame in the software renderer: 500 sprites, 50 labels and 200 tweens in flight.
// The update (tweens) and the draw (cameras, sorting, SDL geometry) are measured apart.
namespace {

// Owns the application and fills it in the constructor; movers points at the first 200 sprites,
// which belong to the engine.
struct Scene {
    Engine::Application app;
    std::vector<Engine::GameObject*> movers;

    Scene() {
        Platform::Log::SetEchoToStderr(false);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Engine::Application::Options options;
        options.headless = true;
        options.width = 1920;
        options.height = 1080;
        app.Init(options);
        Engine::FrameReplay::SetWorthSecondsPerMegapixel(Engine::FrameReplay::DefaultWorthSecondsPerMegapixel);
        auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->orthographicSize = 5.4f;
        const char* names[] = {"IC_Zodiac_Leo", "IC_Meat", "IC_Shop_Glam", "Hat", "Shirt"};
        for (int i = 0; i < 500; ++i) {
            auto* go = Engine::GameObject::Create("Sprite");
            // A grid of 25 columns and 20 rows: sprite 0 is at (-9, -5) and sprite 499 at (9,
            // 4.5).
            go->GetTransform().SetPosition({-9.0f + (i % 25) * 0.75f, -5.0f + (i / 25) * 0.5f, 0});
            go->GetTransform().SetLocalRotation(static_cast<float>(i % 7) * 10);
            auto* r = go->AddComponent<Engine::SpriteRenderer>();
            r->SetSprite(names[i % 5]);
            // Ten sorting orders of 50 sprites each. As the image repeats every 5, all the sprites
            // of one order share an image: order 7 always has names[2].
            r->SetSortingOrder(i % 10);
            if (i < 200) movers.push_back(go);
        }
        for (int i = 0; i < 50; ++i) {
            auto* go = Engine::GameObject::Create("Label");
            go->GetTransform().SetPosition({-8.0f + (i % 10) * 1.8f, -4.0f + (i / 10) * 2.0f, 0});
            auto* text = go->AddComponent<Engine::TextRenderer>();
            Engine::TextStyle style;
            style.fontSize = 24;
            text->SetStyle(style);
            // The markup makes each label mix plain, bold and coloured runs, and the number makes
            // every text different.
            text->SetText("Label <b>" + std::to_string(i) + "</b> <color=#FFCC00>coins</color>");
        }
        app.RunFrame(); // placeholders and text are made once, outside the measurement
    }
    ~Scene() { app.Shutdown(); }

    void StartTweens() {
        // The library may call a benchmark function several times while it settles the iteration
        // count. Clearing first keeps 200 tweens in flight instead of adding 200 more at each
        // call.
        Engine::TweenManager::Instance().KillAll();
        for (size_t i = 0; i < movers.size(); ++i) {
            auto p = movers[i]->GetTransform().LocalPosition();
            // At 1/60 of a second per update, one leg of 1000 seconds takes 60,000 updates, so the
            // tweens are long-lived.
            Engine::ObjectTweens::MoveLocal(movers[i], {p.x, p.y + 0.5f, 0}, 1000.0f)->SetPingPong(-1);
        }
        Engine::TweenManager::Instance().Update(0, 0); // the added tweens join the manager
    }
};

// Built at the first call and kept until the program exits, when the destructor shuts the
// application down.
Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BM_RenderUpdate200Tweens(benchmark::State& state) {
    Scene& scene = TheScene();
    scene.StartTweens();
    for (auto _ : state) Engine::TweenManager::Instance().Update(1.0f / 60, 1.0f / 60);
    // Reported beside the time, so a result shows how many tweens the manager still held at the
    // end.
    state.counters["tweens"] = static_cast<double>(Engine::TweenManager::Instance().Count());
}
BENCHMARK(BM_RenderUpdate200Tweens)->Unit(benchmark::kMillisecond);

void BM_RenderDraw500Sprites50Labels(benchmark::State& state) {
    Scene& scene = TheScene();
    SDL_Renderer* renderer = scene.app.Renderer();
    for (auto _ : state) {
        SDL_RenderClear(renderer);
        Engine::RenderSystem::Draw(renderer);
        SDL_RenderFlush(renderer); // SDL batches commands: make it rasterise them inside the timing
    }
}
BENCHMARK(BM_RenderDraw500Sprites50Labels)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
