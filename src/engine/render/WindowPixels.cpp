#include "engine/render/WindowPixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Where the processor has AVX2, the blends take eight pixels a step instead of four (same sums, so
// the same bytes); the build itself asks for no more than SSE2.
#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#define QOVA_WINDOW_PIXELS_AVX2 1
#include <immintrin.h>
#define QOVA_AVX2 __attribute__((target("avx2")))
#endif

namespace Engine {
namespace WindowPixelsDetail {

bool g_enabled = true;

#if defined(QOVA_WINDOW_PIXELS_AVX2)
const bool g_avx2 = __builtin_cpu_supports("avx2");
#endif

// The window picture the software renderer draws into, when it draws there one pixel per pixel.
SDL_Surface* Target(SDL_Renderer* renderer) {
    if (!g_enabled || !renderer) return nullptr;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strcmp(info.name, "software") != 0)
        return nullptr;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (!window || SDL_GetRenderTarget(renderer)) return nullptr;
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
    if (scaleX != 1 || scaleY != 1 || logicalW != 0 || logicalH != 0) return nullptr;
    // Asking for the size first lets the renderer take up a window picture made anew after a resize.
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0) return nullptr;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || !surface->pixels || surface->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(surface) ||
        surface->w != outW || surface->h != outH)
        return nullptr;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    if (viewport.x != 0 || viewport.y != 0 || viewport.w != surface->w || viewport.h != surface->h) return nullptr;
    return surface;
}

// The part of `rect` that shows: inside the window and the renderer's clip.
bool Shown(SDL_Renderer* renderer, const SDL_Surface* surface, const SDL_Rect& rect, SDL_Rect& shown) {
    SDL_Rect area{0, 0, surface->w, surface->h};
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        if (!SDL_IntersectRect(&area, &clip, &area)) return false;
    }
    return SDL_IntersectRect(&rect, &area, &shown) == SDL_TRUE;
}

// The window picture once what SDL still holds queued has landed, and the part of it inside the
// renderer's clip (empty when none); null where it cannot be written.
SDL_Surface* Opened(SDL_Renderer* renderer, SDL_Rect& area) {
    SDL_Surface* surface = Target(renderer);
    if (!surface) return nullptr;
    SDL_RenderFlush(renderer);
    if (!Shown(renderer, surface, {0, 0, surface->w, surface->h}, area)) area = {0, 0, 0, 0};
    return surface;
}

std::uint32_t* Row(SDL_Surface* surface, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
}

void FillRows(SDL_Surface* surface, const SDL_Rect& r, std::uint32_t value) {
#if defined(__SSE2__)
    // Four pixels a store: the compiler leaves the plain loop a pixel at a time.
    const __m128i v = _mm_set1_epi32(static_cast<int>(value));
#endif
    for (int y = r.y; y < r.y + r.h; ++y) {
        std::uint32_t* p = Row(surface, y) + r.x;
        int n = r.w;
#if defined(__SSE2__)
        for (; n >= 8; n -= 8, p += 8) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 4), v);
        }
        for (; n >= 4; n -= 4, p += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
#endif
        for (; n > 0; --n) *p++ = value;
    }
}

// SDL's blended fill of the window picture: each channel d becomes (255 - a) * d / 255 + c * a / 255,
// the fourth byte 0.
unsigned Div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; } // x / 255 for x up to 255 * 255

#if defined(QOVA_WINDOW_PIXELS_AVX2)
// BlendFillRows' sums for the whole steps of eight pixels of a row; gives how many it blended.
// (Helpers, not lambdas: a lambda does not take its function's target.)
QOVA_AVX2 inline __m256i BlendFillHalfAvx2(__m256i d16, __m256i inv16, __m256i add16) {
    const __m256i x = _mm256_mullo_epi16(d16, inv16);
    const __m256i q = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
    return _mm256_add_epi16(q, add16);
}

