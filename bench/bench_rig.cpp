/*
 * Times the character rigs: dressing 50 of them, running frames with 12 on screen, and building
 * new ones. All the benchmarks share one World, which holds the application, the loaded tables and
 * the 50 rigs, already dressed in every look the dressing benchmark uses. Because that world
 * outlives each benchmark, settings changed for one are set again or put back for the next. Frames
 * are flushed inside the timing so that the queued SDL drawing is counted.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "GamePack.h"
#include "characters/CharacterCustomizer.h"
#include "characters/CharacterRigBuilder.h"
#include "characters/ColorData.h"
#include "characters/CustomizationCatalogue.h"
#include "characters/SpringBonesManager.h"
#include "engine/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/RenderSystem.h"
#include "model/characters/generation/GenerationTable.h"
#include "platform/Log.h"

// The layered rig: dressing people onto rigs from the appearance tables, and a frame with twelve
// dressed people on screen (update and draw in the software renderer).
namespace {

struct World {
    Engine::Application app;
    std::vector<Engine::GameObject*> rigs;

    World() {
        Platform::Log::SetEchoToStderr(false);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Engine::Application::Options options;
        options.headless = true;
        options.width = 1920;
        options.height = 1080;
        app.Init(options);
        QOVABench::LoadGamePack();
        // LoadGamePack sets up QOVA::Model::ColorData; this call is for QOVA::ColorData, from
        // which Dress takes its colours.
        QOVA::ColorData::Init();
        auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->orthographicSize = 4.0f;
        camera->GetTransform().SetPosition({0, 1.5f, -10});
        for (int i = 0; i < 50; ++i) {
            auto* rig = QOVA::CharacterRigBuilder::Build(nullptr, "Person");
            // The first 12 rigs stand in a row from x = -10.5 to 10.4. The other 38 are put far
            // above it and switched off below.
            rig->GetTransform().SetPosition({-10.5f + (i % 12) * 1.9f, i < 12 ? -0.5f : 40.0f, 0});
            if (i >= 12) rig->SetActive(false); // off screen: dressed, not drawn
            rigs.push_back(rig);
        }
        // Four rounds, matching the round % 4 of BM_RigDress50People: each look it times has been
        // worn once already. Change both numbers together.
        for (int round = 0; round < 4; ++round) DressAll(round); // art is drawn once, outside the timing
        app.RunFrame();
    }
    ~World() { app.Shutdown(); }

    // A look from table rows that differ per person and per round.
    void Dress(QOVA::CharacterCustomizer& customizer, int person, int round) {
        static const char* tables[] = {"heads",         "eyes",       "eyebrows",    "noses",
                                       "mouths",        "hairstyles", "facial_hair", "inner_clothes",
                                       "outer_clothes", "hats",       "glasses",     "earrings"};
        auto& catalogue = QOVA::CustomizationCatalogue::Instance();
        // Starts from the defaults, so that a part skipped further down does not keep what the
        // previous round put on it.
        for (auto& data : catalogue.GetDefaults()) customizer.ApplyCustomization(data);
        int k = 0;
        for (auto* tableName : tables) {
            auto table = QOVA::Model::GenerationTable::Get(tableName);
            int rows = table.Length() - 1;
            // Row 0 is never picked, so a table needs at least two rows. The test also keeps the
            // remainder below from dividing by zero.
            if (rows < 1) continue;
            // The multipliers spread the choice over people, rounds and tables. For person 3,
            // round 2, k = 2 and 10 usable rows: 1 + (21 + 6 + 10) % 10 = 8. k moves on only for
            // tables that get this far.
            int row = 1 + (person * 7 + round * 3 + k++ * 5) % rows;
            // Inner clothes have a separate asset for each body, so the name gets an M for odd
            // persons and an F for even ones.
            auto name = table.Cell(row, table.ColumnIndex("Filename")) +
                        (std::string(tableName) == "inner_clothes" ? (person % 2 ? "M" : "F") : "");
            QOVA::CustomizationDataPtr data;
            // A name the catalogue does not know leaves the default in place.
            if (!catalogue.TryGetCustomizationDataByAssetName(name, data)) continue;
            customizer.ApplyCustomization(data);
            if (!data->OverlayDatas().empty()) customizer.ApplyOverlay(data, 0);
            // Colour rows run from 1 to 50. With row 8 and person 3 the main colour is row 12 and
            // the second is row 9.
            customizer.SetCustomizationColor(data->GetCustomizationType(),
                                             QOVA::ColorData::GetColor("clothes_colour", 1 + (row + person) % 50));
            customizer.SetSecondCustomizationColor(data->GetCustomizationType(),
                                                   QOVA::ColorData::GetColor("clothes_colour", 1 + row % 50));
        }
        // Depends on the person alone, so the skin stays the same from round to round while the
        // clothes change.
        customizer.SetSkinColor(QOVA::ColorData::GetColor("skin_colour", 1 + person % 6));
    }
    // Dresses the switched-off rigs too. The customizer is dereferenced without a test, so every
    // rig in the list must have one.
    void DressAll(int round) {
        for (std::size_t i = 0; i < rigs.size(); ++i)
            Dress(*rigs[i]->GetComponent<QOVA::CharacterCustomizer>(), static_cast<int>(i), round);
    }
};

World& TheWorld() {
    static World world;
    return world;
}

void BM_RigDress50People(benchmark::State& state) {
    World& world = TheWorld();
    int round = 0;
    for (auto _ : state) world.DressAll(round++ % 4);
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_RigDress50People)->Unit(benchmark::kMillisecond);

// Does not ask for each frame to be drawn, unlike RigFramesDrawn below.
void BM_RigFrame12People(benchmark::State& state) {
    World& world = TheWorld();
    SDL_Renderer* renderer = world.app.Renderer();
    for (auto _ : state) {
        world.app.RunFrame();
        SDL_RenderFlush(renderer);
    }
}
BENCHMARK(BM_RigFrame12People)->Unit(benchmark::kMillisecond);

// The same frame drawn, first with everyone standing (hanging parts at rest draw flat), then with
// everyone walking to and fro so that hair, earrings and ties swing and draw as bent meshes.
void RigFramesDrawn(benchmark::State& state, bool walking, bool swinging = true) {
    World& world = TheWorld();
    const auto mode = swinging ? QOVA::SpringBonesManager::UpdateMode::PerFrameLate
                               : QOVA::SpringBonesManager::UpdateMode::Off;
    // Set on every call, for all rigs, because the world is shared: the Off of the stiff run would
    // otherwise carry over into later ones.
    for (auto* rig : world.rigs) rig->GetComponent<QOVA::SpringBonesManager>()->SetUpdateMode(mode);
    SDL_Renderer* renderer = world.app.Renderer();
    Engine::FrameDrawing::SetDrawEveryFrame(true);
    int frame = 0;
    for (auto _ : state) {
        if (walking) {
            // Thirty frames one way and thirty back: frames 0 to 29 add up to 1.5 units to the
            // right, and frames 30 to 59 undo them, so nobody wanders off the screen.
            const float step = (frame++ / 30) % 2 ? -0.05f : 0.05f;
            // Only the first 12 rigs are active, so only they are moved.
            for (std::size_t i = 0; i < 12; ++i) world.rigs[i]->GetTransform().Translate({step, 0, 0});
        }
        world.app.RunFrame();
        SDL_RenderFlush(renderer);
    }
    // Put back so that the setting does not reach other benchmarks in this shared world.
    Engine::FrameDrawing::SetDrawEveryFrame(false);
    if (walking) world.app.RunFrames(60); // everyone hangs at rest again for the next benchmark
}
void BM_RigFrame12PeopleDrawnStanding(benchmark::State& state) { RigFramesDrawn(state, false); }
BENCHMARK(BM_RigFrame12PeopleDrawnStanding)->Unit(benchmark::kMillisecond);
void BM_RigFrame12PeopleDrawnWalking(benchmark::State& state) { RigFramesDrawn(state, true); }
BENCHMARK(BM_RigFrame12PeopleDrawnWalking)->Unit(benchmark::kMillisecond);
// Walking with the springs off: everything drawn flat, as before anything swung.
void BM_RigFrame12PeopleDrawnWalkingStiff(benchmark::State& state) { RigFramesDrawn(state, true, false); }
BENCHMARK(BM_RigFrame12PeopleDrawnWalkingStiff)->Unit(benchmark::kMillisecond);

void BM_RigBuild50Rigs(benchmark::State& state) {
    // Called for its effect: it makes sure the application is running and the pack loaded before
    // any rig is built.
    TheWorld();
    for (auto _ : state) {
        std::vector<Engine::GameObject*> built;
        for (int i = 0; i < 50; ++i) built.push_back(QOVA::CharacterRigBuilder::Build(nullptr, "Built"));
        state.PauseTiming();
        // Removed with the clock paused, so only building is timed and rigs do not pile up from
        // pass to pass.
        for (auto* go : built) Engine::DestroyImmediate(go);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_RigBuild50Rigs)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
