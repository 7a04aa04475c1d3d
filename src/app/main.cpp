// The game executable: starts the engine, loads the boot scene (the root object and the data
// start-up) and runs the frame loop.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "characters/RigPreviewScenes.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "online/OnlineServiceFactory.h"
#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "shell/ShellScenes.h"
#include "shell/Top.h"
#include "tools/GameScenes.h"
#include "tools/dev/DevScenes.h"
#include "tools/dev/UIDebugNodeHandler.h"

namespace {
// Every switch the game reads, wherever it reads it; the README lists the same.
const std::vector<Platform::CommandLine::Switch> kSwitches = {
    {"--headless", ""},           {"--frames", "N"},    {"--screenshot", "FILE.png"},
    {"--data-dir", "DIR"},        {"--content", "DIR"}, {QOVA::OnlineServiceFactory::TestServiceSwitch, ""},
    {"-simulate-touch-only", ""}, {"--version", ""},    {QOVA::RigPreviewScenes::Switch, "customization|animation"},
    {QOVA::Top::ScreenFullScreenSwitch, "0|1"}, {QOVA::Top::ScreenWidthSwitch, "N"},
    {QOVA::Top::ScreenHeightSwitch, "N"},
#ifdef QOVA_DEV_TOOLS
    // A developer build can start in a chosen scene set, through the boot scene.
    {"--start-scene", "SET"},
#endif
};
// Why the content pack cannot be used, or "" when it can: the game reads its configuration table
// first and its English texts next, so both must be there and readable.
std::string ContentPackProblem(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "the folder " + folder + " does not exist";
    for (const char* file : {"tables/SpreadsheetConfig.csv", "lang/en_UIText.csv"}) {
        const fs::path path = fs::path(folder) / file;
        std::ifstream in(path, std::ios::binary);
        if (!in || in.peek() == std::ifstream::traits_type::eof())
            return "it has no readable " + path.string();
    }
    return {};
}
} // namespace

int main(int argc, char** argv) {
    Platform::CommandLine::Set(argc, argv);
    if (auto problem = Platform::CommandLine::Check(kSwitches)) {
        std::fprintf(stderr, "qova: %s\n%s\n", problem->c_str(),
                     Platform::CommandLine::Usage("qova", kSwitches).c_str());
        return 2;
    }
    if (Platform::CommandLine::Has("--version")) {
        std::printf("qova %s\n", QOVA_VERSION);
        return 0;
    }
    // Resolve the folders early so a bad --data-dir or --content shows up at start.
    Platform::DataFolder::PersistentPath();
    if (std::string problem = ContentPackProblem(Platform::DataFolder::ContentPath()); !problem.empty()) {
        // Without its pack the game has no words to show; say so plainly and stop.
        const std::string message = "The game's content could not be found, so it cannot start: " + problem +
                                    ".\nReinstall the game, or give the pack's folder with --content DIR.";
        Platform::Log::Error("Content pack unusable: " + problem);
        std::fprintf(stderr, "qova: %s\n", message.c_str());
        if (!Platform::CommandLine::Has("--headless") && Engine::Application::DisplayAvailable())
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "QOVA", message.c_str(), nullptr);
        return 3;
    }

    long maxFrames = -1;
    if (auto frames = Platform::CommandLine::ValueOf("--frames")) {
        char* end = nullptr;
        maxFrames = std::strtol(frames->c_str(), &end, 10);
        if (end == frames->c_str() || maxFrames < 0) {
            Platform::Log::Error("--frames needs a number of frames: " + *frames);
            return 2;
        }
    }

    Engine::Application app;
    Engine::Application::Options options;
    options.headless = Platform::CommandLine::Has("--headless");
    if (!app.Init(options)) return 1;
    QOVA::GameScenes::RegisterAll();
#ifdef QOVA_DEV_TOOLS
    // Story screens offer the developer a chooser for the nodes no game code answers yet.
    QOVA::Tools::UIDebugNodeHandler::PlaceInStoryScenes();
#endif
    // The rig's preview screens open instead of the game, for the artists.
    std::string firstScene = QOVA::ShellScenes::BootScene;
    if (auto preview = Platform::CommandLine::ValueOf(QOVA::RigPreviewScenes::Switch)) {
        firstScene = QOVA::RigPreviewScenes::SceneForSwitch(*preview);
        if (firstScene.empty()) {
            Platform::Log::Error(std::string(QOVA::RigPreviewScenes::Switch) +
                                 " needs customization or animation: " + *preview);
            return 2;
        }
    }
    Engine::SceneManager::LoadSceneAsync(firstScene);
#ifdef QOVA_DEV_TOOLS
    QOVA::Tools::DevScenes::InstallOverlay(app, Platform::CommandLine::ValueOf("--start-scene").value_or(""));
#endif
    // --screenshot FILE: the last frame of a --frames run (else the first frame) is saved as a PNG.
    int code = 0;
    if (auto shot = Platform::CommandLine::ValueOf("--screenshot")) {
        bool saved = false;
        if (maxFrames > 0) {
            app.Run(maxFrames - 1);
            app.RequestScreenshot(*shot, [&](bool ok) { saved = ok; });
            app.RunFrame();
        } else {
            app.RequestScreenshot(*shot, [&](bool ok) { saved = ok; });
            app.Run(maxFrames);
        }
        if (!saved) code = 1;
    } else {
        code = app.Run(maxFrames);
    }
    app.Shutdown();
    // Not SDL_Quit: the application has shut SDL down but for its sound output, which is closing on a
    // thread of its own (that waits on SDL's audio thread) and ends with the process.
    return code;
}