QOVA_AVX2 int BlendFillSpanAvx2(std::uint32_t* p, int n, unsigned inva, unsigned pr, unsigned pg, unsigned pb) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i inv16 = _mm256_set1_epi16(static_cast<short>(inva));
    const __m256i add16 = _mm256_setr_epi16(
        static_cast<short>(pb), static_cast<short>(pg), static_cast<short>(pr), 0, static_cast<short>(pb),
        static_cast<short>(pg), static_cast<short>(pr), 0, static_cast<short>(pb), static_cast<short>(pg),
        static_cast<short>(pr), 0, static_cast<short>(pb), static_cast<short>(pg), static_cast<short>(pr), 0);
    const __m256i noFourth = _mm256_set1_epi32(0x00ffffff);
    int done = 0;
    for (; done + 8 <= n; done += 8, p += 8) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i lo = BlendFillHalfAvx2(_mm256_unpacklo_epi8(d, zero), inv16, add16);
        const __m256i hi = BlendFillHalfAvx2(_mm256_unpackhi_epi8(d, zero), inv16, add16);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), _mm256_and_si256(_mm256_packus_epi16(lo, hi), noFourth));
    }
    return done;
}
#endif

void BlendFillRows(SDL_Surface* surface, const SDL_Rect& r, SDL_Color color) {
    const unsigned a = color.a, inva = 255 - a;
    const unsigned pr = color.r * a / 255, pg = color.g * a / 255, pb = color.b * a / 255;
    auto one = [&](std::uint32_t d) {
        const unsigned sr = Div255(inva * ((d >> 16) & 0xff)) + pr;
        const unsigned sg = Div255(inva * ((d >> 8) & 0xff)) + pg;
        const unsigned sb = Div255(inva * (d & 0xff)) + pb;
        return static_cast<std::uint32_t>((sr << 16) | (sg << 8) | sb);
    };
#if defined(__SSE2__)
    // Bytes in memory B, G, R, X; eight 16-bit lanes hold two pixels.
    const __m128i zero = _mm_setzero_si128();
    const __m128i inv16 = _mm_set1_epi16(static_cast<short>(inva));
    const __m128i one16 = _mm_set1_epi16(1);
    const __m128i add16 = _mm_setr_epi16(static_cast<short>(pb), static_cast<short>(pg), static_cast<short>(pr), 0,
                                         static_cast<short>(pb), static_cast<short>(pg), static_cast<short>(pr), 0);
    const __m128i noFourth = _mm_set1_epi32(0x00ffffff);
    auto half = [&](__m128i d16) {
        const __m128i x = _mm_mullo_epi16(d16, inv16);
        const __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one16), _mm_srli_epi16(x, 8)), 8);
        return _mm_add_epi16(q, add16);
    };
#endif
    for (int y = r.y; y < r.y + r.h; ++y) {
        std::uint32_t* p = Row(surface, y) + r.x;
        int n = r.w;
#if defined(QOVA_WINDOW_PIXELS_AVX2)
        if (g_avx2) {
            const int done = BlendFillSpanAvx2(p, n, inva, pr, pg, pb);
            p += done, n -= done;
        }
#endif
#if defined(__SSE2__)
        for (; n >= 4; n -= 4, p += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i lo = half(_mm_unpacklo_epi8(d, zero)), hi = half(_mm_unpackhi_epi8(d, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_and_si128(_mm_packus_epi16(lo, hi), noFourth));
        }
#endif
        for (; n > 0; --n, ++p) *p = one(*p);
    }
}

// SDL's blended copy of an RGBA32 picture into the window picture. Per pixel of alpha a: 0 leaves the
// pixel, 255 puts the picture's; otherwise each channel d becomes d + (s - d) * a / 256 rounded down,
// and the fourth byte a + d4 * (255 - a) / 256.
std::uint32_t BlendOne(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    const std::uint32_t swapped = (s & 0xff00ff00u) | ((s & 0xffu) << 16) | ((s >> 16) & 0xffu);
    if (a == 0) return d;
    if (a == 255) return swapped;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t sc = (swapped >> shift) & 0xff, dc = (d >> shift) & 0xff;
        out |= ((sc * a + dc * (256 - a)) >> 8) << shift;
    }
    return out | ((a + ((d >> 24) * (255 - a) >> 8)) << 24);
}

