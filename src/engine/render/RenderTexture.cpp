/*
 * Wraps an SDL target texture that is made on first use and belongs to one renderer generation,
 * and reads pixels back from it or from the window. Code that needs the texture goes through
 * Native(), which replaces one left from an earlier generation. ReadSurface binds the texture and
 * lets Screenshot::Capture copy whatever target is bound; ReadPixels packs that surface into a
 * vector. A surface handed out belongs to the caller.
 */
#include "engine/render/RenderTexture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/render/Camera.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "platform/Log.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height, int depthBits, std::string name)
    : _width(std::max(1, width)), _height(std::max(1, height)), _depthBits(depthBits), _name(std::move(name)) {}

RenderTexture::~RenderTexture() { Release(); }

void RenderTexture::Release() {
    // A texture of an earlier generation went with its renderer, so its pointer is only dropped;
    // destroying it here would touch freed memory.
    if (_native && _generation == Graphics::Generation() && Graphics::Renderer()) {
        // A bound target is let go of first, so that later drawing goes to the window.
        if (SDL_GetRenderTarget(Graphics::Renderer()) == _native) SDL_SetRenderTarget(Graphics::Renderer(), nullptr);
        SDL_DestroyTexture(_native);
    }
    _native = nullptr;
}

void RenderTexture::Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // Compared after clamping: Resize(0, 0) on a 1x1 target does nothing, and an unchanged size
    // keeps the contents. Otherwise the new texture waits for the next Native().
    if (width == _width && height == _height) return;
    Release();
    _width = width;
    _height = height;
}

SDL_Texture* RenderTexture::Native() {
    SDL_Renderer* renderer = Graphics::Renderer();
    if (!renderer) return nullptr;
    if (_native && _generation != Graphics::Generation()) _native = nullptr;
    if (!_native) {
        _native = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, _width, _height);
        _generation = Graphics::Generation();
        // The pointer stays null after a failure, so the next call tries again.
        if (!_native) {
            Platform::Log::Error(std::string("Render texture could not be created: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(_native, SDL_BLENDMODE_BLEND);
        // A new target's contents are undefined, so it is cleared to transparent. The bound target
        // is put back because Native() may be called in the middle of other drawing.
        SDL_Texture* previous = SDL_GetRenderTarget(renderer);
        SDL_SetRenderTarget(renderer, _native);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetRenderTarget(renderer, previous);
    }
    return _native;
}

SDL_Surface* RenderTexture::ReadSurface() {
    SDL_Renderer* renderer = Graphics::Renderer();
    SDL_Texture* native = Native();
    if (!renderer || !native) return nullptr;
    // A camera drawing into this target has not drawn a frame whose drawing was skipped.
    if (FrameDrawing::Pending()) {
        for (Camera* camera : RenderSystem::Cameras())
            if (camera->TargetTexture().get() == this) {
                FrameDrawing::DrawPending();
                break;
            }
    }
    // Capture reads the bound target, so this one is bound just for the call; the previous one
    // returns even when the capture fails.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, native);
    SDL_Surface* surface = Screenshot::Capture();
    SDL_SetRenderTarget(renderer, previous);
    return surface;
}

std::vector<std::uint32_t> RenderTexture::ReadPixels() {
    std::vector<std::uint32_t> pixels;
    SDL_Surface* surface = ReadSurface();
    if (!surface) return pixels;
    pixels.resize(static_cast<size_t>(surface->w) * surface->h);
    // Copied row by row because the pitch may be wider than the pixels. At width 3 a row is 12
    // bytes, and row 2 starts at element 6.
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * surface->w],
                    static_cast<Uint8*>(surface->pixels) + y * surface->pitch, surface->w * 4);
    SDL_FreeSurface(surface);
    return pixels;
}

SDL_Surface* Screenshot::Capture() {
    SDL_Renderer* renderer = Graphics::Renderer();
    if (!renderer) return nullptr;
    // The window shows the current frame even where a headless run skipped drawing it.
    if (!SDL_GetRenderTarget(renderer)) FrameDrawing::DrawPending();
    int w = 0, h = 0;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer))
        SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    else
        SDL_GetRendererOutputSize(renderer, &w, &h);
    // At least 1x1, even if the size query left zeros.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        Platform::Log::Error(std::string("Could not read the frame back: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

// Leaves the surface to the caller. A null one fails without a log entry, which is why
// CaptureToPng logs that case itself.
bool Screenshot::SavePng(SDL_Surface* surface, const std::string& path) {
    if (!surface) return false;
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        Platform::Log::Error("Could not write the screenshot " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

bool Screenshot::CaptureToPng(const std::string& path) {
    SDL_Surface* surface = Capture();
    if (!surface) {
        Platform::Log::Error("Could not capture a screenshot for " + path);
        return false;
    }
    bool ok = SavePng(surface, path);
    SDL_FreeSurface(surface);
    return ok;
}

// Expects four bytes per pixel. With a pitch of 40, pixel (2, 1) lies at byte 40 + 8 = 48. A null
// surface or a point outside gives all zeros, just like a transparent pixel.
Screenshot::Rgba Screenshot::PixelAt(SDL_Surface* surface, int x, int y) {
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {};
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

} // namespace Engine
