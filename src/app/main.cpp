// The game executable.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/CommandLine.h"
#include "platform/Log.h"

namespace {
bool WantsHeadless() {
    if (Platform::CommandLine::Has("--headless")) return true;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (!display || !*display) && (!wayland || !*wayland);
}
} // namespace

int main(int argc, char** argv) {
    Platform::CommandLine::Set(argc, argv);
    if (Platform::CommandLine::Has("--version")) {
        std::printf("qova %s\n", QOVA_VERSION);
        return 0;
    }

    const bool headless = WantsHeadless();
    if (headless) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Platform::Log::Error(std::string("SDL could not start: ") + SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("QOVA", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE);
    if (!window) {
        Platform::Log::Error(std::string("Could not open the window: ") + SDL_GetError());
        SDL_Quit();
        return 1;
    }

    long maxFrames = -1;
    if (auto frames = Platform::CommandLine::ValueOf("--frames")) maxFrames = std::strtol(frames->c_str(), nullptr, 10);

    bool running = true;
    for (long frame = 0; running && (maxFrames < 0 || frame < maxFrames); ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) running = false;
        }
        if (!headless) SDL_Delay(16);
    }

    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
