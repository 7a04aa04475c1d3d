#pragma once

#include <vector>

#include "engine/Event.h"

struct SDL_Window;

namespace Engine {

struct ScreenResolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    bool operator==(const ScreenResolution&) const = default;
};

// The window's size (with change detection once a frame), full-screen state and the display's modes.
class Screen {
public:
    static int Width();
    static int Height();
    static bool FullScreen();
    static void SetFullScreen(bool fullScreen);
    static void SetResolution(int width, int height, bool fullScreen);
    // Display modes, largest first, without repeats.
    static std::vector<ScreenResolution> Resolutions();
    static ScreenResolution CurrentResolution();
    static int RefreshRate();

    // Raised with the new width and height when the window size changed since the last frame.
    static Event<int, int>& OnSizeChanged();

    // Application use.
    static void Attach(SDL_Window* window, int width, int height);
    static void Poll();
};

} // namespace Engine
