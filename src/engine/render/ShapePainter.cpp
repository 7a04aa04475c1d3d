#include "engine/render/ShapePainter.h"

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/EngineMath.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {
constexpr int Samples = 4;

float DistanceToSegment(float px, float py, float x0, float y0, float x1, float y1) {
    float dx = x1 - x0, dy = y1 - y0;
    float length2 = dx * dx + dy * dy;
    float t = length2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0f, 1.0f) : 0;
    float ex = px - (x0 + dx * t), ey = py - (y0 + dy * t);
    return std::sqrt(ex * ex + ey * ey);
}

// The shapes below find which samples lie inside by whole runs instead of testing each one, yet
// must land on exactly the samples the plain test picks: they work on the very same float values.
namespace ShapeFill {

// The pixels sampled for the box (x0, y0)-(x1, y1).
struct PixelBox {
    int left, right, top, bottom;
};
PixelBox BoxPixels(int width, int height, float x0, float y0, float x1, float y1) {
    return {std::max(0, static_cast<int>(std::floor(std::min(x0, x1)))),
            std::min(width - 1, static_cast<int>(std::ceil(std::max(x0, x1)))),
            std::max(0, static_cast<int>(std::floor(std::min(y0, y1)))),
            std::min(height - 1, static_cast<int>(std::ceil(std::max(y0, y1))))};
}

float SampleAt(int pixel, int sample) { return pixel + (sample + 0.5f) / Samples; }

// The sample positions across `pixels` pixels from `left`, in increasing order.
std::vector<float> SampleRow(int left, int pixels) {
    std::vector<float> xs(static_cast<size_t>(pixels) * Samples);
    for (int i = 0; i < pixels; ++i)
        for (int s = 0; s < Samples; ++s) xs[static_cast<size_t>(i) * Samples + s] = SampleAt(left + i, s);
    return xs;
}

int FirstAtLeast(const std::vector<float>& xs, float x) {
    return static_cast<int>(std::lower_bound(xs.begin(), xs.end(), x) - xs.begin());
}

// The first index in [lo, hi) where `test` holds, for a test that turns true at most once; hi when none.
template <class Test>
int FirstWhere(int lo, int hi, const Test& test) {
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (test(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// The run [first, last) where `test` holds in [lo, hi), for a test that can only turn true below `split`
// and only turn false from it (a convex shape crossed by a row, `split` nearest its middle).
template <class Test>
std::pair<int, int> RunWhere(int lo, int split, int hi, const Test& test) {
    return {FirstWhere(lo, split, test), FirstWhere(split, hi, [&](int i) { return !test(i); })};
}

// Paint over a pixel (straight alpha), `coverage` of it covered.
[[gnu::always_inline]] inline void BlendInto(Platform::Color& dst, Platform::Color color, float coverage) {
    float a = color.a * coverage;
    float outA = a + dst.a * (1 - a);
    if (outA <= 0) return;
    // Dividing by exactly 1 changes nothing: opaque paint skips the divisions.
    if (outA == 1) {
        dst = {color.r * a + dst.r * dst.a * (1 - a), color.g * a + dst.g * dst.a * (1 - a),
               color.b * a + dst.b * dst.a * (1 - a), outA};
        return;
    }
    auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1 - a)) / outA; };
    dst = {mix(color.r, dst.r), mix(color.g, dst.g), mix(color.b, dst.b), outA};
}

} // namespace ShapeFill
} // namespace

// Samples found inside along one row of a box, counted per pixel: ends of runs one by one, the
// pixels between them by a running sum.
class ShapePainter::RowCoverage {
public:
    explicit RowCoverage(int pixels)
        : _partial(static_cast<size_t>(pixels), 0), _full(static_cast<size_t>(pixels) + 1, 0) {}

    // Samples [from, to) of the row lie inside (Samples per pixel, from the box's left).
    void Add(int from, int to) {
        if (from >= to) return;
        const int first = from / Samples, last = (to - 1) / Samples;
        if (first == last) {
            _partial[first] += to - from;
            return;
        }
        _partial[first] += Samples - from % Samples;
        _partial[last] += (to - 1) % Samples + 1;
        _full[first + 1] += Samples;
        _full[last] -= Samples;
    }