#if defined(QOVA_WINDOW_PIXELS_AVX2)
// BlendRows' sums for the whole steps of eight pixels of a row; gives how many it blended.
QOVA_AVX2 inline __m256i BlendHalfAvx2(__m256i s16, __m256i d16) {
    const __m256i c256 = _mm256_set1_epi16(256), c255 = _mm256_set1_epi16(255);
    const __m256i fourth = _mm256_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1);
    __m256i a16 = _mm256_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
    a16 = _mm256_shufflehi_epi16(a16, _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i colour = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(s16, a16), _mm256_mullo_epi16(d16, _mm256_sub_epi16(c256, a16))), 8);
    const __m256i top =
        _mm256_add_epi16(a16, _mm256_srli_epi16(_mm256_mullo_epi16(d16, _mm256_sub_epi16(c255, a16)), 8));
    return _mm256_or_si256(_mm256_andnot_si256(fourth, colour), _mm256_and_si256(fourth, top));
}

QOVA_AVX2 int BlendSpanAvx2(const std::uint32_t* s, std::uint32_t* d, int n) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi32(255);
    const __m256i lowByte = _mm256_set1_epi32(0xff), middle = _mm256_set1_epi32(static_cast<int>(0xff00ff00u));
    int done = 0;
    for (; done + 8 <= n; done += 8, s += 8, d += 8) {
        const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
        const __m256i alpha = _mm256_srli_epi32(sv, 24);
        const __m256i none = _mm256_cmpeq_epi32(alpha, zero), whole = _mm256_cmpeq_epi32(alpha, full);
        if (_mm256_movemask_epi8(none) == -1) continue;
        const __m256i swapped =
            _mm256_or_si256(_mm256_and_si256(sv, middle),
                            _mm256_or_si256(_mm256_slli_epi32(_mm256_and_si256(sv, lowByte), 16),
                                            _mm256_and_si256(_mm256_srli_epi32(sv, 16), lowByte)));
        if (_mm256_movemask_epi8(whole) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), swapped);
            continue;
        }
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
        const __m256i mixed =
            _mm256_packus_epi16(BlendHalfAvx2(_mm256_unpacklo_epi8(swapped, zero), _mm256_unpacklo_epi8(dv, zero)),
                                BlendHalfAvx2(_mm256_unpackhi_epi8(swapped, zero), _mm256_unpackhi_epi8(dv, zero)));
        __m256i out = _mm256_or_si256(_mm256_and_si256(whole, swapped), _mm256_andnot_si256(whole, mixed));
        out = _mm256_or_si256(_mm256_and_si256(none, dv), _mm256_andnot_si256(none, out));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), out);
    }
    return done;
}
#endif

void BlendRows(SDL_Surface* surface, const SDL_Surface* picture, int sx, int sy, const SDL_Rect& r) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi32(255);
    const __m128i lowByte = _mm_set1_epi32(0xff), middle = _mm_set1_epi32(static_cast<int>(0xff00ff00u));
    const __m128i c256 = _mm_set1_epi16(256), c255 = _mm_set1_epi16(255);
    const __m128i fourth = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    // Two pixels in 16-bit lanes: channels mixed by alpha, the fourth byte kept as SDL keeps it.
    auto half = [&](__m128i s16, __m128i d16) {
        __m128i a16 = _mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
        a16 = _mm_shufflehi_epi16(a16, _MM_SHUFFLE(3, 3, 3, 3));
        const __m128i colour = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(s16, a16), _mm_mullo_epi16(d16, _mm_sub_epi16(c256, a16))), 8);
        const __m128i top = _mm_add_epi16(a16, _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(c255, a16)), 8));
        return _mm_or_si128(_mm_andnot_si128(fourth, colour), _mm_and_si128(fourth, top));
    };
#endif
    for (int y = 0; y < r.h; ++y) {
        const std::uint32_t* s = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(picture->pixels) +
                                                                        (sy + y) * picture->pitch) +
                                 sx;
        std::uint32_t* d = Row(surface, r.y + y) + r.x;
        int n = r.w;
#if defined(QOVA_WINDOW_PIXELS_AVX2)
        if (g_avx2) {
            const int done = BlendSpanAvx2(s, d, n);
            s += done, d += done, n -= done;
        }
