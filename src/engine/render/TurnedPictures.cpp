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
// Parts larger than this are left to SDL.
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

// Narrows [first, last] to the steps x at which start + x * step lies in [0, limit).
void Inside(long long start, long long step, long long limit, int& first, int& last) {
    auto floorDiv = [](long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }; // b > 0
    long long lo = first, hi = last;
    if (step == 0) {
        if (start < 0 || start >= limit) hi = lo - 1;
    } else if (step > 0) {
        lo = std::max(lo, -floorDiv(start, step));  // ceil(-start / step)
        hi = std::min(hi, floorDiv(limit - 1 - start, step));
    } else {
        const long long down = -step;
        lo = std::max(lo, -floorDiv(limit - 1 - start, down)); // ceil((start - limit + 1) / down)
        hi = std::min(hi, floorDiv(start, down));
    }
    first = static_cast<int>(lo);
    last = static_cast<int>(std::max(hi, lo - 1));
}

// Turns the part of `picture` as SDL's software renderer turns it, into the layout SDL's turned
// picture has (its own stretched copy's when it cuts or stretches the part first), cut to the box of
// the pixels the turn reaches: the part stretched to the target cut to whole pixels (the nearest
// pixel, stepped in 16.16 from half a step), then each pixel of the turned box picked in 16.16 steps
// from its row's start, turned back about the middle of the uncut target, the box found from the
// turned centres of the corner pixels; mirrored after the pick. Right angles SDL turns another way.
bool Turn(const SDL_Surface* picture, const Key& key, Entry& entry) {
    entry.turned = nullptr;
    entry.failed = true;
    const int w = static_cast<int>(key.width), h = static_cast<int>(key.height);
    const double quarters = key.angle / 90;
    if (w < 1 || h < 1 || static_cast<double>(static_cast<int>(quarters)) == quarters || key.w > 0x7fff || key.h > 0x7fff)
        return false;
    std::vector<int> columns = WindowPixels::NearestPicks(key.w, w, 0, w), rows = WindowPixels::NearestPicks(key.h, h, 0, h);
    for (int& column : columns) column += key.x;
    for (int& row : rows) row += key.y;
    const double centreX = key.width / 2.0f, centreY = key.height / 2.0f;
    const double radians = key.angle * (M_PI / 180.0);
    const double sine = std::sin(radians), cosine = std::cos(radians);
    double xs[4], ys[4];
    int k = 0;
    for (const double px : {0.5, w - 0.5})
        for (const double py : {0.5, h - 0.5}) {
            const double rx = px - centreX, ry = py - centreY;
            xs[k] = rx * cosine - ry * sine + centreX;
            ys[k] = rx * sine + ry * cosine + centreY;
            ++k;
        }
    const int minX = static_cast<int>(std::floor(std::min({xs[0], xs[1], xs[2], xs[3]})));
    const int maxX = static_cast<int>(std::ceil(std::max({xs[0], xs[1], xs[2], xs[3]})));
    const int minY = static_cast<int>(std::floor(std::min({ys[0], ys[1], ys[2], ys[3]})));
    const int maxY = static_cast<int>(std::ceil(std::max({ys[0], ys[1], ys[2], ys[3]})));
    const int boxW = maxX - minX, boxH = maxY - minY;
    if (boxW < 1 || boxH < 1 || static_cast<long>(boxW) * boxH > 64l * 1024 * 1024) return false;
    // SDL turns the other way round.
    const int isin = static_cast<int>(-sine * 65536.0), icos = static_cast<int>(cosine * 65536.0);
    const int cx = static_cast<int>(centreX * 65536.0), cy = static_cast<int>(centreY * 65536.0);
    constexpr int kHalf = 1 << 15;
    // Mirroring picks from the other end of the stretched picture.
    if ((key.flip & SDL_FLIP_HORIZONTAL) != 0) std::reverse(columns.begin(), columns.end());
    if ((key.flip & SDL_FLIP_VERTICAL) != 0) std::reverse(rows.begin(), rows.end());
    const bool own = key.x == 0 && key.y == 0 && key.w == picture->w && key.h == picture->h && key.w == w && key.h == h;
    // SDL's turned picture: the whole box, clear where the turn reaches nothing.
    SDL_Surface* turned =
        SDL_CreateRGBSurfaceWithFormat(0, boxW, boxH, 32, own ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_ARGB8888);
    if (!turned) return false;
    std::vector<const std::uint32_t*> from(static_cast<std::size_t>(h));
    for (int i = 0; i < h; ++i)
        from[static_cast<std::size_t>(i)] = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(picture->pixels) +
            static_cast<std::ptrdiff_t>(rows[static_cast<std::size_t>(i)]) * picture->pitch);
    const unsigned uw = static_cast<unsigned>(w), uh = static_cast<unsigned>(h);
    auto fill = [&](auto convert) {
        for (int y = 0; y < boxH; ++y) {
            const double fromX = minX + 0.5 - centreX, fromY = minY + y + 0.5 - centreY;
            int sdx = static_cast<int>(icos * fromX - isin * fromY + cx - kHalf);
            int sdy = static_cast<int>(isin * fromX + icos * fromY + cy - kHalf);
            auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(turned->pixels) +
                                                         static_cast<std::ptrdiff_t>(y) * turned->pitch);
            // Only the run of the row that lands inside the picture is visited.
            int first = 0, last = boxW - 1;
            Inside(sdx, icos, static_cast<long long>(w) << 16, first, last);
            Inside(sdy, isin, static_cast<long long>(h) << 16, first, last);
            sdx += first * icos, sdy += first * isin;
            for (int x = first; x <= last; ++x, sdx += icos, sdy += isin) {
                const unsigned dx = static_cast<unsigned>(sdx >> 16), dy = static_cast<unsigned>(sdy >> 16);
                if (dx < uw && dy < uh) out[x] = convert(from[dy][columns[dx]]);
            }
        }
    };
    if (own)
        fill([](std::uint32_t p) { return p; });
    else // the picture's R, G, B, A bytes into SDL's A, R, G, B layout
        fill([](std::uint32_t p) {
            return (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
        });
    SDL_SetSurfaceBlendMode(turned, SDL_BLENDMODE_BLEND);
    entry.turned = turned;
    entry.failed = false;
    entry.dx = minX, entry.dy = minY;
    return true;
}

