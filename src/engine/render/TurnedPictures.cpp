#include "engine/render/TurnedPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/KeptCopies.h"
#include "engine/render/OpaquePictures.h"
#include "engine/render/WindowPixels.h"

namespace Engine {
namespace {

constexpr int kUnusedFrames = 120;
constexpr std::int64_t kBudgetBytes = 8ll * 1024 * 1024;
// A stretched part is turned from a picture as large as its whole picture; not from a large sheet.
constexpr long kLargestWholePicture = 1024l * 1024;
// Places are named in a pixel's 24 colour bits, 0 naming none.
constexpr long kMostPixels = (1l << 24) - 2;

struct Key {
    SDL_Texture* texture;
    std::uint64_t version;
    int x, y, w, h;
    float width, height; // the target's size: SDL turns about its middle
    double angle;
    int flip;
    bool operator<(const Key& o) const {
        return std::tie(texture, version, x, y, w, h, width, height, angle, flip) <
               std::tie(o.texture, o.version, o.x, o.y, o.w, o.h, o.width, o.height, o.angle, o.flip);
    }
};

struct Entry {
    SDL_Surface* turned = nullptr; // null while asked for once only, or when it could not be made
    bool failed = false;
    int dx = 0, dy = 0; // where it lands from the target's corner, cut to whole pixels
    long long lastFrame = 0;
};

struct Cache {
    std::uint64_t generation = 0;
    long long frame = -1;
    std::int64_t bytes = 0;
    std::map<Key, Entry> entries;
    ~Cache() {
        for (auto& [key, entry] : entries)
            if (entry.turned) SDL_FreeSurface(entry.turned);
    }
};

Cache& TurnCache() {
    static Cache cache;
    return cache;
}

std::int64_t Bytes(const SDL_Surface* s) { return s ? static_cast<std::int64_t>(s->pitch) * s->h : 0; }

void Drop(Cache& c, std::map<Key, Entry>::iterator it) {
    c.bytes -= Bytes(it->second.turned);
    if (it->second.turned) SDL_FreeSurface(it->second.turned);
    c.entries.erase(it);
}

void Refresh(Cache& c) {
    if (c.generation != Graphics::Generation()) {
        while (!c.entries.empty()) Drop(c, c.entries.begin());
        c.generation = Graphics::Generation();
    }
    // A copy asked for once and not on the next frame (a turn that moves) goes at once.
    DropStaleCopies(
        c.entries, c.frame,
        [](const Entry& e, long long frame) {
            const long long unused = frame - e.lastFrame;
            return unused > kUnusedFrames || frame < e.lastFrame || (!e.turned && unused > 1);
        },
        [&](std::map<Key, Entry>::iterator it) { Drop(c, it); });
}

// Turns, through a software renderer of its own, a picture as large as `picture` whose pixels of
// `source` each name their place, opaque, and keeps the turned pixels: each the picture's pixel at
// the place it names. The kept copy is in the layout SDL's turned picture has (its own stretched
// copy's when it cuts or stretches the part first), so it blends as SDL's does.
bool Turn(const SDL_Surface* picture, const Key& key, Entry& entry) {
    const int w = static_cast<int>(key.width), h = static_cast<int>(key.height);
    // The turned picture lies within half its diagonal of the target's middle.
    const double diagonal = std::hypot(static_cast<double>(w), static_cast<double>(h));
    const int margin = static_cast<int>(std::ceil((diagonal - std::min(w, h)) / 2)) + 4;
    // A part turned at its own size is turned as SDL turns its copy of it: from a picture of just the
    // part, which picks the same pixels.
    const bool unstretched = key.w == w && key.h == h;
    if (!unstretched && static_cast<long>(picture->w) * picture->h > kLargestWholePicture) {
        entry.failed = true;
        return false;
    }
    const int namedW = unstretched ? key.w : picture->w, namedH = unstretched ? key.h : picture->h;
    SDL_Surface* scratch =
        SDL_CreateRGBSurfaceWithFormat(0, w + 2 * margin, h + 2 * margin, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* soft = scratch ? SDL_CreateSoftwareRenderer(scratch) : nullptr;
    SDL_Texture* named =
        soft ? SDL_CreateTexture(soft, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, namedW, namedH) : nullptr;
    bool done = false;
    if (named) {
        const SDL_Rect source = unstretched ? SDL_Rect{0, 0, key.w, key.h} : SDL_Rect{key.x, key.y, key.w, key.h};
        std::vector<std::uint8_t> names(static_cast<std::size_t>(key.w) * key.h * 4);
        for (long i = 0; i < static_cast<long>(key.w) * key.h; ++i) {
            const std::uint32_t name = static_cast<std::uint32_t>(i + 1);
            std::uint8_t* p = &names[static_cast<std::size_t>(i) * 4];
            p[0] = static_cast<std::uint8_t>(name >> 16), p[1] = static_cast<std::uint8_t>(name >> 8);
            p[2] = static_cast<std::uint8_t>(name), p[3] = 255;
        }
        SDL_UpdateTexture(named, &source, names.data(), key.w * 4);
        SDL_SetTextureBlendMode(named, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(named, SDL_ScaleModeNearest);
        const SDL_FRect at{static_cast<float>(margin), static_cast<float>(margin), key.width, key.height};
        done = SDL_RenderCopyExF(soft, named, &source, &at, key.angle, nullptr, static_cast<SDL_RendererFlip>(key.flip)) ==
                   0 &&
               SDL_RenderFlush(soft) == 0;
    }
    // The turned names' box, and every pixel either named and opaque or untouched.
    int x0 = scratch ? scratch->w : 0, y0 = scratch ? scratch->h : 0, x1 = -1, y1 = -1;
    auto row = [&](int y) {
        return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(scratch->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * scratch->pitch);
    };
    const std::uint32_t count = static_cast<std::uint32_t>(key.w) * static_cast<std::uint32_t>(key.h);
    for (int y = 0; done && y < scratch->h; ++y) {
        const std::uint32_t* r = row(y);
        for (int x = 0; x < scratch->w; ++x) {
            if (r[x] == 0) continue;
            const std::uint32_t name = r[x] & 0xffffffu;
            if ((r[x] >> 24) != 255 || name == 0 || name > count) {
                done = false;
                break;
            }
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    SDL_Surface* turned = nullptr;
    if (done && x1 >= x0 && y1 >= y0) {
        const bool wholePart = key.x == 0 && key.y == 0 && key.w == picture->w && key.h == picture->h;
        const bool own = wholePart && unstretched;
        turned = SDL_CreateRGBSurfaceWithFormat(0, x1 - x0 + 1, y1 - y0 + 1, 32,
                                                own ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_ARGB8888);
        for (int y = y0; turned && y <= y1; ++y) {
            const std::uint32_t* r = row(y);
            auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(turned->pixels) +
                                                         static_cast<std::ptrdiff_t>(y - y0) * turned->pitch);
            for (int x = x0; x <= x1; ++x) {
                if (r[x] == 0) continue;
                const std::uint32_t i = (r[x] & 0xffffffu) - 1;
                const int sx = key.x + static_cast<int>(i % static_cast<std::uint32_t>(key.w));
                const int sy = key.y + static_cast<int>(i / static_cast<std::uint32_t>(key.w));
                const std::uint8_t* p = static_cast<const std::uint8_t*>(picture->pixels) +
                                        static_cast<std::ptrdiff_t>(sy) * picture->pitch + sx * 4;
                if (own)
                    std::memcpy(&out[x - x0], p, 4);
                else
                    out[x - x0] = (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) |
                                  (std::uint32_t{p[1]} << 8) | p[2];
            }
        }
        if (turned) SDL_SetSurfaceBlendMode(turned, SDL_BLENDMODE_BLEND);
    }
    if (named) SDL_DestroyTexture(named);
    if (soft) SDL_DestroyRenderer(soft);
    if (scratch) SDL_FreeSurface(scratch);
    entry.turned = turned;
    entry.failed = !turned;
    entry.dx = x0 - margin, entry.dy = y0 - margin;
    return turned != nullptr;
}

} // namespace

bool TurnedPictures::Draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source,
                          const SDL_FRect& target, double angle, SDL_RendererFlip flip) {
    if (!renderer || !texture || angle == 0 || !(target.w >= 1) || !(target.h >= 1) || !(target.w < 8192) ||
        !(target.h < 8192) || !(std::fabs(target.x) < 1e6f) || !(std::fabs(target.y) < 1e6f) || source.w <= 0 ||
        source.h <= 0 || static_cast<long>(source.w) * source.h > kMostPixels || !std::isfinite(angle))
        return false;
    const OpaquePictures::Info* picture = OpaquePictures::Find(texture);
    if (!picture || !picture->pixels || picture->version == 0 ||
        picture->pixels->format->format != SDL_PIXELFORMAT_RGBA32 || source.x < 0 || source.y < 0 ||
        source.x + source.w > picture->pixels->w || source.y + source.h > picture->pixels->h)
        return false;
    Cache& c = TurnCache();
    Refresh(c);
    const Key key{texture, picture->version, source.x, source.y, source.w, source.h, target.w, target.h, angle,
                  static_cast<int>(flip)};
    // Most turns move from frame to frame: one asked for once costs no more than noting it.
    auto it = c.entries.find(key);
    if (it == c.entries.end()) {
        c.entries.emplace(key, Entry{nullptr, false, 0, 0, c.frame});
        return false;
    }
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    if (SDL_GetTextureBlendMode(texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND ||
        SDL_GetTextureScaleMode(texture, &scale) != 0 || scale != SDL_ScaleModeNearest || !WindowPixels::Usable(renderer))
        return false;
    Entry& entry = it->second;
    const bool again = entry.lastFrame < c.frame;
    entry.lastFrame = c.frame;
    if (!entry.turned) {
        if (entry.failed || !again || c.bytes > kBudgetBytes || !Turn(picture->pixels, key, entry)) return false;
        c.bytes += Bytes(entry.turned);
    }
    // The last step of SDL's turned copy: the turned picture blended, modulated, where the target's
    // corner cut to whole pixels puts it, inside the renderer's clip.
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetSurfaceColorMod(entry.turned, r, g, b);
    SDL_SetSurfaceAlphaMod(entry.turned, a);
    SDL_Rect at{static_cast<int>(target.x) + entry.dx, static_cast<int>(target.y) + entry.dy, entry.turned->w,
                entry.turned->h};
    return WindowPixels::BlitSurface(renderer, entry.turned, at);
}

int TurnedPictures::Count() {
    int n = 0;
    for (const auto& [key, entry] : TurnCache().entries)
        if (entry.turned) ++n;
    return n;
}

} // namespace Engine