#endif
#if defined(__SSE2__)
        for (; n >= 4; n -= 4, s += 4, d += 4) {
            const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
            const __m128i alpha = _mm_srli_epi32(sv, 24);
            const __m128i none = _mm_cmpeq_epi32(alpha, zero), whole = _mm_cmpeq_epi32(alpha, full);
            if (_mm_movemask_epi8(none) == 0xffff) continue; // nothing of these four shows
            const __m128i swapped =
                _mm_or_si128(_mm_and_si128(sv, middle),
                             _mm_or_si128(_mm_slli_epi32(_mm_and_si128(sv, lowByte), 16),
                                          _mm_and_si128(_mm_srli_epi32(sv, 16), lowByte)));
            if (_mm_movemask_epi8(whole) == 0xffff) { // all four cover what is there
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d), swapped);
                continue;
            }
            const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
            const __m128i mixed = _mm_packus_epi16(half(_mm_unpacklo_epi8(swapped, zero), _mm_unpacklo_epi8(dv, zero)),
                                                   half(_mm_unpackhi_epi8(swapped, zero), _mm_unpackhi_epi8(dv, zero)));
            __m128i out = _mm_or_si128(_mm_and_si128(whole, swapped), _mm_andnot_si128(whole, mixed));
            out = _mm_or_si128(_mm_and_si128(none, dv), _mm_andnot_si128(none, out));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d), out);
        }
#endif
        for (; n > 0; --n, ++s, ++d) *d = BlendOne(*s, *d);
    }
}