// The last step of SDL's turned copy: the turned picture blended, modulated, where the target's
// corner cut to whole pixels puts it, inside the renderer's clip.
bool BlendTurned(SDL_Renderer* renderer, SDL_Texture* texture, const Entry& entry, const SDL_FRect& target) {
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetSurfaceColorMod(entry.turned, r, g, b);
    SDL_SetSurfaceAlphaMod(entry.turned, a);
    SDL_Rect at{static_cast<int>(target.x) + entry.dx, static_cast<int>(target.y) + entry.dy, entry.turned->w,
                entry.turned->h};
    return WindowPixels::BlitSurface(renderer, entry.turned, at);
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
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    if (SDL_GetTextureBlendMode(texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND ||
        SDL_GetTextureScaleMode(texture, &scale) != 0 || scale != SDL_ScaleModeNearest || !WindowPixels::Usable(renderer))
        return false;
    Cache& c = TurnCache();
    Refresh(c);
    const Key key{texture, picture->version, source.x, source.y, source.w, source.h, target.w, target.h, angle,
                  static_cast<int>(flip)};
    auto it = c.entries.find(key);
    if (it == c.entries.end()) it = c.entries.emplace(key, Entry{nullptr, false, 0, 0, c.frame}).first;
    Entry& entry = it->second;
    const bool again = entry.lastFrame < c.frame;
    entry.lastFrame = c.frame;
    if (entry.turned) return BlendTurned(renderer, texture, entry, target);
    if (entry.failed) return false;
    // Most turns move from frame to frame: one drawn once is turned for the draw and let go.
    Entry made;
    if (!Turn(picture->pixels, key, made)) {
        entry.failed = true;
        return false;
    }
    const bool drawn = BlendTurned(renderer, texture, made, target);
    if (again && c.bytes <= kBudgetBytes) {
        entry.turned = made.turned, entry.dx = made.dx, entry.dy = made.dy;
        c.bytes += Bytes(entry.turned);
    } else {
        SDL_FreeSurface(made.turned);
    }
    return drawn;
}

int TurnedPictures::Count() {
    int n = 0;
    for (const auto& [key, entry] : TurnCache().entries)
        if (entry.turned) ++n;
    return n;
}

} // namespace Engine
