#include "engine/render/ScaledPictures.h"

#include <climits>
#include <cstdint>
#include <iterator>
#include <map>
#include <tuple>

#include "engine/Time.h"
#include "engine/render/Graphics.h"

namespace Engine {
namespace {

constexpr int kUnusedFrames = 120;
constexpr std::int64_t kBudgetBytes = 96ll * 1024 * 1024;

struct Key {
    SDL_Texture* texture;
    int x, y, w, h, width, height;
    bool operator<(const Key& o) const {
        return std::tie(texture, x, y, w, h, width, height) <
               std::tie(o.texture, o.x, o.y, o.w, o.h, o.width, o.height);
    }
};

struct Entry {
    SDL_Texture* scaled = nullptr; // null while it has been asked for once only
    long long lastFrame = 0;
};

struct Cache {
    std::uint64_t generation = 0;
    long long frame = -1;
    std::int64_t bytes = 0;
    std::map<Key, Entry> entries;
};

Cache& PictureCache() {
    static Cache cache;
    return cache;
}

std::int64_t Bytes(const Key& k) { return static_cast<std::int64_t>(k.width) * k.height * 4; }

void Drop(Cache& c, std::map<Key, Entry>::iterator it) {
    if (it->second.scaled) {
        SDL_DestroyTexture(it->second.scaled);
        c.bytes -= Bytes(it->first);
    }
    c.entries.erase(it);
}

// A new renderer owns none of the old copies; a new frame lets go of the ones no longer drawn.
void Refresh(Cache& c) {
    if (c.generation != Graphics::Generation()) {
        c.entries.clear(); // their textures went with the old renderer
        c.bytes = 0;
        c.generation = Graphics::Generation();
    }
    const long long frame = Time::FrameCount();
    if (frame == c.frame) return;
    c.frame = frame;
    for (auto it = c.entries.begin(); it != c.entries.end();) {
        auto next = std::next(it);
        if (frame - it->second.lastFrame > kUnusedFrames || frame < it->second.lastFrame) Drop(c, it);
        it = next;
    }
}

} // namespace

SDL_Texture* ScaledPictures::Find(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, int width,
                                  int height) {
    if (!renderer || !texture || width <= 0 || height <= 0 || source.w <= 0 || source.h <= 0) return nullptr;
    Cache& c = PictureCache();
    Refresh(c);
    const Key key{texture, source.x, source.y, source.w, source.h, width, height};
    auto it = c.entries.find(key);
    if (it == c.entries.end()) {
        c.entries.emplace(key, Entry{nullptr, c.frame});
        return nullptr;
    }
    Entry& entry = it->second;
    const bool again = entry.lastFrame < c.frame;
    entry.lastFrame = c.frame;
    if (entry.scaled || !again) return entry.scaled;
    if (c.bytes + Bytes(key) > kBudgetBytes) return nullptr;

    // Stretched as the renderer would before blending: unblended, unmodulated.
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
    SDL_SetRenderTarget(renderer, scaled);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const bool drawn = SDL_RenderCopy(renderer, texture, &source, nullptr) == 0;
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetRenderTarget(renderer, previous);
    if (clipped) SDL_RenderSetClipRect(renderer, &clip);
    if (!drawn) {
        SDL_DestroyTexture(scaled);
        return nullptr;
    }
    SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
    entry.scaled = scaled;
    c.bytes += Bytes(key);
    return scaled;
}

void ScaledPictures::Forget(SDL_Texture* texture) {
    Cache& c = PictureCache();
    if (c.generation != Graphics::Generation()) return;
    auto it = c.entries.lower_bound(Key{texture, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN});
    while (it != c.entries.end() && it->first.texture == texture) {
        auto next = std::next(it);
        Drop(c, it);
        it = next;
    }
}

int ScaledPictures::Count() {
    int n = 0;
    for (auto& [key, entry] : PictureCache().entries)
        if (entry.scaled) ++n;
    return n;
}

} // namespace Engine
