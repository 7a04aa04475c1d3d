#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Event.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace Engine {

// The program's window, renderer and frame loop.
// One frame: SDL events, the main-thread queue, time, pending scene loads and unloads, Start,
// fixed steps (FixedUpdate, fixed-step routines), Update, frame routines, tweens, LateUpdate, the draw
// phase (cameras, OnDraw, a requested screenshot, then present), end-of-frame routines, and the objects destroyed this
// frame. Headless runs use SDL's dummy drivers, a fixed 1/60 s step with no sleeping, and draw as FrameDrawing says.
class Application {
public:
    struct Options {
        bool headless = false; // also chosen when no display is present
        std::string title = "QOVA";
        int width = 1280;
        int height = 720;
        bool createWindow = true;
    };

    Application() = default;
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The running application, or nullptr.
    static Application* Instance();

    // Starts SDL and opens the window; false (logged) when SDL cannot start.
    bool Init(const Options& options);
    // Destroys every scene, resets time and routines, closes the window.
    void Shutdown();

    void RunFrame();
    void RunFrames(int count);
    // Runs frames until pred holds (checked before each frame and after the last); false when
    // maxFrames ran out first.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames);
    // Runs until Quit (or the window closes), or maxFrames when it is 0 or more. Returns the exit code.
    int Run(long maxFrames = -1);
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    bool IsHeadless() const { return _headless; }
    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }

    int TargetFrameRate() const { return _targetFrameRate; }
    // 0 or less: no pacing beyond the display.
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // Saves the next drawn frame as a PNG (read back before it is presented). The callback gets
    // whether it was written.
    void RequestScreenshot(const std::string& path, std::function<void(bool)> done = {});

    // The clear colour of each frame's draw phase.
    void SetClearColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        _clear[0] = r;
        _clear[1] = g;
        _clear[2] = b;
    }

    // Hooks for the input, rendering and physics layers.
    Event<const SDL_Event&> OnSdlEvent; // each polled SDL event
    Event<> OnBeforeUpdate;             // after time and scene loads, before Start/fixed steps
    Event<> OnFixedStep;                // after FixedUpdate, in each fixed step (physics)
    Event<SDL_Renderer*> OnDraw;        // the draw phase, between clear and present
    Event<> OnEndOfFrame;               // after drawing and end-of-frame routines

    static bool DisplayAvailable();

private:
    void PollEvents();
    void Draw();
    bool SaveFrame(const std::string& path);

    bool _initialised = false;
    bool _sdlStarted = false;
    bool _headless = true;
    bool _quitRequested = false;
    bool _inFrame = false;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    int _targetFrameRate = 60;
    std::uint64_t _lastCounter = 0;
    std::uint64_t _startCounter = 0;
    std::uint8_t _clear[3] = {0, 0, 0};
    std::string _screenshotPath;
    std::function<void(bool)> _screenshotDone;
};

} // namespace Engine
