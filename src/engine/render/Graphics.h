#pragma once
#include <cstdint>

struct SDL_Renderer;

namespace Engine {

// The renderer every texture, label and camera draws with. The application sets it when it
// opens its window; tests set a software renderer over a plain surface.
class Graphics {
public:
    static SDL_Renderer* Renderer();
    static void SetRenderer(SDL_Renderer* renderer);
    // Changes each time the renderer is replaced, so cached textures know to rebuild.
    static std::uint64_t Generation();
    // Size in pixels of what the renderer draws into (the window, or the surface in tests).
    static int ScreenWidth();
    static int ScreenHeight();
    // Mobile platforms make smaller offscreen targets; a test may pretend to be one.
    static bool IsMobilePlatform();
    static void SetMobilePlatformOverride(int value); // -1 automatic, 0 no, 1 yes
};

} // namespace Engine
