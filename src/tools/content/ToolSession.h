#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <set>
#include <string>
#include <vector>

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

    // Loads the content pack's tables as the game's start-up does; false (logged) when the pack is
    // missing, has no table list, or its tables did not load.
    bool LoadDesignData();
    // A headless engine of the given size; false (logged) when it did not start.
    bool StartEngine(int width, int height);
    Engine::Application* App() { return _app.get(); }

    // A tool program's start: the pack its "--content" names (else the default), its design data
    // loaded, then `run` on the standard output; 1 when the data do not load.
    using Run = std::function<int(const std::vector<std::string>&, std::ostream&, ToolSession&)>;
    static int Main(const std::vector<std::string>& args, const std::set<std::string>& valueSwitches,
                    const std::set<std::string>& flagSwitches, const Run& run);

private:
    std::unique_ptr<Engine::Application> _app;
};

} // namespace QOVA::Tools