    // Hands over the samples inside per pixel and clears the row for the next; the pixels
    // [wholeFrom, wholeTo) are covered for certain and go to `whole` as one run instead.
    template <class PerPixel, class WholeRun>
    void Drain(int wholeFrom, int wholeTo, const PerPixel& perPixel, const WholeRun& whole) {
        const int pixels = static_cast<int>(_partial.size());
        wholeFrom = std::clamp(wholeFrom, 0, pixels), wholeTo = std::clamp(wholeTo, wholeFrom, pixels);
        int run = 0;
        const auto take = [&](int i) {
            run += _full[i];
            const int hits = _partial[i] + run;
            _partial[i] = 0;
            _full[i] = 0;
            return hits;
        };
        for (int i = 0; i < wholeFrom; ++i) perPixel(i, take(i));
        for (int i = wholeFrom; i < wholeTo; ++i) take(i);
        whole(wholeFrom, wholeTo);
        for (int i = wholeTo; i < pixels; ++i) perPixel(i, take(i));
        _full.back() = 0;
    }

private:
    std::vector<int> _partial, _full;
};

ShapePainter::ShapePainter(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)),
      _pixels(static_cast<size_t>(_width) * _height, Platform::Color::Clear()) {}

void ShapePainter::Blend(int x, int y, Platform::Color color, float coverage) {
    ShapeFill::BlendInto(_pixels[static_cast<size_t>(y) * _width + x], color, coverage);
}

void ShapePainter::Fill(const Inside& inside, Platform::Color color, float x0, float y0, float x1, float y1) {
    FillWith(inside, color, x0, y0, x1, y1);
}

template <class InsideTest, class WholePixel>
void ShapePainter::FillWith(const InsideTest& inside, Platform::Color color, float x0, float y0, float x1, float y1,
                            const WholePixel& whole) {
    const ShapeFill::PixelBox box = ShapeFill::BoxPixels(_width, _height, x0, y0, x1, y1);
    for (int py = box.top; py <= box.bottom; ++py)
        for (int px = box.left; px <= box.right; ++px) {
            if (whole(px, py)) {
                Blend(px, py, color, 1.0f);
                continue;
            }
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx)
                    if (inside(px + (sx + 0.5f) / Samples, py + (sy + 0.5f) / Samples)) ++hits;
            if (hits) Blend(px, py, color, static_cast<float>(hits) / (Samples * Samples));
        }
}

void ShapePainter::BlendRow(int py, int left, RowCoverage& row, Platform::Color color, int wholeFrom, int wholeTo) {
    Platform::Color* pixels = &_pixels[static_cast<size_t>(py) * _width + left];
    row.Drain(
        wholeFrom - left, wholeTo - left,
        [&](int i, int hits) {
            if (hits) ShapeFill::BlendInto(pixels[i], color, static_cast<float>(hits) / (Samples * Samples));
        },
        [&](int from, int to) {
            for (int i = from; i < to; ++i) ShapeFill::BlendInto(pixels[i], color, 1.0f);
        });
}

