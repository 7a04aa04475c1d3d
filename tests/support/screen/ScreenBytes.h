#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/RenderTexture.h"

namespace QOVATest {

// The window's picture as it stands, row after row without the padding: two frames compared byte
// for byte show whether a faster way of drawing left every pixel as it was.
inline std::vector<std::uint8_t> ScreenBytes() {
    std::vector<std::uint8_t> bytes;
    SDL_Surface* shot = Engine::Screenshot::Capture();
    if (!shot) return bytes;
    const int rowBytes = shot->w * shot->format->BytesPerPixel;
    for (int y = 0; y < shot->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(shot->pixels) + y * shot->pitch;
        bytes.insert(bytes.end(), row, row + rowBytes);
    }
    SDL_FreeSurface(shot);
    return bytes;
}

// The same picture as colours, row after row.
inline std::vector<Engine::Screenshot::Rgba> ScreenPixels() {
    std::vector<Engine::Screenshot::Rgba> pixels;
    SDL_Surface* shot = Engine::Screenshot::Capture();
    if (!shot) return pixels;
    for (int y = 0; y < shot->h; ++y)
        for (int x = 0; x < shot->w; ++x) pixels.push_back(Engine::Screenshot::PixelAt(shot, x, y));
    SDL_FreeSurface(shot);
    return pixels;
}

} // namespace QOVATest
