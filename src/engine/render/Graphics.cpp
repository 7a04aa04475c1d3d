/*
 * Holds one process-wide renderer pointer and a counter that rises when a different pointer is
 * set, so a cache can compare numbers to learn that its textures came from another renderer. Sizes
 * are asked of the current renderer on every call, so a resized window needs no notice here.
 */
#include "engine/render/Graphics.h"

#include <SDL.h>

#include <cstring>

namespace Engine {
namespace {
SDL_Renderer* g_renderer = nullptr;
std::uint64_t g_generation = 1;
int g_mobileOverride = -1;
} // namespace

SDL_Renderer* Graphics::Renderer() { return g_renderer; }

void Graphics::SetRenderer(SDL_Renderer* renderer) {
    // Setting the same renderer again leaves the generation alone, so caches do not rebuild for
    // nothing.
    if (renderer == g_renderer) return;
    g_renderer = renderer;
    ++g_generation;
}

std::uint64_t Graphics::Generation() { return g_generation; }

namespace {
SDL_Point OutputSize() {
    SDL_Point size{0, 0};
    // With no renderer set, both sizes are 0.
    if (g_renderer) SDL_GetRendererOutputSize(g_renderer, &size.x, &size.y);
    return size;
}
} // namespace

int Graphics::ScreenWidth() { return OutputSize().x; }
int Graphics::ScreenHeight() { return OutputSize().y; }

bool Graphics::IsMobilePlatform() {
    if (g_mobileOverride >= 0) return g_mobileOverride == 1;
    const char* platform = SDL_GetPlatform();
    return std::strcmp(platform, "Android") == 0 || std::strcmp(platform, "iOS") == 0;
}

void Graphics::SetMobilePlatformOverride(int value) { g_mobileOverride = value; }

} // namespace Engine
