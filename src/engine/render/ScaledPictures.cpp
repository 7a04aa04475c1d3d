#include "engine/render/ScaledPictures.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <map>
#include <tuple>

#include "engine/render/Graphics.h"
#include "engine/render/KeptCopies.h"
#include "engine/render/OpaquePictures.h"

namespace Engine {
namespace {

constexpr int kUnusedFrames = 120;
constexpr std::int64_t kBudgetBytes = 96ll * 1024 * 1024;

struct Key {
    SDL_Texture* texture;
    int x, y, w, h, width, height;
    std::uint32_t tint; // r, g, b, a from the high byte down
    bool operator<(const Key& o) const {
        return std::tie(texture, x, y, w, h, width, height, tint) <
               std::tie(o.texture, o.x, o.y, o.w, o.h, o.width, o.height, o.tint);
    }
};

std::uint32_t PackTint(SDL_Color c) {
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | c.a;
}

struct Entry {
    SDL_Texture* scaled = nullptr; // null while it has been asked for once only
    long long lastFrame = 0;
    std::uint64_t id = 0;
    // Its pixels, read back once, so the copy can be blended straight into the window.
    SDL_Surface* pixels = nullptr;
};

// Counts every copy kept or dropped: drawings that use them draw a shade apart with and without.
std::uint64_t g_changes = 0;

void Release(Entry& e) {
    if (e.scaled) {
        ++g_changes;
        OpaquePictures::Forget(e.scaled);
        SDL_DestroyTexture(e.scaled);
    }
    if (e.pixels) SDL_FreeSurface(e.pixels);
    e.scaled = nullptr;
    e.pixels = nullptr;
}

struct Cache {
    std::uint64_t generation = 0;
    long long frame = -1;
    std::int64_t bytes = 0;
    std::map<Key, Entry> entries;
    // The kept pixels are ours to free, when the renderer changes and at exit; the textures go with
    // their renderer.
    void FreePixels() {
        for (auto& [key, entry] : entries)
            if (entry.pixels) SDL_FreeSurface(entry.pixels);
    }
    ~Cache() { FreePixels(); }
};

Cache& PictureCache() {
    static Cache cache;
    return cache;
}

std::int64_t Bytes(const Key& k) { return static_cast<std::int64_t>(k.width) * k.height * 4; }

void Drop(Cache& c, std::map<Key, Entry>::iterator it) {
    if (it->second.scaled) c.bytes -= Bytes(it->first);
    Release(it->second);
    c.entries.erase(it);
}

// A new renderer owns none of the old copies; a new frame lets go of the ones no longer drawn.
void Refresh(Cache& c) {
    if (c.generation != Graphics::Generation()) {
        ++g_changes;
        c.FreePixels();
        c.entries.clear();
        c.bytes = 0;
        c.generation = Graphics::Generation();
    }
    DropStaleCopies(
        c.entries, c.frame,
        [](const Entry& e, long long frame) { return frame - e.lastFrame > kUnusedFrames || frame < e.lastFrame; },
        [&](std::map<Key, Entry>::iterator it) { Drop(c, it); });
}

} // namespace

SDL_Texture* ScaledPictures::Find(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, int width,
                                  int height, SDL_Color tint) {
    if (!renderer || !texture || width <= 0 || height <= 0 || source.w <= 0 || source.h <= 0) return nullptr;
    Cache& c = PictureCache();
    Refresh(c);
    const Key key{texture, source.x, source.y, source.w, source.h, width, height, PackTint(tint)};
    auto it = c.entries.find(key);
    if (it == c.entries.end()) {
        static std::uint64_t ids = 0;
        c.entries.emplace(key, Entry{nullptr, c.frame, ++ids});
        return nullptr;
    }
    Entry& entry = it->second;
    const bool again = entry.lastFrame < c.frame;
    entry.lastFrame = c.frame;
    if (entry.scaled || !again) return entry.scaled;
    if (c.bytes + Bytes(key) > kBudgetBytes) return nullptr;

    // Stretched and modulated as the renderer would before blending, and written unblended: colour
    // and alpha come out multiplied as a modulated blend multiplies them.
    SDL_Texture* scaled = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!scaled) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    if (clipped) SDL_RenderGetClipRect(renderer, &clip);
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(texture, &scaleMode);
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    const bool stretched = width != source.w || height != source.h;
    // A stretch that is also tinted is stretched plain first: the renderer picks its rows and columns
    // differently when it stretches and modulates in one pass, and a shrunk picture would show others.
    SDL_Texture* plain = tinted && stretched ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                                                 SDL_TEXTUREACCESS_TARGET, width, height)
                                             : nullptr;
    bool drawn = true;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_Texture* from = texture;
    SDL_Rect part = source;
    if (plain) {
        SDL_SetRenderTarget(renderer, plain);
        drawn = SDL_RenderCopy(renderer, texture, &source, nullptr) == 0;
        SDL_SetTextureBlendMode(plain, SDL_BLENDMODE_NONE);
        from = plain;
        part = {0, 0, width, height};
    }
    SDL_SetRenderTarget(renderer, scaled);
    SDL_SetTextureColorMod(from, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(from, tint.a);
    drawn = drawn && SDL_RenderCopy(renderer, from, &part, nullptr) == 0;
    SDL_Surface* pixels = drawn ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    if (pixels && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) != 0) {
        SDL_FreeSurface(pixels);
        pixels = nullptr;
    }
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetRenderTarget(renderer, previous);
    if (plain) SDL_DestroyTexture(plain);
    if (clipped) SDL_RenderSetClipRect(renderer, &clip);
    if (!drawn) {
        SDL_DestroyTexture(scaled);
        return nullptr;
    }
    entry.pixels = pixels;
    if (pixels) OpaquePictures::Note(scaled, pixels);
    SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
    // A turned copy smooths as the picture it stands for would.
    SDL_SetTextureScaleMode(scaled, scaleMode);
    entry.scaled = scaled;
    ++g_changes;
    c.bytes += Bytes(key);
    return scaled;
}

void ScaledPictures::Forget(SDL_Texture* texture) {
    Cache& c = PictureCache();
    if (c.generation != Graphics::Generation()) return;
    auto it = c.entries.lower_bound(Key{texture, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, 0});
    while (it != c.entries.end() && it->first.texture == texture) {
        auto next = std::next(it);
        Drop(c, it);
        it = next;
    }
}

std::uint64_t ScaledPictures::Generation() { return g_changes; }
void ScaledPictures::NewFrame() { Refresh(PictureCache()); }

std::vector<std::uint64_t> ScaledPictures::AskedThisFrame() {
    Cache& c = PictureCache();
    Refresh(c);
    std::vector<std::uint64_t> asked;
    for (const auto& [key, entry] : c.entries)
        if (entry.lastFrame == c.frame) asked.push_back(entry.id);
    std::sort(asked.begin(), asked.end());
    return asked;
}

void ScaledPictures::AskAgain(const std::vector<std::uint64_t>& copies) {
    Cache& c = PictureCache();
    Refresh(c);
    for (auto& [key, entry] : c.entries)
        if (std::binary_search(copies.begin(), copies.end(), entry.id)) entry.lastFrame = c.frame;
}

int ScaledPictures::Count() {
    int n = 0;
    for (auto& [key, entry] : PictureCache().entries)
        if (entry.scaled) ++n;
    return n;
}

} // namespace Engine
