/*
 * Gives a test an SDL renderer that draws into memory, so drawn pixels can be read back without a
 * window. Pixel captures the whole target anew on each call.
 */
#pragma once
#include <SDL.h>

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace QOVATest {

// A software renderer over a plain surface, installed as the engine's renderer while alive.
class SoftwareRenderer {
public:
    SoftwareRenderer(int width = 64, int height = 64) {
        SDL_Init(SDL_INIT_VIDEO);
        _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        _renderer = SDL_CreateSoftwareRenderer(_surface);
        Engine::Graphics::SetRenderer(_renderer);
        Clear();
    }
    // The engine lets go of the renderer before it is destroyed, and the surface goes last because
    // the renderer draws into it. The engine is left with no renderer, not an earlier one, so two
    // instances must not overlap.
    ~SoftwareRenderer() {
        Engine::Graphics::SetRenderer(nullptr);
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    SDL_Renderer* Get() const { return _renderer; }
    void Clear(Uint8 r = 0, Uint8 g = 0, Uint8 b = 0, Uint8 a = 255) {
        SDL_SetRenderDrawColor(_renderer, r, g, b, a);
        SDL_RenderClear(_renderer);
    }
    Engine::Screenshot::Rgba Pixel(int x, int y) const {
        SDL_Surface* s = Engine::Screenshot::Capture();
        auto p = Engine::Screenshot::PixelAt(s, x, y);
        SDL_FreeSurface(s);
        return p;
    }

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

} // namespace QOVATest