void ShapePainter::Ellipse(float cx, float cy, float rx, float ry, Platform::Color color) {
    if (rx <= 0 || ry <= 0) return;
    const auto inside = [=](float x, float y) {
        float u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1;
    };
    // Convex: a pixel whose corners are well inside has every sample inside.
    const auto cornerIn = [=](int qx, int qy) {
        const float u = (static_cast<float>(qx) - cx) / rx;
        const float v = (static_cast<float>(qy) - cy) / ry;
        return !(u * u + v * v > 0.98f);
    };
    const ShapeFill::PixelBox box = ShapeFill::BoxPixels(_width, _height, cx - rx, cy - ry, cx + rx, cy + ry);
    if (box.left > box.right) return;
    const int pixels = box.right - box.left + 1;
    const std::vector<float> xs = ShapeFill::SampleRow(box.left, pixels);
    const int samples = static_cast<int>(xs.size());
    // Along a row the test only gets easier towards the centre and harder past it.
    const int sampleMiddle = ShapeFill::FirstAtLeast(xs, cx);
    const int cornerMiddle = ShapeFill::FirstWhere(box.left, box.right + 2,
                                                   [&](int q) { return static_cast<float>(q) >= cx; });
    RowCoverage row(pixels);
    for (int py = box.top; py <= box.bottom; ++py) {
        // Whole pixels: both corners of their left and right edges in.
        const auto [cornersFrom, cornersTo] = ShapeFill::RunWhere(
            box.left, cornerMiddle, box.right + 2, [&](int q) { return cornerIn(q, py) && cornerIn(q, py + 1); });
        const int wholeFrom = cornersFrom, wholeTo = cornersTo - 1;
        for (int sy = 0; sy < Samples; ++sy) {
            const float y = ShapeFill::SampleAt(py, sy);
            const auto [from, to] = ShapeFill::RunWhere(0, sampleMiddle, samples,
                                                        [&](int k) { return inside(xs[k], y); });
            row.Add(from, to);
        }
        BlendRow(py, box.left, row, color, wholeFrom, wholeTo);
    }
}

void ShapePainter::RoundedRect(float x, float y, float w, float h, float radius, Platform::Color color) {
    float r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    const auto inside = [=](float px, float py) {
        if (px < x || px > x + w || py < y || py > y + h) return false;
        float qx = std::clamp(px, x + r, x + w - r), qy = std::clamp(py, y + r, y + h - r);
        float dx = px - qx, dy = py - qy;
        return dx * dx + dy * dy <= r * r;
    };
    constexpr float kMargin = 0.01f;
    // A row of samples meets the box in one run when its straight parts lie within it; otherwise
    // (negative or vanishing sizes) every sample is tested.
    if (!(w >= 0 && h >= 0 && x + r <= x + w && x + w - r >= x)) {
        FillWith(inside, color, x, y, x + w, y + h, [=](int px, int py) {
            const float left = static_cast<float>(px), right = left + 1, top = static_cast<float>(py), bottom = top + 1;
            const bool across = left >= x + r && right <= x + w - r && top >= y + kMargin && bottom <= y + h - kMargin;
            const bool along = left >= x + kMargin && right <= x + w - kMargin && top >= y + r && bottom <= y + h - r;
            return across || along;
        });
        return;
    }
    const ShapeFill::PixelBox box = ShapeFill::BoxPixels(_width, _height, x, y, x + w, y + h);
    if (box.left > box.right) return;
    const int pixels = box.right - box.left + 1;
    const std::vector<float> xs = ShapeFill::SampleRow(box.left, pixels);
    const int samples = static_cast<int>(xs.size());
    // Left of the straight part the test gets easier along the row, right of its start harder.
    const int sampleMiddle = ShapeFill::FirstWhere(0, samples, [&](int k) {
        const float px = xs[k];
        return px - std::clamp(px, x + r, x + w - r) >= 0;
    });
    // A pixel in the straight part across or along the middle, clear of the edges, is inside: the
    // columns clear of the sides `inset` in.
    const auto clearColumns = [&](float inset) {
        return std::pair{
            ShapeFill::FirstWhere(box.left, box.right + 1, [&](int px) { return static_cast<float>(px) >= x + inset; }),
            ShapeFill::FirstWhere(box.left, box.right + 1, [&](int px) {
                const float right = static_cast<float>(px) + 1;
                return !(right <= x + w - inset);
            })};
    };
    const std::pair<int, int> acrossColumns = clearColumns(r), alongColumns = clearColumns(kMargin);
    RowCoverage row(pixels);
    for (int py = box.top; py <= box.bottom; ++py) {
        const float top = static_cast<float>(py), bottom = top + 1;
        const bool across = top >= y + kMargin && bottom <= y + h - kMargin;
        const bool along = top >= y + r && bottom <= y + h - r;
        for (int sy = 0; sy < Samples; ++sy) {
            const float sampleY = ShapeFill::SampleAt(py, sy);
            const auto [from, to] = ShapeFill::RunWhere(0, sampleMiddle, samples,
                                                        [&](int k) { return inside(xs[k], sampleY); });
            row.Add(from, to);
        }
        // Inset further the clear columns only narrow (`across` lies within `along` or around it),
        // so the whole pixels are one run.
        const std::pair<int, int> none{0, 0};
        const auto [acrossFrom, acrossTo] = across ? acrossColumns : none;
        const auto [alongFrom, alongTo] = along ? alongColumns : none;
        if (acrossFrom >= acrossTo)
            BlendRow(py, box.left, row, color, alongFrom, alongTo);
        else if (alongFrom >= alongTo)
            BlendRow(py, box.left, row, color, acrossFrom, acrossTo);
        else
            BlendRow(py, box.left, row, color, std::min(acrossFrom, alongFrom), std::max(acrossTo, alongTo));
    }
}

