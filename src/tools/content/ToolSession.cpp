/*
 * Gets a command-line content tool ready to run and then hands it control. Main picks the content
 * pack, loads the design data and only then calls the tool's own function, passing the session so
 * that a tool that draws can start the headless engine. Loading blocks the calling thread, which
 * has to drain the main queue itself until the database reports that it is done.
 */
#include "tools/content/ToolSession.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

#include "characters/ColorData.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetDatabaseAddressLoader.h"
#include "engine/Application.h"
#include "model/state/GameState.h"
#include "tools/content/ToolArguments.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"

namespace QOVA::Tools {

ToolSession::ToolSession() = default;

ToolSession::~ToolSession() {
    // _app stays null unless StartEngine succeeded, so a tool that never draws skips this.
    if (_app) _app->Shutdown();
}

bool ToolSession::LoadDesignData() {
    // A tool working from a missing pack would write empty tables and pictures over good ones.
    const std::string pack = Platform::DataFolder::ContentPath();
    std::error_code ec;
    if (!std::filesystem::is_directory(pack, ec)) {
        Platform::Log::Error("The content pack " + pack + " was not found; nothing was done.");
        return false;
    }
    if (!Platform::ContentIndex::Contains("SpreadsheetConfig")) {
        Platform::Log::Error("The content pack " + pack + " has no design tables (SpreadsheetConfig); nothing was done.");
        return false;
    }
    auto& database = SpreadsheetDatabase::Instance();
    bool finished = database.IsInitialised();
    if (!finished) {
        // Added before Initialise so that the finish can't be missed. It writes to a local by
        // reference, so it has to be removed before this function returns, after a timeout too.
        auto listener = database.OnFinishedLoading.Add([&] { finished = true; });
        database.Initialise("SpreadsheetConfig", std::make_shared<SpreadsheetDatabaseAddressLoader>());
        // The loads finish on workers and hand back through the main queue.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Sleeps only when the queue had nothing to run; steady_clock keeps the limit unaffected
        // by changes to the system time.
        while (!finished && std::chrono::steady_clock::now() < deadline)
            if (Platform::MainQueue::Drain() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        database.OnFinishedLoading.Remove(listener);
    }
    if (!finished) {
        Platform::Log::Error("The design tables did not load.");
        return false;
    }
    ColorData::Clear();
    ColorData::Init();
    if (!Model::GameState::Current()) Model::GameState::Set(std::make_shared<Model::GameState>());
    return true;
}

bool ToolSession::StartEngine(int width, int height) {
    // A second call keeps the running engine at its first size and ignores the new one.
    if (_app) return true;
    _app = std::make_unique<Engine::Application>();
    Engine::Application::Options options;
    options.headless = true;
    options.title = "QOVA tools";
    options.width = width;
    options.height = height;
    if (!_app->Init(options)) {
        Platform::Log::Error("The engine did not start.");
        // Dropped so that the destructor doesn't shut down an engine that never started, and so
        // that a later call can try again.
        _app.reset();
        return false;
    }
    return true;
}

int ToolSession::Main(const std::vector<std::string>& args, const std::set<std::string>& valueSwitches,
                      const std::set<std::string>& flagSwitches, const Run& run) {
    auto a = ToolArguments::Parse(args, valueSwitches, flagSwitches);
    // Has to come before LoadDesignData, which reads the path.
    if (auto content = a.values.find("--content"); content != a.values.end())
        Platform::DataFolder::SetContentPath(content->second);
    ToolSession session;
    if (!session.LoadDesignData()) {
        std::cerr << "The design tables of the content pack " << Platform::DataFolder::ContentPath()
                  << " could not be read; nothing was written.\n";
        return 1;
    }
    return run(args, std::cout, session);
}

} // namespace QOVA::Tools