// SDL's stretched unblended copy of an RGBA32 picture into the window: the source pixel nearest each
// target pixel's centre (stepped as the blended one), its red, green and blue, the fourth byte 0.
void CopyStretchedRows(SDL_Surface* surface, const SDL_Surface* picture, const SDL_Rect& s, const SDL_Rect& t) {
    const std::vector<int> columns = WindowPixels::NearestPicks(s.w, t.w, 0, t.w);
    const std::vector<int> rows = WindowPixels::NearestPicks(s.h, t.h, 0, t.h);
    std::vector<std::uint32_t> converted(static_cast<std::size_t>(s.w));
    int lastRow = -1;
    for (int y = 0; y < t.h; ++y) {
        const int sourceRow = s.y + rows[static_cast<std::size_t>(y)];
        std::uint32_t* d = Row(surface, t.y + y) + t.x;
        // A row picked again (a picture drawn larger) is the row above it again.
        if (sourceRow == lastRow && y > 0) {
            std::memcpy(d, Row(surface, t.y + y - 1) + t.x, static_cast<std::size_t>(t.w) * 4);
            continue;
        }
        lastRow = sourceRow;
        const std::uint8_t* from = static_cast<const std::uint8_t*>(picture->pixels) +
                                   static_cast<std::ptrdiff_t>(sourceRow) * picture->pitch + s.x * 4;
        for (int x = 0; x < s.w; ++x) {
            const std::uint8_t* p = from + x * 4;
            converted[static_cast<std::size_t>(x)] =
                (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | std::uint32_t{p[2]};
        }
        for (int x = 0; x < t.w; ++x) d[x] = converted[static_cast<std::size_t>(columns[static_cast<std::size_t>(x)])];
    }
}

// SDL's stretched blended copy: the source pixel nearest each target pixel's centre, stepped in 16.16
// fixed point, premultiplied by its alpha, over the pixel times what alpha leaves of it, each / 255.
// A colour or alpha modulation first scales each channel of the source pixel by it, / 255.
// Only the part `shown` of the target is written, its pixels picked as for the whole target.
void BlendStretchedRows(SDL_Surface* surface, const SDL_Surface* picture, const SDL_Rect& s, const SDL_Rect& t,
                        SDL_Color mod, const SDL_Rect& shown) {
    const bool modulated = mod.r != 255 || mod.g != 255 || mod.b != 255 || mod.a != 255;
    auto modulate = [&](std::uint32_t sp) {
        if (!modulated) return sp;
        return static_cast<std::uint32_t>(Div255((sp & 0xff) * mod.r) | (Div255(((sp >> 8) & 0xff) * mod.g) << 8) |
                                          (Div255(((sp >> 16) & 0xff) * mod.b) << 16) |
                                          (Div255((sp >> 24) * mod.a) << 24));
    };
    const std::vector<int> columns = WindowPixels::NearestPicks(s.w, t.w, 0, t.w);
    auto one = [](std::uint32_t sp, std::uint32_t d) {
        const unsigned a = sp >> 24, inv = 255 - a;
        const unsigned r = Div255((sp & 0xff) * a) + Div255(inv * ((d >> 16) & 0xff));
        const unsigned g = Div255(((sp >> 8) & 0xff) * a) + Div255(inv * ((d >> 8) & 0xff));
        const unsigned b = Div255(((sp >> 16) & 0xff) * a) + Div255(inv * (d & 0xff));
        return static_cast<std::uint32_t>((r << 16) | (g << 8) | b);
    };
    const int firstRow = shown.y - t.y, endRow = firstRow + shown.h;
    const int firstColumn = shown.x - t.x, endColumn = firstColumn + shown.w;
    const std::vector<int> rows = WindowPixels::NearestPicks(s.h, t.h, firstRow, shown.h);
    for (int y = firstRow; y < endRow; ++y) {
        const std::uint32_t* row = reinterpret_cast<const std::uint32_t*>(
                                       static_cast<const std::uint8_t*>(picture->pixels) +
                                       (s.y + rows[static_cast<std::size_t>(y - firstRow)]) * picture->pitch) +
                                   s.x;
        std::uint32_t* d = Row(surface, t.y + y) + t.x;
        int x = firstColumn;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128(), one16 = _mm_set1_epi16(1), c255 = _mm_set1_epi16(255);
        const __m128i lowByte = _mm_set1_epi32(0xff), middle = _mm_set1_epi32(0x0000ff00);
        auto div255 = [&](__m128i v) {
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one16), _mm_srli_epi16(v, 8)), 8);
        };
        auto half = [&](__m128i s16, __m128i d16) {
            __m128i a16 = _mm_shufflelo_epi16(s16, _MM_SHUFFLE(3, 3, 3, 3));
            a16 = _mm_shufflehi_epi16(a16, _MM_SHUFFLE(3, 3, 3, 3));
            return _mm_add_epi16(div255(_mm_mullo_epi16(s16, a16)),
                                 div255(_mm_mullo_epi16(d16, _mm_sub_epi16(c255, a16))));
        };
        // The modulation in the picture's own channel order (R, G, B, A), for two pixels.
        const __m128i mod16 = _mm_setr_epi16(mod.r, mod.g, mod.b, mod.a, mod.r, mod.g, mod.b, mod.a);
        for (; x + 4 <= endColumn; x += 4) {
            const std::size_t k = static_cast<std::size_t>(x);
            __m128i sv = _mm_setr_epi32(static_cast<int>(row[columns[k]]), static_cast<int>(row[columns[k + 1]]),
                                        static_cast<int>(row[columns[k + 2]]), static_cast<int>(row[columns[k + 3]]));
            if (modulated)
                sv = _mm_packus_epi16(div255(_mm_mullo_epi16(_mm_unpacklo_epi8(sv, zero), mod16)),
                                      div255(_mm_mullo_epi16(_mm_unpackhi_epi8(sv, zero), mod16)));
            // B, G, R in the window's byte order, alpha kept in the fourth byte for the mixing.
            const __m128i swapped = _mm_or_si128(
                _mm_or_si128(_mm_and_si128(sv, _mm_set1_epi32(static_cast<int>(0xff000000u))), _mm_and_si128(sv, middle)),
                _mm_or_si128(_mm_slli_epi32(_mm_and_si128(sv, lowByte), 16), _mm_and_si128(_mm_srli_epi32(sv, 16), lowByte)));
            const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
            const __m128i mixed = _mm_packus_epi16(half(_mm_unpacklo_epi8(swapped, zero), _mm_unpacklo_epi8(dv, zero)),
                                                   half(_mm_unpackhi_epi8(swapped, zero), _mm_unpackhi_epi8(dv, zero)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_and_si128(mixed, _mm_set1_epi32(0x00ffffff)));
        }
#endif
        for (; x < endColumn; ++x) {
            const std::uint32_t sp = modulate(row[columns[static_cast<std::size_t>(x)]]);
            if ((sp >> 24) == 0) {
                d[x] &= 0x00ffffffu;
                continue;
            }
            d[x] = one(sp, d[x]);
        }
    }
}