void ShapePainter::Strokes(const std::vector<Platform::Vector2>& points, float half, Platform::Color color, float x0,
                           float y0, float x1, float y1) {
    const auto inside = [&points, half](float x, float y) {
        for (size_t i = 1; i < points.size(); ++i)
            if (DistanceToSegment(x, y, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y) <= half)
                return true;
        return false;
    };
    bool finite = std::isfinite(half) && points.size() >= 2;
    for (const auto& p : points) finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
    if (!finite) {
        FillWith(inside, color, x0, y0, x1, y1);
        return;
    }
    const ShapeFill::PixelBox box = ShapeFill::BoxPixels(_width, _height, x0, y0, x1, y1);
    if (box.left > box.right || box.top > box.bottom) return;
    // Each pixel is judged by the exact distance from its centre: within `sure` of a segment every
    // sample is inside, beyond `reach` of all none is; only the pixels between are sampled, against
    // the segments within reach. The float distance strays from the exact one by some ulps of the
    // largest coordinate; the margin is far wider than that.
    double scale = std::max(
        {std::fabs(static_cast<double>(half)), static_cast<double>(_width), static_cast<double>(_height)});
    for (const auto& p : points)
        scale = std::max({scale, std::fabs(static_cast<double>(p.x)), std::fabs(static_cast<double>(p.y))});
    const double margin = (scale + 1) / 4096 + 1e-6;
    const double sampleReach = 0.375 * std::sqrt(2.0) + 1e-9; // from a pixel's centre to its corner samples
    const double reach = half + margin + sampleReach, sure = half - margin - sampleReach;
    // A segment by its ends, with its box widened by `reach`; distances from it in double.
    struct Segment {
        double x0, y0, dx, dy, inverseLength2, left, right, top, bottom;
        double Distance2(double px, double py) const {
            const double t = inverseLength2 > 0
                                 ? std::clamp(((px - x0) * dx + (py - y0) * dy) * inverseLength2, 0.0, 1.0)
                                 : 0;
            const double ex = px - (x0 + dx * t), ey = py - (y0 + dy * t);
            return ex * ex + ey * ey;
        }
    };
    std::vector<Segment> segments;
    double left = HUGE_VAL, right = -HUGE_VAL, top = HUGE_VAL, bottom = -HUGE_VAL;
    for (size_t i = 1; i < points.size(); ++i) {
        const double ax = points[i - 1].x, ay = points[i - 1].y, bx = points[i].x, by = points[i].y;
        const double length2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
        Segment s{ax,
                  ay,
                  bx - ax,
                  by - ay,
                  length2 > 0 ? 1 / length2 : 0,
                  std::min(ax, bx) - reach,
                  std::max(ax, bx) + reach,
                  std::min(ay, by) - reach,
                  std::max(ay, by) + reach};
        left = std::min(left, s.left), right = std::max(right, s.right);
        top = std::min(top, s.top), bottom = std::max(bottom, s.bottom);
        segments.push_back(s);
    }
    const double reach2 = reach * reach, sure2 = sure >= 0 ? sure * sure : -1;
    // Pixels whose centres no segment reaches are left alone.
    const int fromX = std::max(box.left, static_cast<int>(std::floor(left - 0.5)));
    const int toX = std::min(box.right, static_cast<int>(std::ceil(right - 0.5)));
    const int fromY = std::max(box.top, static_cast<int>(std::floor(top - 0.5)));
    const int toY = std::min(box.bottom, static_cast<int>(std::ceil(bottom - 0.5)));
    std::vector<int> rowSegments, nearSegments;
    for (int py = fromY; py <= toY; ++py) {
        const double centreY = py + 0.5;
        rowSegments.clear();
        for (size_t i = 0; i < segments.size(); ++i)
            if (centreY >= segments[i].top && centreY <= segments[i].bottom) rowSegments.push_back(static_cast<int>(i));
        if (rowSegments.empty()) continue;
        const Segment* lastCover = nullptr; // neighbours are mostly covered by the same segment
        for (int px = fromX; px <= toX; ++px) {
            const double centreX = px + 0.5;
            bool covered = lastCover && lastCover->Distance2(centreX, centreY) <= sure2;
            nearSegments.clear();
            for (size_t n = 0; n < rowSegments.size() && !covered; ++n) {
                const Segment& s = segments[static_cast<size_t>(rowSegments[n])];
                if (centreX < s.left || centreX > s.right) continue;
                const double d2 = s.Distance2(centreX, centreY);
                if (d2 <= sure2) {
                    covered = true;
                    lastCover = &s;
                } else if (d2 <= reach2) {
                    nearSegments.push_back(rowSegments[n]);
                }
            }
            if (covered) {
                Blend(px, py, color, 1.0f);
                continue;
            }
            if (nearSegments.empty()) continue;
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    const float x = px + (sx + 0.5f) / Samples, y = py + (sy + 0.5f) / Samples;
                    for (int i : nearSegments) {
                        const auto& a = points[static_cast<size_t>(i)];
                        const auto& b = points[static_cast<size_t>(i) + 1];
                        if (DistanceToSegment(x, y, a.x, a.y, b.x, b.y) <= half) {
                            ++hits;
                            break;
                        }
                    }
                }
            if (hits) Blend(px, py, color, static_cast<float>(hits) / (Samples * Samples));
        }
    }
}

