/*
 * Owns the SDL window and renderer and drives the engine's systems through a fixed order of steps
 * in each frame. Init has to succeed before frames are run, and Shutdown, also called by the
 * destructor, takes everything down again. A headless run advances by a constant step and skips
 * drawing unless something asks for the picture. The flags above the class methods carry that
 * request, the display pacing and the choice not to present between Init, Run, RunFrame and Draw.
 */
#include "engine/Application.h"

#include <SDL_image.h>

#include <cstdlib>

#include "engine/Lifecycle.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/audio/AudioManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/FrameReplay.h"
#include "engine/render/ScaledPictures.h"
#include "engine/render/WindowPixels.h"
#include "engine/tween/TweenManager.h"
#include "platform/ContentIndex.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"

namespace Engine {
namespace {
Application* g_instance = nullptr;
// Headless time does not follow the clock: 60 frames are one second of game time however fast they
// run.
constexpr double kHeadlessStep = 1.0 / 60.0;
bool g_vsync = false;    // presenting waits for the display, so the loop does not pace itself
bool g_drawNext = false; // the next frame is drawn whatever the headless rule says
bool g_present = true;   // a pending frame drawn for a reader is not presented
} // namespace

Application* Application::Instance() { return g_instance; }

Application::~Application() { Shutdown(); }

bool Application::DisplayAvailable() {
    // A dummy driver wins over any display. On Linux a variable that is set but empty counts as
    // missing.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) == "dummy") return false;
#if defined(__linux__) && !defined(__ANDROID__)
    // Other platforms always have a display; a Linux box without X11 or Wayland has none.
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
#else
    return true;
#endif
}

bool Application::Init(const Options& options) {
    // A second call succeeds without looking at its options.
    if (_initialised) return true;
    _headless = options.headless || !DisplayAvailable();
    if (_headless) {
        // SDL reads the driver names when a subsystem starts, so they have to be set before
        // SDL_InitSubSystem.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Which frames start from kept pixels must not hang on the wall clock where runs are compared.
    FrameReplay::SetWorthSecondsPerMegapixel(_headless ? 0 : FrameReplay::DefaultWorthSecondsPerMegapixel);
    // The content folder is listed while the window opens.
    Platform::ContentIndex::ScanAhead();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Platform::Log::Error(std::string("SDL could not start: ") + SDL_GetError());
        return false;
    }
    _sdlStarted = true;
    if (options.createWindow) {
        Uint32 flags = SDL_WINDOW_RESIZABLE | (_headless ? SDL_WINDOW_HIDDEN : 0);
        _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height, flags);
        if (!_window) {
            Platform::Log::Error(std::string("Could not open the window: ") + SDL_GetError());
            // Shutdown does nothing until _initialised is set, so this failure has to undo the SDL
            // start itself.
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
            _sdlStarted = false;
            return false;
        }
        // A display gets the machine's accelerated renderer in step with its refresh when it has one;
        // headless runs and machines without one draw in software.
        if (!_headless)
            _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // Reached by headless runs and when the accelerated renderer could not be made. Having no
        // renderer is not a failure: the game still updates and Draw returns early.
        if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
        g_vsync = false;
        SDL_RendererInfo info;
        // The flag at creation is only a request, so the renderer is asked whether it really waits
        // for the display. RunFrame does its own pacing when it does not.
        if (_renderer && !_headless && SDL_GetRendererInfo(_renderer, &info) == 0)
            g_vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        if (!_renderer) Platform::Log::Warning(std::string("No renderer; frames are not drawn: ") + SDL_GetError());
        Screen::Attach(_window, options.width, options.height);
        Graphics::SetRenderer(_renderer);
    }
    // A reader of pixels outside a frame gets the frame a headless run did not draw.
    FrameDrawing::Attach([this] {
        // Inside a frame the regular Draw does the work; drawing from here as well would nest one
        // frame in another.
        if (!_renderer || _inFrame) return;
        // The frame is the window's, whatever target the reader has set.
        SDL_Texture* target = SDL_GetRenderTarget(_renderer);
        if (target) SDL_SetRenderTarget(_renderer, nullptr);
        // The picture is left unpresented so that the reader can still take its pixels, and the
        // reader's own target is put back afterwards.
        g_present = false;
        Draw();
        g_present = true;
        if (target) SDL_SetRenderTarget(_renderer, target);
    });
    _startCounter = _lastCounter = SDL_GetPerformanceCounter();
    _quitRequested = false;
    _initialised = true;
    g_instance = this;
    return true;
}