// a / b rounded down, for b > 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// One triangle with whole-pixel corners, anticlockwise on the screen (y down), its rows inside `area`
// filled. Coordinates are doubled so that pixel centres (x + 1/2) are whole.
void FillTriangleRows(SDL_Surface* surface, const SDL_Rect& area, const std::int64_t (&x)[3],
                      const std::int64_t (&y)[3], std::uint32_t value) {
    const std::int64_t top = std::max<std::int64_t>(std::min({y[0], y[1], y[2]}), area.y);
    const std::int64_t bottom = std::min<std::int64_t>(std::max({y[0], y[1], y[2]}), area.y + area.h);
    const std::int64_t left = std::max<std::int64_t>(std::min({x[0], x[1], x[2]}), area.x);
    const std::int64_t right = std::min<std::int64_t>(std::max({x[0], x[1], x[2]}), area.x + area.w);
    for (std::int64_t row = top; row < bottom; ++row) {
        const std::int64_t py = 2 * row + 1;
        std::int64_t from = left, to = right - 1; // pixels [from, to]
        for (int k = 0; k < 3 && from <= to; ++k) {
            const std::int64_t ax = 2 * x[k], ay = 2 * y[k], bx = 2 * x[(k + 1) % 3], by = 2 * y[(k + 1) % 3];
            // The edge's side at pixel column c: (bx - ax)(py - ay) - ey (2c + 1 - ax), with ey = by - ay.
            const std::int64_t ey = by - ay;
            const std::int64_t c = (bx - ax) * (py - ay) + ey * ax;
            if (ey > 0) {
                // Inside strictly: ey (2c + 1) < c.
                const std::int64_t odd = FloorDiv(c - 1, ey); // largest 2col + 1 allowed
                to = std::min(to, FloorDiv(odd - 1, 2));
            } else if (ey < 0) {
                // Inside or on the edge: -ey (2col + 1) >= -c.
                const std::int64_t odd = -FloorDiv(c, -ey); // smallest 2col + 1 allowed: ceil(-c / -ey)
                from = std::max(from, -FloorDiv(-(odd - 1), 2));
            } else if (c <= 0) {
                from = to + 1;
            }
        }
        if (from <= to)
            std::fill_n(Row(surface, static_cast<int>(row)) + from, static_cast<std::size_t>(to - from + 1), value);
    }
}

} // namespace WindowPixelsDetail

using namespace WindowPixelsDetail;

namespace {
// The window picture, once what SDL still holds queued has landed, for a stretched copy of the part
// `source` of an RGBA32 picture that shows whole at `target`; null when it cannot be drawn there (SDL
// stretches nothing larger than 65535 pixels a side).
// The window picture to stretch a copy into and the part of the target that shows there (empty when
// none does); null where it cannot be done as SDL does it, or where the copy does not show whole
// unless `partly`.
SDL_Surface* StretchInto(SDL_Renderer* renderer, const SDL_Surface* picture, const SDL_Rect& source,
                         const SDL_Rect& target, SDL_Rect& shown, bool partly) {
    if (!picture || !picture->pixels || picture->format->format != SDL_PIXELFORMAT_RGBA32 || source.w <= 0 ||
        source.h <= 0 || source.x < 0 || source.y < 0 || source.x + source.w > picture->w ||
        source.y + source.h > picture->h || target.w <= 0 || target.h <= 0 || source.w > 0xffff ||
        source.h > 0xffff || target.w > 0xffff || target.h > 0xffff)
        return nullptr;
    SDL_Surface* surface = Target(renderer);
    if (!surface) return nullptr;
    shown = {0, 0, 0, 0};
    if (!Shown(renderer, surface, target, shown)) shown = {0, 0, 0, 0};
    if (!SDL_RectEquals(&shown, &target)) {
        // SDL stretches a copy reaching past the window whole into a picture of its own and copies
        // the part that shows; one inside the window but cut by the clip it stretches another way.
        const bool inside = target.x >= 0 && target.y >= 0 && target.x + target.w <= surface->w &&
                            target.y + target.h <= surface->h;
        if (inside || !partly) return nullptr;
    }
    SDL_RenderFlush(renderer);
    return surface;
}
} // namespace

