/*
 * Wraps the one SDL window handed over by Attach and caches its size. Width and Height read that
 * cache, which Poll refreshes, so a resize shows there only after the next Poll.
 */
#include "engine/Screen.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {
namespace {
SDL_Window* g_window = nullptr;
int g_width = 0, g_height = 0;
} // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }

bool Screen::FullScreen() {
    return g_window && (SDL_GetWindowFlags(g_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void Screen::SetFullScreen(bool fullScreen) {
    // The flag 0 returns the window to windowed mode.
    if (g_window) SDL_SetWindowFullscreen(g_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (!g_window || width <= 0 || height <= 0) return;
    // Full screen is left first so that the size is applied to a normal window.
    SetFullScreen(false);
    SDL_SetWindowSize(g_window, width, height);
    if (fullScreen) SetFullScreen(true);
}

std::vector<ScreenResolution> Screen::Resolutions() {
    std::vector<ScreenResolution> list;
    int display = g_window ? SDL_GetWindowDisplayIndex(g_window) : 0;
    if (display < 0) display = 0;
    int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
        ScreenResolution r{mode.w, mode.h, mode.refresh_rate};
        // The refresh rate is part of the comparison, so 1920x1080 at 60 and at 144 both stay;
        // modes that differ only in pixel format collapse into one.
        if (std::find(list.begin(), list.end(), r) == list.end()) list.push_back(r);
    }
    if (list.empty()) list.push_back(CurrentResolution());
    return list;
}

ScreenResolution Screen::CurrentResolution() { return {g_width, g_height, RefreshRate()}; }

int Screen::RefreshRate() {
    SDL_DisplayMode mode;
    int display = g_window ? SDL_GetWindowDisplayIndex(g_window) : 0;
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    // Used when SDL can't tell the mode or reports a rate of 0, so callers get a positive number.
    return 60;
}

Event<int, int>& Screen::OnSizeChanged() {
    static Event<int, int> e;
    return e;
}

void Screen::Attach(SDL_Window* window, int width, int height) {
    g_window = window;
    g_width = width;
    g_height = height;
    // The window's real size replaces the given one; with no window the given numbers stand and
    // Poll does nothing.
    if (window) SDL_GetWindowSize(window, &g_width, &g_height);
}

void Screen::Poll() {
    if (!g_window) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(g_window, &w, &h);
    if (w == g_width && h == g_height) return;
    // Stored before the event, so listeners that read Width and Height get the new size.
    g_width = w;
    g_height = h;
    OnSizeChanged().Invoke(w, h);
}

} // namespace Engine
