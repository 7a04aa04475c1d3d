#pragma once
#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/FrameReplay.h"
#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "tools/GameScenes.h"

namespace QOVABench {

// The game's application headless at the given size, its scenes registered and every frame drawn,
// with a data folder of its own in the temporary folder so a bench never touches a player's saves.
inline bool StartHeadlessGame(Engine::Application& app, const std::string& program, int width, int height) {
    std::string data = (std::filesystem::temp_directory_path() / ("qova_" + program)).string();
    std::filesystem::create_directories(data);
    Platform::CommandLine::Set({program, "--headless", "--data-dir", data});
    Platform::DataFolder::SetContentPath(QOVA_CONTENT_DIR);
    Platform::Log::SetEchoToStderr(false);

    Engine::Application::Options options;
    options.headless = true;
    options.width = width;
    options.height = height;
    if (!app.Init(options)) return false;
    // As a player's game runs: a kept copy of the window only where it spares drawing time.
    Engine::FrameReplay::SetWorthSecondsPerMegapixel(Engine::FrameReplay::DefaultWorthSecondsPerMegapixel);
    QOVA::GameScenes::RegisterAll();
    Engine::FrameDrawing::SetDrawEveryFrame(true);
    return true;
}

} // namespace QOVABench
