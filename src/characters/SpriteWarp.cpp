#include "characters/SpriteWarp.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "engine/render/Texture.h"

namespace QOVA {

namespace {

struct Key {
    const Engine::Sprite* sprite;
    std::vector<int> offsets; // in thousandths of a unit, so near-equal pulls share a picture
    bool operator<(const Key& o) const { return sprite != o.sprite ? sprite < o.sprite : offsets < o.offsets; }
};

// The source is kept with its picture, so its address is never another sprite's while cached.
std::map<Key, std::pair<Engine::SpritePtr, Engine::SpritePtr>>& Cache() {
    static std::map<Key, std::pair<Engine::SpritePtr, Engine::SpritePtr>> cache;
    return cache;
}

} // namespace

void SpriteWarp::ForgetAll() { Cache().clear(); }

Engine::SpritePtr SpriteWarp::Warp(const Engine::SpritePtr& sprite, const std::vector<WarpHandle>& pulls) {
    if (!sprite || !sprite->GetTexture()) return sprite;
    Key key{sprite.get(), {}};
    float largest = 0;
    // The picture is warped by the pulls as the key rounds them, so a cached picture is the same
    // whichever of its near-equal pulls came first.
    std::vector<WarpHandle> handles = pulls;
    for (auto& h : handles) {
        key.offsets.push_back(static_cast<int>(std::lround(h.offset.x * 1000)));
        key.offsets.push_back(static_cast<int>(std::lround(h.offset.y * 1000)));
        h.offset = {static_cast<float>(key.offsets[key.offsets.size() - 2]) / 1000,
                    static_cast<float>(key.offsets.back()) / 1000};
        largest = std::max({largest, std::fabs(h.offset.x), std::fabs(h.offset.y)});
    }
    if (largest < 0.0005f) return sprite;
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second.second;

    SDL_Surface* source = sprite->GetTexture()->Surface();
    if (!source || source->format->format != SDL_PIXELFORMAT_RGBA32) return sprite;
    const float ppu = sprite->PixelsPerUnit();
    const Platform::Rect region = sprite->Region();
    const int sx0 = static_cast<int>(region.x), sy0 = static_cast<int>(region.y);
    const int sw = static_cast<int>(region.width), sh = static_cast<int>(region.height);
    const int margin = static_cast<int>(std::ceil(largest * ppu)) + 2;
    const int w = sw + 2 * margin, h = sh + 2 * margin;
    const Platform::Vector2 pivot = sprite->Pivot();

    SDL_LockSurface(source);
    const auto* pixels = static_cast<const std::uint8_t*>(source->pixels);
    const int pitch = source->pitch;
    // A source pixel of the region (x from the left, y from the top), clear outside it.
    auto at = [&](int x, int y, int channel) -> float {
        if (x < 0 || y < 0 || x >= sw || y >= sh) return 0;
        return pixels[(sy0 + y) * pitch + (sx0 + x) * 4 + channel];
    };
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4, 0);
    const float reach2 = 2 * Reach * Reach;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Local units of this pixel's centre, the pivot at the origin.
            const float lx = (x - margin + 0.5f - pivot.x) / ppu;
            const float ly = (sh - (y - margin + 0.5f) - pivot.y) / ppu;
            float dx = 0, dy = 0;
            for (const auto& hnd : handles) {
                const float ex = lx - hnd.rest.x - hnd.offset.x, ey = ly - hnd.rest.y - hnd.offset.y;
                const float k = std::exp(-(ex * ex + ey * ey) / reach2);
                dx += k * hnd.offset.x;
                dy += k * hnd.offset.y;
            }
            // Where this pixel's picture came from, sampled between the four nearest pixels.
            const float fx = (lx - dx) * ppu + pivot.x - 0.5f;
            const float fy = sh - ((ly - dy) * ppu + pivot.y) - 0.5f;
            const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
            const float tx = fx - ix, ty = fy - iy;
            auto* o = &out[(static_cast<std::size_t>(y) * w + x) * 4];
            // Premultiplied, so clear pixels at the edge do not darken the outline.
            float a00 = at(ix, iy, 3), a10 = at(ix + 1, iy, 3), a01 = at(ix, iy + 1, 3), a11 = at(ix + 1, iy + 1, 3);
            const float w00 = (1 - tx) * (1 - ty), w10 = tx * (1 - ty), w01 = (1 - tx) * ty, w11 = tx * ty;
            const float a = a00 * w00 + a10 * w10 + a01 * w01 + a11 * w11;
            if (a <= 0.5f) continue;
            for (int c = 0; c < 3; ++c) {
                const float v = at(ix, iy, c) * a00 * w00 + at(ix + 1, iy, c) * a10 * w10 +
                                at(ix, iy + 1, c) * a01 * w01 + at(ix + 1, iy + 1, c) * a11 * w11;
                o[c] = static_cast<std::uint8_t>(std::clamp(v / a, 0.0f, 255.0f) + 0.5f);
            }
            o[3] = static_cast<std::uint8_t>(std::clamp(a, 0.0f, 255.0f) + 0.5f);
        }
    SDL_UnlockSurface(source);

    auto texture = Engine::Texture::FromPixels(w, h, out.data(), sprite->Name());
    auto warped = std::make_shared<Engine::Sprite>(
        sprite->Name(), texture, Platform::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
        Platform::Vector2(pivot.x + margin, pivot.y + margin), ppu);
    warped->SetBones(sprite->Bones());
    cache[key] = {sprite, warped};
    return warped;
}

} // namespace QOVA