void Application::Shutdown() {
    if (!_initialised) return;
    // From here the game no longer runs: hooks run by the teardown make no new singletons.
    if (g_instance == this) g_instance = nullptr;
    // Scenes go first, while the systems their teardown may call are still there. The renderer and
    // window are destroyed after the systems have been reset, the renderer before the window it
    // draws to.
    SceneManager::UnloadAll();
    Physics2D::Reset();
    AudioManager::Reset();
    Lifecycle::Reset();
    RoutineScheduler::Reset();
    Time::Reset();
    Screen::Attach(nullptr, 0, 0);
    FrameDrawing::Detach();
    TweenManager::Instance().KillAll();
    if (Graphics::Renderer() == _renderer) Graphics::SetRenderer(nullptr);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    _renderer = nullptr;
    _window = nullptr;
    if (_sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    _sdlStarted = false;
    _initialised = false;
    if (g_instance == this) g_instance = nullptr;
}

void Application::PollEvents() {
    if (!_sdlStarted) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Quitting only sets a flag, which Run looks at before its next frame. The event still
        // goes to the listeners.
        if (event.type == SDL_QUIT) _quitRequested = true;
        OnSdlEvent.Invoke(event);
    }
}

void Application::Draw() {
    FrameDrawing::FrameDrawn();
    if (!_renderer) return;
    ScaledPictures::NewFrame();
    FrameReplay::BeginFrame(_renderer);
    // The background is cleared here unless the render system does it itself.
    if (!RenderSystem::ClearsScreenFirst()) {
        const SDL_Color colour{_clear[0], _clear[1], _clear[2], 255};
        SDL_Renderer* renderer = _renderer;
        auto clear = [renderer, colour] {
            SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, 255);
            if (!WindowPixels::Clear(renderer, colour)) SDL_RenderClear(renderer);
        };
        std::uint64_t key = 0x636C656172ull;
        // The colour is part of the key, so a changed background is not taken for the clear kept
        // from an earlier frame.
        FrameReplay::Mix(key, colour);
        FrameReplay::Draw(_renderer, key, true, clear);
    }
    RenderSystem::Draw(_renderer);
    OnDraw.Invoke(_renderer);
    FrameReplay::EndFrame(_renderer);
    // Saved before presenting, because SDL does not promise the back buffer's contents afterwards.
    // Path and callback are moved out first, so the callback can request another screenshot
    // without having it wiped.
    if (!_screenshotPath.empty()) {
        std::string path = std::move(_screenshotPath);
        auto done = std::move(_screenshotDone);
        _screenshotPath.clear();
        _screenshotDone = nullptr;
        bool saved = SaveFrame(path);
        if (done) done(saved);
    }
    if (g_present) SDL_RenderPresent(_renderer);
}

void Application::RequestScreenshot(const std::string& path, std::function<void(bool)> done) {
    // There is one slot: a second request before the next drawn frame replaces the first, callback
    // included. A waiting path also makes a headless run draw.
    _screenshotPath = path;
    _screenshotDone = std::move(done);
}