void ShapePainter::Line(float x0, float y0, float x1, float y1, float thickness, Platform::Color color) {
    float half = thickness / 2;
    Strokes({{x0, y0}, {x1, y1}}, half, color, std::min(x0, x1) - half, std::min(y0, y1) - half,
            std::max(x0, x1) + half, std::max(y0, y1) + half);
}

void ShapePainter::Arc(float cx, float cy, float r, float fromDegrees, float toDegrees, float thickness,
                       Platform::Color color) {
    // Short segments along the arc; each with round ends, so joints stay smooth.
    int steps = std::max(2, static_cast<int>(std::fabs(toDegrees - fromDegrees) / 6));
    std::vector<Platform::Vector2> points;
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDegrees + (toDegrees - fromDegrees) * i / steps) * Pi / 180;
        points.push_back({cx + r * std::cos(a), cy - r * std::sin(a)});
    }
    float half = thickness / 2;
    Strokes(points, half, color, cx - r - half, cy - r - half, cx + r + half, cy + r + half);
}

void ShapePainter::Polygon(const std::vector<Platform::Vector2>& points, Platform::Color color) {
    if (points.size() < 3) return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (auto p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const ShapeFill::PixelBox box = ShapeFill::BoxPixels(_width, _height, x0, y0, x1, y1);
    if (box.left > box.right) return;
    const int pixels = box.right - box.left + 1;
    const std::vector<float> xs = ShapeFill::SampleRow(box.left, pixels);
    RowCoverage row(pixels);
    std::vector<float> crossings;
    for (int py = box.top; py <= box.bottom; ++py) {
        for (int sy = 0; sy < Samples; ++sy) {
            // Even-odd: a sample is inside when an odd number of the row's edge crossings lie right of it.
            const float y = ShapeFill::SampleAt(py, sy);
            crossings.clear();
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const auto& a = points[i];
                const auto& b = points[j];
                if ((a.y > y) != (b.y > y)) {
                    const float at = (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x;
                    if (!std::isnan(at)) crossings.push_back(at); // `x < NaN` never holds
                }
            }
            std::sort(crossings.begin(), crossings.end());
            const int count = static_cast<int>(crossings.size());
            int from = 0;
            for (int c = 0; c <= count; ++c) {
                const int to = c < count ? ShapeFill::FirstAtLeast(xs, crossings[static_cast<size_t>(c)])
                                         : static_cast<int>(xs.size());
                if ((count - c) % 2) row.Add(from, to);
                from = to;
            }
        }
        BlendRow(py, box.left, row, color, 0, 0);
    }
}

Platform::Color ShapePainter::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Platform::Color::Clear();
    return _pixels[static_cast<size_t>(y) * _width + x];
}