bool WindowPixels::Usable(SDL_Renderer* renderer) { return Target(renderer) != nullptr; }
SDL_Surface* WindowPixels::Surface(SDL_Renderer* renderer) { return Target(renderer); }
void WindowPixels::SetEnabled(bool enabled) { g_enabled = enabled; }

bool WindowPixels::Fill(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color color, SDL_BlendMode mode) {
    if (rect.w <= 0 || rect.h <= 0) return false;
    return FillRects(renderer, &rect, 1, color, mode);
}

bool WindowPixels::FillRects(SDL_Renderer* renderer, const SDL_Rect* rects, int count, SDL_Color color,
                             SDL_BlendMode mode) {
    if (!rects || count < 0 || (mode != SDL_BLENDMODE_NONE && mode != SDL_BLENDMODE_BLEND)) return false;
    SDL_Rect area;
    SDL_Surface* surface = Opened(renderer, area);
    if (!surface) return false;
    const std::uint32_t value = SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a);
    for (int k = 0; k < count; ++k) {
        SDL_Rect shown;
        if (rects[k].w <= 0 || rects[k].h <= 0 || !SDL_IntersectRect(&rects[k], &area, &shown)) continue;
        if (mode == SDL_BLENDMODE_NONE)
            FillRows(surface, shown, value);
        else
            BlendFillRows(surface, shown, color);
    }
    return true;
}

bool WindowPixels::Clear(SDL_Renderer* renderer, SDL_Color color) {
    SDL_Surface* surface = Target(renderer);
    if (!surface) return false;
    SDL_RenderFlush(renderer);
    FillRows(surface, {0, 0, surface->w, surface->h}, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    return true;
}

bool WindowPixels::FillTriangles(SDL_Renderer* renderer, const SDL_Vertex* vertices, int vertexCount,
                                 const int* indices, int indexCount, SDL_Color color) {
    if (!vertices || !indices || vertexCount <= 0 || indexCount < 0 || indexCount % 3 != 0) return false;
    // Corners SDL would cut to whole pixels of an int; far beyond that it is left to SDL.
    constexpr float kFar = 1 << 24;
    for (int k = 0; k < indexCount; ++k) {
        if (indices[k] < 0 || indices[k] >= vertexCount) return false;
        const SDL_FPoint p = vertices[indices[k]].position;
        if (!(std::fabs(p.x) < kFar) || !(std::fabs(p.y) < kFar)) return false;
    }
    SDL_Rect area;
    SDL_Surface* surface = Opened(renderer, area);
    if (!surface) return false;
    if (area.w <= 0 || area.h <= 0) return true;
    const std::uint32_t value = SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a);
    for (int t = 0; t + 2 < indexCount; t += 3) {
        std::int64_t x[3], y[3];
        for (int k = 0; k < 3; ++k) {
            const SDL_FPoint p = vertices[indices[t + k]].position;
            x[k] = static_cast<int>(p.x);
            y[k] = static_cast<int>(p.y);
        }
        const std::int64_t turn = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
        if (turn == 0) continue;
        if (turn < 0) std::swap(x[1], x[2]), std::swap(y[1], y[2]);
        FillTriangleRows(surface, area, x, y, value);
    }
    return true;
}

