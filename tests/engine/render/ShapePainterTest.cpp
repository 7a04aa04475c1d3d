#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/ShapePainter.h"

using Engine::ShapePainter;
using Platform::Color;

namespace {

// Every pixel of two pictures, exactly.
int Differences(const ShapePainter& a, const ShapePainter& b) {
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
    for (const Box b : {Box{0, 0, 64, 48, 12}, Box{3.3f, 2.7f, 50.2f, 30.9f, 7.5f}, Box{10, 10, 20, 20, 10},
                        Box{-5, 4, 80, 20, 0}, Box{1.5f, 1.5f, 8, 40, 30}}) {
        ShapePainter fast(72, 56), plain(72, 56);
        for (ShapePainter* p : {&fast, &plain}) p->Ellipse(36, 28, 30, 20, Color(0, 0, 1, 0.5f));
        fast.RoundedRect(b.x, b.y, b.w, b.h, b.radius, Color(1, 0.5f, 0.25f, 0.8f));
        const float r = std::clamp(b.radius, 0.0f, std::min(b.w, b.h) / 2);
        plain.Fill(
            [&](float px, float py) {
                if (px < b.x || px > b.x + b.w || py < b.y || py > b.y + b.h) return false;
                float qx = std::clamp(px, b.x + r, b.x + b.w - r), qy = std::clamp(py, b.y + r, b.y + b.h - r);
                float dx = px - qx, dy = py - qy;
                return dx * dx + dy * dy <= r * r;
            },
            Color(1, 0.5f, 0.25f, 0.8f), b.x, b.y, b.x + b.w, b.y + b.h);
        EXPECT_EQ(Differences(fast, plain), 0) << b.x << "," << b.y << " " << b.w << "x" << b.h;
    }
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
