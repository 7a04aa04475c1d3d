/*
 * Checks the shape painter against slow reference painting that counts how many of 16 sample
 * points in a pixel lie inside a shape. The first test feeds inside tests to the painter's own
 * generic fill; the second sends lists of strokes to both the painter and a separate reference
 * class, comparing the raw floats after each stroke and the sprite's bytes at the end of each
 * picture. Strokes build on one another, so both painters must get the same ones in the same
 * order. The last test covers pictures whose painting is put off until their pixels are asked for.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/ShapePainter.h"
#include "engine/render/Texture.h"

using Engine::ShapePainter;
using Platform::Color;
using Platform::Vector2;

namespace {

// Every pixel of two pictures, exactly.
int Differences(const ShapePainter& a, const ShapePainter& b) {
    // Both pictures must have the same size, since b is read at a's coordinates. A pixel counts
    // once however many channels differ, and 0.0 equals -0.0 here, unlike in the memcmp of the
    // bit-for-bit test.
    int differ = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const Color p = a.PixelAt(x, y), q = b.PixelAt(x, y);
            differ += p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a;
        }
    return differ;
}

} // namespace

// The shapes leave out sampling pixels they cover for certain; each must paint what the plain
// sampling of its inside test paints, over what is already there.
TEST(ShapePainter, RoundedBoxesAndEllipsesPaintWhatSamplingTheirInsidePaints) {
    struct Box {
        float x, y, w, h, radius;
    };
    // These cover whole and fractional edges, a full circle (radius 10 in a 20 x 20 box), a box
    // running from -5 to 75 across a picture 72 wide, and a radius larger than the box allows.
    for (const Box b : {Box{0, 0, 64, 48, 12}, Box{3.3f, 2.7f, 50.2f, 30.9f, 7.5f}, Box{10, 10, 20, 20, 10},
                        Box{-5, 4, 80, 20, 0}, Box{1.5f, 1.5f, 8, 40, 30}}) {
        ShapePainter fast(72, 56), plain(72, 56);
        // A translucent ellipse goes underneath in both, so blending is compared over painted
        // pixels as well as over clear ones.
        for (ShapePainter* p : {&fast, &plain}) p->Ellipse(36, 28, 30, 20, Color(0, 0, 1, 0.5f));
        fast.RoundedRect(b.x, b.y, b.w, b.h, b.radius, Color(1, 0.5f, 0.25f, 0.8f));
        // A radius over half the shorter side would make the corner arcs overlap: the 8 x 40 box
        // asks for 30 and gets 4.
        const float r = std::clamp(b.radius, 0.0f, std::min(b.w, b.h) / 2);
        plain.Fill(
            [&](float px, float py) {
                if (px < b.x || px > b.x + b.w || py < b.y || py > b.y + b.h) return false;
                // This is the nearest point of the box shrunk by r, and the pixel is inside when
                // it lies within r of it. In the 64 x 48 box with radius 12, (2, 2) is nearest to
                // (12, 12), and 100 + 100 > 144 puts it outside; (4, 4) gives 64 + 64 = 128 and is
                // inside.
                float qx = std::clamp(px, b.x + r, b.x + b.w - r), qy = std::clamp(py, b.y + r, b.y + b.h - r);
                float dx = px - qx, dy = py - qy;
                return dx * dx + dy * dy <= r * r;
            },
            Color(1, 0.5f, 0.25f, 0.8f), b.x, b.y, b.x + b.w, b.y + b.h);
        EXPECT_EQ(Differences(fast, plain), 0) << b.x << "," << b.y << " " << b.w << "x" << b.h;
    }
    // The widest radius runs off the picture on the left: 30.3 - 40 = -9.7.
    for (const float rx : {3.0f, 17.5f, 40.0f}) {
        ShapePainter fast(72, 56), plain(72, 56);
        fast.Ellipse(30.3f, 27.6f, rx, 21.2f, Color(0.2f, 0.9f, 0.4f, 1));
        plain.Fill(
            [&](float x, float y) {
                float u = (x - 30.3f) / rx, v = (y - 27.6f) / 21.2f;
                return u * u + v * v <= 1;
            },
            Color(0.2f, 0.9f, 0.4f, 1), 30.3f - rx, 27.6f - 21.2f, 30.3f + rx, 27.6f + 21.2f);
        EXPECT_EQ(Differences(fast, plain), 0) << rx;
    }
}

namespace {

// The painter as first written: every shape samples 4x4 points in every pixel of its whole box and
// tests each one, the opaque ones blended like the rest. The fast painter must match it bit for bit.
class PlainPainter {
public:
    // Sizes below 1 are raised to 1, so there is at least one pixel, and all pixels start out
    // clear.
    PlainPainter(int width, int height)
        : _width(std::max(1, width)), _height(std::max(1, height)),
          _pixels(static_cast<size_t>(_width) * _height, Color::Clear()) {}

    Color PixelAt(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

    void Ellipse(float cx, float cy, float rx, float ry, Color color) {
        // Without this, a zero radius would divide by zero in both tests below.
        if (rx <= 0 || ry <= 0) return;
        Fill(
            [=](float x, float y) {
                float u = (x - cx) / rx, v = (y - cy) / ry;
                return u * u + v * v <= 1;
            },
            color, cx - rx, cy - ry, cx + rx, cy + ry,
            [=](int px, int py) {
                // Corners 0 to 3 are (0,0), (1,0), (0,1) and (1,1) of the pixel. An ellipse is
                // convex, so with all four inside, the 16 samples between them are inside too. The
                // limit of 0.98 instead of 1 keeps rounding near the edge from mattering; pixels
                // closer to it are sampled.
                for (int corner = 0; corner < 4; ++corner) {
                    const float u = (static_cast<float>(px + corner % 2) - cx) / rx;
                    const float v = (static_cast<float>(py + corner / 2) - cy) / ry;
                    if (u * u + v * v > 0.98f) return false;
                }
                return true;
            });
    }

    void RoundedRect(float x, float y, float w, float h, float radius, Color color) {
        float r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
        Fill(
            [=](float px, float py) {
                if (px < x || px > x + w || py < y || py > y + h) return false;
                float qx = std::clamp(px, x + r, x + w - r), qy = std::clamp(py, y + r, y + h - r);
                float dx = px - qx, dy = py - qy;
                return dx * dx + dy * dy <= r * r;
            },
            color, x, y, x + w, y + h,
            [=](int px, int py) {
                constexpr float kMargin = 0.01f;
                const float left = static_cast<float>(px), right = left + 1, top = static_cast<float>(py),
                            bottom = top + 1;
                // Accepts pixels between the left and right corner zones, which only the top and
                // bottom edges can cut. In the 64 x 48 box at the origin with radius 12, pixel
                // (20, 1) passes, while (20, 0) has its top at 0, short of the 0.01 margin, and
                // gets sampled.
                const bool across = left >= x + r && right <= x + w - r && top >= y + kMargin &&
                                    bottom <= y + h - kMargin;
                // The same with the axes swapped: rows between the corner zones, cut only by the
                // left and right edges. Pixels in the corners fail both and are sampled.
                const bool along = left >= x + kMargin && right <= x + w - kMargin && top >= y + r &&
                                   bottom <= y + h - r;
                return across || along;
            });
    }

    void Line(float x0, float y0, float x1, float y1, float thickness, Color color) {
        float half = thickness / 2;
        // Everything within half the thickness of the segment is inside, so the ends are round and
        // a line of no length is a dot. The box grows by the same half to take in the ends.
        Fill([=](float x, float y) { return Distance(x, y, x0, y0, x1, y1) <= half; }, color, std::min(x0, x1) - half,
             std::min(y0, y1) - half, std::max(x0, x1) + half, std::max(y0, y1) + half);
    }

    void Arc(float cx, float cy, float r, float fromDegrees, float toDegrees, float thickness, Color color) {
        // About one segment per 6 degrees: 0 to 180 gives 30 segments and 31 points. The minimum
        // of 2 keeps an arc without span from dividing by zero; its points coincide and make a
        // dot.
        int steps = std::max(2, static_cast<int>(std::fabs(toDegrees - fromDegrees) / 6));
        std::vector<Vector2> points;
        for (int i = 0; i <= steps; ++i) {
            float a = (fromDegrees + (toDegrees - fromDegrees) * i / steps) * Platform::Pi / 180;
            // Rows count downwards, so the sine is subtracted to put 90 degrees at the top. An arc
            // from 215 to 325 passes 270 at the bottom and curves like a smile.
            points.push_back({cx + r * std::cos(a), cy - r * std::sin(a)});
        }
        float half = thickness / 2;
        Fill(
            [&points, half](float x, float y) {
                // One hit is enough, and the whole arc goes through a single fill. Translucent
                // colour is therefore not laid on twice where segments meet or where a sweep of
                // 400 degrees overlaps itself.
                for (size_t i = 1; i < points.size(); ++i)
                    if (Distance(x, y, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y) <= half) return true;
                return false;
            },
            color, cx - r - half, cy - r - half, cx + r + half, cy + r + half);
    }

    void Polygon(const std::vector<Vector2>& points, Color color) {
        // Also protects points[0] and size() - 1 below from an empty list.
        if (points.size() < 3) return;
        float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
        for (auto p : points)
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        Fill(
            [&points](float x, float y) {
                bool in = false;
                // Even-odd rule: an edge crossing the ray from the point towards greater x flips
                // the answer. Since j starts at the last point and then trails i by one, the
                // closing edge is included. For (5, 5) in a square from 0 to 10, the edge at x =
                // 10 flips it and the one at x = 0 does not, so it is inside.
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const auto& a = points[i];
                    const auto& b = points[j];
                    // The first comparison has to come first: it drops horizontal edges, for which
                    // the division would be by zero. As it is strict on one side only, a corner
                    // lying exactly on the row is not counted twice when the outline passes
                    // through it.
                    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
                }
                return in;
            },
            color, x0, y0, x1, y1);
    }

private:
    static float Distance(float px, float py, float x0, float y0, float x1, float y1) {
        float dx = x1 - x0, dy = y1 - y0;
        float length2 = dx * dx + dy * dy;
        // Position of the nearest point along the segment, held to its ends. From (0, 0) to (10,
        // 0), the point (13, 4) gives 1.3, cut to 1, and so a distance of 5 from the end. A
        // segment of no length uses its start.
        float t = length2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0f, 1.0f) : 0;
        float ex = px - (x0 + dx * t), ey = py - (y0 + dy * t);
        return std::sqrt(ex * ex + ey * ey);
    }

    // Whole needs a default type because a template parameter is not deduced from a default
    // argument; the captureless lambda converts to this function pointer. Lines, arcs and polygons
    // leave it out and have each pixel of their box sampled.
    template <class Inside, class Whole = bool (*)(int, int)>
    void Fill(
        const Inside& inside, Color color, float x0, float y0, float x1, float y1,
        const Whole& whole = [](int, int) { return false; }) {
        // Bounds are rounded outwards and cut to the picture, so a box outside it gives an empty
        // loop. The corners may come in either order: the arc with radius -12 around x = 50 passes
        // 60 and 40.
        int left = std::max(0, static_cast<int>(std::floor(std::min(x0, x1))));
        int right = std::min(_width - 1, static_cast<int>(std::ceil(std::max(x0, x1))));
        int top = std::max(0, static_cast<int>(std::floor(std::min(y0, y1))));
        int bottom = std::min(_height - 1, static_cast<int>(std::ceil(std::max(y0, y1))));
        for (int py = top; py <= bottom; ++py)
            for (int px = left; px <= right; ++px) {
                // Stands in for 16 hits out of 16, which is the same coverage of exactly 1. It
                // must not accept a pixel with any sample outside, or the reference itself would
                // be off.
                if (whole(px, py)) {
                    Blend(px, py, color, 1.0f);
                    continue;
                }
                int hits = 0;
                // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel on each axis, which is
                // why some test shapes have edges at places such as 2.125 or 20.625. Eight hits
                // give a coverage of 0.5.
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        if (inside(px + (sx + 0.5f) / 4, py + (sy + 0.5f) / 4)) ++hits;
                if (hits) Blend(px, py, color, static_cast<float>(hits) / 16);
            }
    }

    void Blend(int x, int y, Color color, float coverage) {
        Color& dst = _pixels[static_cast<size_t>(y) * _width + x];
        // Colours are stored without being multiplied by alpha. With alpha 0.8 and half coverage,
        // a is 0.4; over an opaque pixel the result is 0.4 of the new colour plus 0.6 of the old,
        // with alpha 1.
        float a = color.a * coverage;
        float outA = a + dst.a * (1 - a);
        // A clear colour over a clear pixel would divide by zero below.
        if (outA <= 0) return;
        // Opaque colours take this path too, and it shows in the bits: a channel of -0.0 becomes
        // -0.0 * 1 + d * 0, which is +0.0 when d is not negative.
        auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1 - a)) / outA; };
        dst = {mix(color.r, dst.r), mix(color.g, dst.g), mix(color.b, dst.b), outA};
    }

    // Declared before the pixels because members are initialised in this order and the pixel count
    // is computed from both.
    int _width, _height;
    std::vector<Color> _pixels;
};

// One call to the painter.
struct Stroke {
    enum Kind { Ellipse, RoundedRect, Line, Arc, Polygon } kind;
    std::vector<float> at; // the call's numbers, in order
    Color color;
    // Read for polygons only; the default lets the other kinds be listed with three values.
    std::vector<Vector2> points = {};
};

template <class Painter>
void Paint(Painter& p, const Stroke& s) {
    const std::vector<float>& v = s.at;
    switch (s.kind) {
    case Stroke::Ellipse:
        p.Ellipse(v[0], v[1], v[2], v[3], s.color);
        break;
    case Stroke::RoundedRect:
        p.RoundedRect(v[0], v[1], v[2], v[3], v[4], s.color);
        break;
    case Stroke::Line:
        p.Line(v[0], v[1], v[2], v[3], v[4], s.color);
        break;
    case Stroke::Arc:
        p.Arc(v[0], v[1], v[2], v[3], v[4], v[5], s.color);
        break;
    case Stroke::Polygon:
        p.Polygon(s.points, s.color);
        break;
    }
}

std::vector<Vector2> StarPoints(float cx, float cy, float r, float inner, int tips) {
    std::vector<Vector2> points;
    for (int i = 0; i < 2 * tips; ++i) {
        // Points alternate between the outer radius and a fraction of it, starting at -90 degrees,
        // which is straight up with rows counting downwards. Five tips give 10 points 36 degrees
        // apart, here at radius 18 and 18 * 0.4 = 7.2.
        const float radius = i % 2 == 0 ? r : r * inner, angle = -1.5707963f + i * 3.14159265f / tips;
        points.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return points;
}

} // namespace

// Every shape, painted by runs and by the exact distances of pixel centres, lands on the very
// floats sampling every point of its box gives: a picture at a time, over what is already there.
TEST(ShapePainter, PaintsBitForBitWhatSamplingEveryPointPaints) {
    const Color opaque{0.8f, 0.07f, 0.18f, 1}, glass{0.2f, 0.6f, 0.9f, 0.35f}, ink{0.17f, 0.1f, 0.14f, 1};
    // The last colour has alpha 0: it adds nothing, but still sends painted pixels through the
    // multiplication and division of the blend.
    const Color blush{0.98f, 0.55f, 0.6f, 0.55f}, white = Color::White(), clear{1, 1, 1, 0};
    std::vector<Vector2> mouth;
    // Seventeen points along the lower half of an ellipse, from (49, 20) through (32, 35) to (15,
    // 20); the closing edge makes the flat top.
    for (int i = 0; i <= 16; ++i) {
        const float a = 3.14159265f * i / 16;
        mouth.push_back({32 + 17 * std::cos(a), 20 + 15 * std::sin(a)});
    }
    // Strokes are painted in list order, each over the result of those before it. An empty list is
    // filled in by the loop below.
    struct Picture {
        const char* name;
        int width, height;
        std::vector<Stroke> strokes;
    };
    const std::vector<Picture> pictures = {
        {"polygons",
         64,
         48,
         {{Stroke::Polygon, {}, glass, {{7, 29}, {57, 29}, {32, 58}}},
          {Stroke::Polygon, {}, opaque, StarPoints(30, 22, 18, 0.4f, 5)},
          // Horizontal and vertical edges and corners exactly on sample positions.
          {Stroke::Polygon, {}, blush, {{2.125f, 3.125f}, {30.875f, 3.125f}, {30.875f, 20.625f}, {2.125f, 20.625f}}},
          {Stroke::Polygon, {}, glass, {{40.375f, 2.375f}, {60.625f, 2.375f}, {50.5f, 12.5f}, {40.375f, 12.375f}}},
          // Self-crossing (a bow tie), touching itself at a point, with repeated and collinear points.
          {Stroke::Polygon, {}, ink, {{4, 30}, {24, 46}, {24, 30}, {4, 46}}},
          {Stroke::Polygon, {}, glass, {{30, 30}, {40, 38}, {50, 30}, {50, 46}, {40, 38}, {30, 46}}},
          {Stroke::Polygon, {}, blush, {{10, 10}, {10, 10}, {20, 10}, {30, 10}, {30, 25}, {20, 17.5f}}},
          // Concave, partly outside, a sliver, and a polygon with no area at all.
          {Stroke::Polygon, {}, opaque, {{-10, 5}, {80, -3}, {40, 90}, {38, 20}}},
          {Stroke::Polygon, {}, white, {{0.1f, 47.9f}, {63.9f, 47.6f}, {63.9f, 47.7f}}},
          {Stroke::Polygon, {}, white, {{5, 5}, {15, 15}, {25, 25}}},
          {Stroke::Polygon, {}, glass, mouth},
          {Stroke::Polygon, {}, clear, {{0, 0}, {64, 0}, {0, 48}}}}},
        {"arcs",
         96,
         72,
         {{Stroke::Arc, {48, 60, 40, 0, 180, 14}, glass},
          {Stroke::Arc, {48, 60, 40, 112, 140, 13}, opaque},
          {Stroke::Arc, {30, 30, 14, 215, 325, 4}, ink},
          {Stroke::Arc, {30, 30, 15, 0, 400, 3}, blush},      // more than a full turn
          {Stroke::Arc, {70, 25, 15, 270, -45, 5}, glass},    // clockwise
          {Stroke::Arc, {70, 25, 9, 20, 160, 0.5f}, ink},     // hairline
          {Stroke::Arc, {20, 60, 8, 30, 30, 6}, opaque},      // no span: a dot
          {Stroke::Arc, {50, 40, 0.3f, 0, 360, 2.5f}, white}, // a tiny ring
          {Stroke::Arc, {50, 40, -12, 10, 100, 4}, blush},    // negative radius
          {Stroke::Arc, {90, 5, 30, 180, 300, 10}, glass},    // partly outside
          {Stroke::Arc, {40, 40, 12, 0, 90, 0}, ink},         // no thickness
          {Stroke::Arc, {48.125f, 36.375f, 20.25f, -90, 90, 3.5f}, white}}},
        {"lines",
         64,
         64,
         {{Stroke::RoundedRect, {0, 0, 64, 64, 0}, {0, 0.14f, 0.45f, 1}},
          {Stroke::Line, {0, 0, 64, 64, 12}, white},
          {Stroke::Line, {64, 0, 0, 64, 12}, glass},
          {Stroke::Line, {0, 0, 64, 64, 4}, opaque},
          {Stroke::Line, {10, 10.125f, 50, 10.125f, 1.5f}, blush}, // edges exactly on sample rows
          {Stroke::Line, {20.375f, 5, 20.375f, 40, 0.75f}, ink},
          {Stroke::Line, {37, 54, 56, 52, 3.5f}, ink},
          {Stroke::Line, {30, 30, 30, 30, 6}, white},   // no length: a dot
          {Stroke::Line, {40, 40, 40, 40, 0}, opaque},  // nothing at all
          {Stroke::Line, {5, 60, 60, 58, 0.3f}, white}, // thinner than the samples
          {Stroke::Line, {-20, 30, 90, 45, 7}, glass},  // beyond both sides
          {Stroke::Line, {3.3f, 7.9f, 3.31f, 50.1f, 2.2f}, blush}}},
        {"boxes and ellipses",
         72,
         56,
         {{Stroke::Ellipse, {36, 28, 30, 20}, glass},
          {Stroke::RoundedRect, {0, 0, 64, 48, 12}, blush},
          {Stroke::RoundedRect, {3.3f, 2.7f, 50.2f, 30.9f, 7.5f}, opaque},
          {Stroke::RoundedRect, {10, 10, 20, 20, 10}, glass},                     // a circle
          {Stroke::RoundedRect, {40, 4, 30, 16, 8}, white},                       // a pill
          {Stroke::RoundedRect, {1.5f, 1.5f, 8, 40, 30}, ink},                    // radius past the maximum
          {Stroke::RoundedRect, {-5, 4, 80, 20, 0}, glass},                       // square corners, beyond the sides
          {Stroke::RoundedRect, {2.125f, 40.125f, 20.75f, 10.5f, 3.25f}, opaque}, // edges on samples
          {Stroke::RoundedRect, {30.1f, 30.2f, 0.3f, 0.3f, 0.1f}, white},         // tinier than a pixel
          {Stroke::RoundedRect, {50, 30, -6, 10, 2}, opaque},                     // negative width
          {Stroke::RoundedRect, {60, 30, 0, 10, 2}, opaque},                      // no width
          {Stroke::RoundedRect, {44.6f, 33.3f, 20.4f, 20.4f, 10.2f}, blush},
          {Stroke::Ellipse, {30.3f, 27.6f, 3, 21.2f}, white},
          {Stroke::Ellipse, {30.3f, 27.6f, 40, 21.2f}, glass},   // wider than the picture
          {Stroke::Ellipse, {10.5f, 50.5f, 0.2f, 0.3f}, opaque}, // tinier than a pixel
          {Stroke::Ellipse, {20.625f, 48.375f, 0.25f, 0.25f}, opaque},
          {Stroke::Ellipse, {50, 50, 30, 0.4f}, ink},    // a sliver
          {Stroke::Ellipse, {64, 8, 8.5f, 9.5f}, white}, // centred on a pixel corner
          {Stroke::Ellipse, {0, 0, 5, 0}, white}}},
        {"a face", 128, 128, {}},
        {"a speck",
         7,
         3,
         {{Stroke::Ellipse, {1.5f, 1, 2, 1}, glass},
          {Stroke::Polygon, {}, opaque, {{0, 0}, {3, 0.5f}, {1, 2}}},
          {Stroke::Arc, {1, 1, 1, 0, 270, 1}, blush},
          {Stroke::Line, {0, 2, 3, 0, 0.8f}, ink},
          {Stroke::RoundedRect, {0.5f, 0.5f, 2, 1, 0.5f}, glass},
          // Colours beyond 0..1 and a negative zero, for the bytes of the sprite.
          {Stroke::RoundedRect, {3, 0, 4, 3, 0}, {1.5f, -0.25f, -0.0f, 1}},
          {Stroke::Ellipse, {5, 1.5f, 1.6f, 1.2f}, {2, 0.999f, 0.001f, 0.7f}}}},
    };
    for (const Picture& picture : pictures) {
        std::vector<Stroke> strokes = picture.strokes;
        if (strokes.empty()) { // the hostess's face, as the game draws it
            const Color hair{0.36f, 0.16f, 0.30f}, skin{1.0f, 0.85f, 0.74f};
            // Order matters here: the skin covers the middle of the hair, and the white of the eye
            // must be down before the ink ellipse on top of it.
            strokes = {{Stroke::Ellipse, {64, 62, 56, 54}, hair},
                       {Stroke::RoundedRect, {10, 62, 108, 56, 26}, hair},
                       {Stroke::Ellipse, {64, 72, 41, 46}, skin},
                       {Stroke::Ellipse, {64, 30, 44, 17}, hair},
                       {Stroke::Polygon, {}, hair, {{30, 30}, {58, 30}, {40, 50}}},
                       {Stroke::Polygon, {}, blush, {{98, 24}, {85, 15}, {85, 33}}},
                       {Stroke::Ellipse, {48, 70, 8.5f, 9.5f}, white},
                       {Stroke::Ellipse, {45.5f, 71, 5, 5}, ink},
                       {Stroke::Ellipse, {38, 86, 8, 5}, blush},
                       {Stroke::Line, {37, 54, 56, 52, 3.5f}, hair},
                       {Stroke::Arc, {64, 86, 14, 215, 325, 4}, opaque},
                       {Stroke::Arc, {48, 72, 8, 20, 160, 3.5f}, ink}};
        }
        ShapePainter fast(picture.width, picture.height);
        PlainPainter plain(picture.width, picture.height);
        for (size_t i = 0; i < strokes.size(); ++i) {
            Paint(fast, strokes[i]);
            Paint(plain, strokes[i]);
            // Counted anew after each stroke. A difference can stay in the picture, so the first
            // index reported is the one to look into.
            int differ = 0;
            for (int y = 0; y < picture.height; ++y)
                for (int x = 0; x < picture.width; ++x) {
                    const Color p = fast.PixelAt(x, y), q = plain.PixelAt(x, y);
                    // Compares the bytes of the colour, so even 0.0 against -0.0 counts as a
                    // difference.
                    differ += std::memcmp(&p, &q, sizeof p) != 0;
                }
            EXPECT_EQ(differ, 0) << picture.name << ", shape " << i;
        }
        // The sprite holds each colour rounded to bytes, as SDL maps them.
        Engine::SpritePtr sprite = fast.ToSprite("ShapePainterTest");
        SDL_Surface* surface = sprite->GetTexture()->Surface();
        int wrong = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const Color c = plain.PixelAt(x, y);
                // Clamping comes before the conversion, as a float outside the range of Uint8 has
                // no defined result. Then it rounds to nearest: 0.5 gives 128, 1.5 gives 255,
                // -0.25 gives 0 and 0.001 gives 0.
                auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
                const Uint32 expected = SDL_MapRGBA(surface->format, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
                Uint32 got;
                // Rows are pitch bytes apart, which can be more than 4 * width. Copying the four
                // bytes avoids reading them through a pointer of another type.
                std::memcpy(&got, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + 4 * x, 4);
                wrong += got != expected;
            }
        EXPECT_EQ(wrong, 0) << picture.name;
    }
}

// A picture painted later is painted once, when its pixels are first needed, and holds exactly what
// painting it at once holds; a registered one is found by name without painting it.
TEST(ShapePainter, APicturePaintedLaterIsPaintedOnceOnFirstUseAndMatchesOnePaintedAtOnce) {
    // Shared by both ways of painting, so any difference comes from the delay and not from the
    // strokes.
    auto paint = [](ShapePainter& p) {
        p.RoundedRect(2, 3, 20, 12, 4, {0.9f, 0.3f, 0.2f, 1});
        p.Circle(16, 10, 6, {0.1f, 0.5f, 0.9f, 0.7f});
    };
    int paintings = 0;
    // The counter is captured by reference, so the picture has to be painted while this test is
    // still running.
    auto later = ShapePainter::Later("LaterTest", 24, 18, {}, [&paintings, paint](ShapePainter& p) {
        ++paintings;
        paint(p);
    });
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(paintings, 0);
    EXPECT_FALSE(later->GetTexture()->IsMade());
    // Size and region are expected to be right already, with no pixels made yet.
    EXPECT_EQ(later->GetTexture()->Width(), 24);
    EXPECT_EQ(later->Region(), Platform::Rect(0, 0, 24, 18));

    ShapePainter now(24, 18);
    paint(now);
    auto atOnce = now.ToSprite("AtOnceTest");
    // The first request for the surface triggers the painting; the repeated one further down must
    // leave the counter at 1.
    SDL_Surface* a = later->GetTexture()->Surface();
    SDL_Surface* b = atOnce->GetTexture()->Surface();
    later->GetTexture()->Surface();
    EXPECT_EQ(paintings, 1);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    // Compared row by row, and only over the width, because the two pitches may differ and bytes
    // past the last pixel carry no picture.
    for (int y = 0; y < a->h; ++y)
        EXPECT_EQ(std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                              static_cast<const Uint8*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4),
                  0)
            << "row " << y;

    int registeredPaintings = 0;
    auto registered = ShapePainter::Registered("RegisteredLaterTest", 8, 8, {},
                                               [&registeredPaintings](ShapePainter&) { ++registeredPaintings; });
    // The second request under the same name must return the sprite already there and drop its own
    // callback, which fails the test if it runs.
    auto found = ShapePainter::Registered("RegisteredLaterTest", 8, 8, {}, [](ShapePainter&) { FAIL(); });
    EXPECT_EQ(found, registered);
    EXPECT_EQ(registeredPaintings, 0);
}