SDL_Surface* ShapePainter::ToSurface() const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    SDL_LockSurface(surface);
    // Pictures are made as RGBA bytes; mapping each pixel through SDL is kept for any other format.
    const bool rgbaBytes = surface->format->format == SDL_PIXELFORMAT_RGBA32;
    for (int y = 0; y < _height; ++y) {
        Uint8* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        const Platform::Color* from = &_pixels[static_cast<size_t>(y) * _width];
        if (rgbaBytes) {
            int x = 0;
#if defined(__SSE2__)
            // Four pixels at a time, lane by lane the same float steps as `byte`: max(0, v) picks
            // `0 > v ? 0 : v` and min(1, v) `1 < v ? 1 : v`, as std::clamp does (NaN and -0 alike).
            const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1), full = _mm_set1_ps(255),
                         half = _mm_set1_ps(0.5f);
            for (; x + 4 <= _width; x += 4) {
                __m128i words[4];
                for (int k = 0; k < 4; ++k) {
                    const __m128 v = _mm_min_ps(one, _mm_max_ps(zero, _mm_loadu_ps(&from[x + k].r)));
                    words[k] = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(v, full), half));
                }
                const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(words[0], words[1]),
                                                       _mm_packs_epi32(words[2], words[3]));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + 4 * x), bytes);
            }
#endif
            for (; x < _width; ++x) {
                const Platform::Color c = from[x];
                Uint8* out = row + 4 * x;
                out[0] = byte(c.r), out[1] = byte(c.g), out[2] = byte(c.b), out[3] = byte(c.a);
            }
        } else {
            auto* words = reinterpret_cast<Uint32*>(row);
            for (int x = 0; x < _width; ++x) {
                const Platform::Color c = from[x];
                words[x] = SDL_MapRGBA(surface->format, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
            }
        }
    }
    SDL_UnlockSurface(surface);
    return surface;
}

SpritePtr ShapePainter::ToSprite(const std::string& name, float pixelsPerUnit, SpriteBorder border) const {
    auto texture = std::make_shared<Texture>(ToSurface(), name);
    return Sprite::FromTexture(name, texture, pixelsPerUnit, border);
}

SpritePtr ShapePainter::Later(const std::string& name, int width, int height, SpriteBorder border,
                              std::function<void(ShapePainter&)> draw, float pixelsPerUnit) {
    width = width > 0 ? width : 1;
    height = height > 0 ? height : 1;
    auto texture = Texture::Later(width, height, name, [width, height, draw = std::move(draw)] {
        ShapePainter painter(width, height);
        if (draw) draw(painter);
        return painter.ToSurface();
    });
    return Sprite::FromTexture(name, texture, pixelsPerUnit, border);
}

SpritePtr ShapePainter::Registered(const std::string& name, int width, int height, SpriteBorder border,
                                   std::function<void(ShapePainter&)> draw) {
    if (SpritePtr found = Sprites::Find(name)) return found;
    SpritePtr sprite = Later(name, width, height, border, std::move(draw));
    Sprites::Register(sprite);
    return sprite;
}

} // namespace Engine
