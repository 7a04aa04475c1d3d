// What each drawing of a scene costs: the scene's drawing time per frame with each of its drawn parts
// (world renderers and interface graphics) switched off in turn, against the whole scene, at 1280x720
// on the software renderer, headless. The parts that save the most are where a slow scene's pixels
// go. Run by hand: bench_drawables <scene name> [frames per measurement, default 40] [parts listed,
// default 25; 0 measures the whole scene only].
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "shell/SceneRoot.h"
#include "shell/ShellScenes.h"
#include "tools/GameScenes.h"
#include "HeadlessGame.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

double ThreadSeconds() { return Engine::FrameDrawing::ThreadCpuSeconds(); }

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2] * 1e3;
}

// The median drawing time of a frame; `cpu` gets the median CPU time of the whole frame on this thread,
// which other programs on a busy machine disturb less than the clock.
double MedianDraw(Engine::Application& app, int frames, double* cpu = nullptr) {
    std::vector<double> draw, used;
    for (int i = 0; i < frames; ++i) {
        const double start = ThreadSeconds();
        app.RunFrame();
        used.push_back(ThreadSeconds() - start);
        draw.push_back(Engine::FrameDrawing::LastFrame().drawCpu);
    }
    if (cpu) *cpu = Median(used);
    return Median(draw);
}

std::string PathOf(Engine::GameObject* object) {
    std::string path = object->Name();
    for (Engine::Transform* t = object->GetTransform().Parent(); t; t = t->Parent())
        path = t->GetGameObject()->Name() + "/" + path;
    return path;
}

struct Part {
    std::vector<Engine::Component*> components;
    std::string name;
    double saved = 0;
    void Enable(bool on) const {
        for (Engine::Component* c : components) c->SetEnabled(on);
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_drawables <scene> [frames] [parts listed]\n");
        return 2;
    }
    const std::string scene = argv[1];
    const int frames = argc > 2 ? std::max(5, std::atoi(argv[2])) : 40;
    const int listed = argc > 3 ? std::max(0, std::atoi(argv[3])) : 25;
    Engine::Application app;
    if (!QOVABench::StartHeadlessGame(app, "bench_drawables", kWidth, kHeight)) return 1;

    Engine::SceneManager::LoadSceneAsync(QOVA::ShellScenes::BootScene);
    if (!app.RunUntil([] { return Engine::SceneManager::IsLoaded(QOVA::ShellScenes::TitleScene); }, 3000)) return 1;
    for (Engine::Scene* s : Engine::SceneManager::AllScenes())
        if (s != Engine::SceneManager::PersistentScene()) Engine::SceneManager::UnloadSceneAsync(s);
    app.RunFrames(2);
    Engine::SceneManager::LoadSceneAsync(scene);
    if (!app.RunUntil([&] { return Engine::SceneManager::IsLoaded(scene); }, 600)) {
        std::fprintf(stderr, "%s did not load\n", scene.c_str());
        return 1;
    }
    Engine::Scene* loaded = Engine::SceneManager::GetSceneByName(scene);
    for (QOVA::SceneRoot* root : Engine::SceneManager::FindObjectsOfType<QOVA::SceneRoot>())
        if (root->GetGameObject()->GetScene() == loaded) {
            root->SceneLoaded(0);
            root->SceneBegin();
        }
    app.RunFrames(60);

    std::vector<Part> parts;
    std::vector<Engine::Component*> drawn;
    for (Engine::Renderer* r : Engine::SceneManager::FindObjectsOfType<Engine::Renderer>())
        if (r->IsActiveAndEnabled()) {
            parts.push_back({{r}, PathOf(r->GetGameObject()) + " (world)"});
            drawn.push_back(r);
        }
    for (Engine::UI::Graphic* g : Engine::SceneManager::FindObjectsOfType<Engine::UI::Graphic>())
        if (g->IsActiveAndEnabled()) {
            parts.push_back({{g}, PathOf(g->GetGameObject())});
            drawn.push_back(g);
        }
    // Whole subtrees of several drawn parts too: a character, a board.
    std::vector<Part> groups;
    for (Engine::Component* c : drawn)
        for (Engine::Transform* t = c->GetGameObject()->GetTransform().Parent(); t; t = t->Parent()) {
            const std::string name = PathOf(t->GetGameObject()) + " (all)";
            auto found = std::find_if(groups.begin(), groups.end(), [&](const Part& g) { return g.name == name; });
            if (found == groups.end()) groups.push_back({{c}, name});
            else found->components.push_back(c);
        }
    for (Part& g : groups)
        if (g.components.size() >= 4 && g.components.size() < drawn.size()) parts.push_back(std::move(g));

    double cpu = 0;
    const double whole = MedianDraw(app, frames, &cpu);
    std::printf("%s: %.3f ms drawing (median), %.3f ms CPU per frame (median)\n", scene.c_str(), whole, cpu);
    std::fflush(stdout);
    if (listed == 0) return 0;
    // Frames with and without the part taken in turn, so a machine slowing down or speeding up
    // meanwhile weighs on both alike.
    for (Part& part : parts) {
        std::vector<double> with, without;
        for (int i = 0; i < 2 * frames; ++i) {
            const bool off = i % 2 == 1;
            part.Enable(!off);
            app.RunFrame();
            (off ? without : with).push_back(Engine::FrameDrawing::LastFrame().drawCpu);
        }
        part.Enable(true);
        part.saved = Median(with) - Median(without);
    }
    std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.saved > b.saved; });
    std::printf("%zu parts drawn; ms of drawing saved without each:\n", parts.size());
    for (int i = 0; i < listed && i < static_cast<int>(parts.size()); ++i)
        std::printf("%8.3f  %s\n", parts[i].saved, parts[i].name.c_str());
    app.Shutdown();
    return 0;
}
