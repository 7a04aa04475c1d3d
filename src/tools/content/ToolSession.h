#pragma once
#include <memory>

namespace Engine {
class Application;
}

namespace QOVA::Tools {

// What a content tool needs before it runs: the design tables and the colour cache, a game state
// to draw character ids from and, for the tools that draw, a headless engine.
class ToolSession {
public:
    ToolSession();
    ~ToolSession();
    ToolSession(const ToolSession&) = delete;
    ToolSession& operator=(const ToolSession&) = delete;

    // Loads the content pack's tables as the game's start-up does; false (logged) when they did not load.
    bool LoadDesignData();
    // A headless engine of the given size; false (logged) when it did not start.
    bool StartEngine(int width, int height);
    Engine::Application* App() { return _app.get(); }

private:
    std::unique_ptr<Engine::Application> _app;
};

} // namespace QOVA::Tools