bool WindowPixels::BlendStretched(SDL_Renderer* renderer, const SDL_Surface* picture, const SDL_Rect& source,
                                  const SDL_Rect& target, SDL_Color mod) {
    SDL_Rect shown;
    SDL_Surface* surface = StretchInto(renderer, picture, source, target, shown, true);
    if (!surface) return false;
    if (shown.w <= 0 || shown.h <= 0) return true;
    const bool modulated = mod.r != 255 || mod.g != 255 || mod.b != 255 || mod.a != 255;
    if (modulated || SDL_RectEquals(&shown, &target)) {
        BlendStretchedRows(surface, picture, source, target, mod, shown);
        return true;
    }
    // Cut by the window and not modulated, SDL blends the stretched part as an unstretched picture,
    // which mixes otherwise: the part that shows is stretched into a picture of its own first.
    static std::vector<std::uint32_t> stretched;
    stretched.resize(static_cast<std::size_t>(shown.w) * static_cast<std::size_t>(shown.h));
    const std::vector<int> columns = NearestPicks(source.w, target.w, shown.x - target.x, shown.w);
    const std::vector<int> rows = NearestPicks(source.h, target.h, shown.y - target.y, shown.h);
    for (int y = 0; y < shown.h; ++y) {
        const std::uint32_t* row = reinterpret_cast<const std::uint32_t*>(
                                       static_cast<const std::uint8_t*>(picture->pixels) +
                                       (source.y + rows[static_cast<std::size_t>(y)]) * picture->pitch) +
                                   source.x;
        std::uint32_t* out = stretched.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(shown.w);
        for (int x = 0; x < shown.w; ++x) out[x] = row[columns[static_cast<std::size_t>(x)]];
    }
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormatFrom(stretched.data(), shown.w, shown.h, 32, shown.w * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (!part) return false;
    BlendRows(surface, part, 0, 0, shown);
    SDL_FreeSurface(part);
    return true;
}

bool WindowPixels::CopyStretched(SDL_Renderer* renderer, const SDL_Surface* picture, const SDL_Rect& source,
                                 const SDL_Rect& target) {
    SDL_Rect shown;
    SDL_Surface* surface = StretchInto(renderer, picture, source, target, shown, false);
    if (!surface) return false;
    CopyStretchedRows(surface, picture, source, target);
    return true;
}

std::vector<int> WindowPixels::NearestPicks(int length, int targetLength, int first, int count) {
    std::vector<int> picks(static_cast<std::size_t>(std::max(count, 0)));
    if (targetLength <= 0) return picks;
    const std::uint32_t step = (static_cast<std::uint32_t>(length) << 16) / static_cast<std::uint32_t>(targetLength);
    std::uint32_t at = step / 2 + static_cast<std::uint32_t>(first) * step;
    for (auto& pick : picks) {
        pick = static_cast<int>(at >> 16);
        at += step;
    }
    return picks;
}

bool WindowPixels::BlitSurface(SDL_Renderer* renderer, SDL_Surface* picture, const SDL_Rect& at) {
    if (!picture || !picture->pixels) return false;
    SDL_Surface* surface = Target(renderer);
    if (!surface) return false;
    SDL_RenderFlush(renderer);
    SDL_Rect area{0, 0, surface->w, surface->h};
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(renderer, &clip);
        if (!SDL_IntersectRect(&area, &clip, &area)) return true;
    }
    // The renderer sets the window picture's clip before each drawing of its own; put back as found.
    SDL_Rect kept;
    SDL_GetClipRect(surface, &kept);
    SDL_SetClipRect(surface, &area);
    SDL_Rect to = at;
    const bool blitted = SDL_BlitSurface(picture, nullptr, surface, &to) == 0;
    SDL_SetClipRect(surface, &kept);
    return blitted;
}

bool WindowPixels::Blend(SDL_Renderer* renderer, const SDL_Surface* picture, const SDL_Rect& source, int x, int y) {
    if (!picture || !picture->pixels || picture->format->format != SDL_PIXELFORMAT_RGBA32 || source.w <= 0 ||
        source.h <= 0 || source.x < 0 || source.y < 0 || source.x + source.w > picture->w ||
        source.y + source.h > picture->h)
        return false;
    SDL_Surface* surface = Target(renderer);
    if (!surface) return false;
    SDL_RenderFlush(renderer);
    SDL_Rect shown;
    if (!Shown(renderer, surface, {x, y, source.w, source.h}, shown)) return true;
    BlendRows(surface, picture, source.x + (shown.x - x), source.y + (shown.y - y), shown);
    return true;
}

} // namespace Engine