bool Application::SaveFrame(const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    // The surface format and the format asked of the renderer must agree, as the pixels are copied
    // straight into it.
    bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0 &&
              IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Platform::Log::Error("Could not save the screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

void Application::RunFrame() {
    // Callbacks run during a frame could call back in here; a nested frame would move the clock
    // and the systems on in the middle of a step.
    if (_inFrame) {
        Platform::Log::Error("A frame can't be run from inside a frame.");
        return;
    }
    _inFrame = true;
    PollEvents();
    Platform::MainQueue::Drain();

    // Taken after the events and the main queue, so the update time and the pacing below leave
    // them out, while the delta between frames includes them.
    Uint64 now = SDL_GetPerformanceCounter();
    const double cpuStart = FrameDrawing::ThreadCpuSeconds();
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double delta = _headless ? kHeadlessStep : static_cast<double>(now - _lastCounter) / frequency;
    _lastCounter = now;
    double real = _headless ? Time::UnscaledTime() + kHeadlessStep
                            : static_cast<double>(now - _startCounter) / frequency;
    Time::BeginFrame(delta, real);
    Screen::Poll();

    SceneManager::ProcessPending();
    OnBeforeUpdate.Invoke();
    Lifecycle::RunStarts();

    // Runs as many times as the frame's time calls for, perhaps not at all. Physics follows the
    // fixed updates so that it works with what they have just set.
    while (Time::NextFixedStep()) {
        Lifecycle::RunFixedUpdate();
        Physics2D::Simulate(Time::FixedDeltaTime());
        OnFixedStep.Invoke();
        RoutineScheduler::ResumeFixedStep();
        Time::EndFixedStep();
    }

    // Run again so that objects made during the fixed steps get their start before their first
    // update.
    Lifecycle::RunStarts();
    Lifecycle::RunUpdate();
    RoutineScheduler::ResumeFrame();
    TweenManager::Instance().Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    AudioManager::Update(Time::UnscaledDeltaTime());
    // Comes after updates, routines and tweens, so late updates see the positions of this frame
    // before it is drawn.
    Lifecycle::RunLateUpdate();

    Uint64 drawStart = SDL_GetPerformanceCounter();
    const double cpuDrawStart = FrameDrawing::ThreadCpuSeconds();
    FrameDrawing::Times times;
    times.update = static_cast<double>(drawStart - now) / frequency;
    times.updateCpu = cpuDrawStart - cpuStart;
    // A window run draws each frame. A headless one does so when all frames are wanted, when Run
    // marks its last frame, or when a screenshot waits.
    bool draw = !_headless || FrameDrawing::DrawsEveryFrame() || g_drawNext || !_screenshotPath.empty();
    g_drawNext = false;
    if (draw) {
        Draw();
        times.draw = static_cast<double>(SDL_GetPerformanceCounter() - drawStart) / frequency;
        times.drawCpu = FrameDrawing::ThreadCpuSeconds() - cpuDrawStart;
    } else {
        FrameDrawing::FrameSkipped();
    }
    FrameDrawing::SetLastFrame(times);
    RoutineScheduler::ResumeEndOfFrame();
    OnEndOfFrame.Invoke();
    // Left to the end so that objects destroyed during the frame remain valid for its updates,
    // drawing and end-of-frame hooks.
    Lifecycle::ProcessDestroyQueue();

    if (!_headless && !g_vsync && _targetFrameRate > 0) {
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        double budget = 1.0 / _targetFrameRate;
        // At a target of 60 the budget is about 16.7 ms; after 10 ms of work the remaining 6.7 is
        // cut to a delay of 6 whole milliseconds.
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
    _inFrame = false;
}

void Application::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

// The condition is tested before each frame and once more after the last, so a result of the final
// frame counts, and a limit of 0 just tests it.
bool Application::RunUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        RunFrame();
    }
    return pred();
}

int Application::Run(long maxFrames) {
    // A negative limit runs until quit is requested. A request made before the call runs no frame
    // at all, since Init is what clears the flag.
    for (long frame = 0; !_quitRequested && (maxFrames < 0 || frame < maxFrames); ++frame) {
        // The last frame of a counted run is the one left on screen.
        if (frame == maxFrames - 1) g_drawNext = true;
        RunFrame();
    }
    return 0;
}

} // namespace Engine
