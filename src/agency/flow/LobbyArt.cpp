/*
 * Paints the lobby's props as sprites out of circles, boxes, polygons, arcs and per-pixel tests.
 * Each function hands ShapePainter::Registered a name, a picture size and a callback that does the
 * drawing, and returns the sprite it gets back. Coordinates have y growing downwards, so the code
 * subtracts a sine to go up. Later shapes cover earlier ones, so the order of calls is the
 * layering: usually a shape in Ink first, then a slightly smaller one in colour that leaves a dark
 * rim.
 */
#include "agency/flow/LobbyArt.h"

#include <cmath>

#include "engine/render/ShapePainter.h"

namespace QOVA::LobbyArt {

namespace {
using Engine::ShapePainter;
using Platform::Color;

// The outline colour the props share; changing it changes every rim, and the telephone's dial
// holes and the gauge's ticks with them.
const Color Ink{0.16f, 0.1f, 0.14f, 1};
} // namespace

// The knob is painted first so that the dome covers its lower edge.
Engine::SpritePtr Bell() {
    return ShapePainter::Registered("Lobby_Bell", 96, 96, {}, [](ShapePainter& p) {
        const Color gold{0.96f, 0.76f, 0.22f, 1}, shade{0.78f, 0.55f, 0.12f, 1}, shine{1, 0.95f, 0.7f, 1};
        p.Circle(48, 14, 8, Ink);
        p.Circle(48, 14, 5, shade);
        // The dome: a half disc on its rim, the base plate under it.
        p.Fill([](float x, float y) { return y <= 72 && (x - 48) * (x - 48) + (y - 72) * (y - 72) <= 38 * 38; }, Ink, 8, 32,
               88, 74);
        // Same centre as the ink dome but radius 34 instead of 38 and cut off at 70 instead of 72,
        // which leaves a rim 4 wide on the curve and 2 at the foot. The last four numbers must
        // enclose the shape: x 14 to 82 and y 38 to 70 lie inside 12, 36, 84, 72.
        p.Fill([](float x, float y) { return y <= 70 && (x - 48) * (x - 48) + (y - 72) * (y - 72) <= 34 * 34; }, gold, 12,
               36, 84, 72);
        p.Arc(48, 72, 24, 110, 150, 6, shine);
        p.RoundedRect(4, 70, 88, 12, 6, Ink);
        p.RoundedRect(7, 72, 82, 8, 4, shade);
        p.RoundedRect(16, 82, 64, 10, 4, Ink);
    });
}

Engine::SpritePtr Telephone() {
    return ShapePainter::Registered("Lobby_Telephone", 96, 96, {}, [](ShapePainter& p) {
        const Color red{0.86f, 0.2f, 0.26f, 1}, dark{0.55f, 0.08f, 0.14f, 1}, dial{0.98f, 0.95f, 0.9f, 1};
        // The handset across the top, on its two cradle posts.
        p.RoundedRect(6, 10, 84, 18, 9, Ink);
        p.RoundedRect(9, 13, 78, 12, 6, red);
        p.Circle(16, 22, 10, Ink);
        p.Circle(80, 22, 10, Ink);
        p.Circle(16, 22, 7, dark);
        p.Circle(80, 22, 7, dark);
        // The body, wider at the foot, and its dial.
        p.Polygon({{22, 34}, {74, 34}, {90, 90}, {6, 90}}, Ink);
        p.Polygon({{25, 38}, {71, 38}, {85, 86}, {11, 86}}, red);
        p.Circle(48, 62, 18, Ink);
        p.Circle(48, 62, 15, dial);
        for (int i = 0; i < 8; ++i) {
            // The eight holes run from 200 degrees down to -10 in steps of 30, leaving the gap at
            // the bottom of the dial.
            const float a = (200 - 30.0f * static_cast<float>(i)) * 3.14159265f / 180;
            p.Circle(48 + 10 * std::cos(a), 62 - 10 * std::sin(a), 2.4f, Ink);
        }
        p.Circle(48, 62, 4, dark);
    });
}

Engine::SpritePtr AlarmLamp() {
    return ShapePainter::Registered("Lobby_AlarmLamp", 96, 96, {}, [](ShapePainter& p) {
        const Color red{0.92f, 0.16f, 0.16f, 1}, shine{1, 0.6f, 0.55f, 1}, metal{0.55f, 0.55f, 0.6f, 1};
        p.Fill([](float x, float y) { return y <= 70 && (x - 48) * (x - 48) + (y - 70) * (y - 70) <= 36 * 36; }, Ink, 10, 32,
               86, 72);
        p.Fill([](float x, float y) { return y <= 68 && (x - 48) * (x - 48) + (y - 70) * (y - 70) <= 32 * 32; }, red, 14, 36,
               82, 70);
        p.Arc(48, 70, 22, 105, 150, 7, shine);
        p.RoundedRect(8, 68, 80, 20, 6, Ink);
        p.RoundedRect(11, 71, 74, 14, 4, metal);
    });
}

Engine::SpritePtr AlarmGlow() {
    return ShapePainter::Registered("Lobby_AlarmGlow", 128, 128, {}, [](ShapePainter& p) {
        // Soft rings of light, faintest outside.
        for (int ring = 0; ring < 6; ++ring) {
            // The radius shrinks from 62 to 17 while green rises from 0.35 to 0.85 and alpha from
            // 0.14 to 0.39. The widest ring has to come first, so that the stronger ones land on
            // top of it.
            const float r = 62 - 9.0f * static_cast<float>(ring);
            p.Circle(64, 64, r, {1, 0.35f + 0.1f * static_cast<float>(ring), 0.2f, 0.14f + 0.05f * static_cast<float>(ring)});
        }
    });
}

Engine::SpritePtr GaugeDial() {
    return ShapePainter::Registered("Lobby_GaugeDial", 240, 140, {}, [](ShapePainter& p) {
        // The point the dial is built around: face, bands and ticks are all measured from it, so
        // moving it moves them together.
        const float cx = 120, cy = 124;
        p.Fill([&](float x, float y) { return y <= cy + 8 && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= 116 * 116; }, Ink,
               0, 0, 240, 134);
        p.Fill([&](float x, float y) { return y <= cy + 4 && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= 110 * 110; },
               {0.99f, 0.96f, 0.9f, 1}, 6, 6, 234, 130);
        // From a poor name at the left to the best at the right: red, amber, green.
        const Color bands[3] = {{0.88f, 0.27f, 0.27f, 1}, {0.97f, 0.74f, 0.2f, 1}, {0.3f, 0.72f, 0.4f, 1}};
        for (int i = 0; i < 3; ++i) {
            // Each band spans 52 of its 60 degrees: 176 to 124, 116 to 64 and 56 to 4. That leaves
            // 8 degrees between neighbours and 4 at either end. Arc takes the smaller angle first.
            const float from = 180 - 60.0f * static_cast<float>(i) - 4, to = from - 52;
            p.Arc(cx, cy, 88, to, from, 16, bands[i]);
        }
        for (int i = 0; i <= 10; ++i) {
            const float a = (180 - 18.0f * static_cast<float>(i)) * 3.14159265f / 180;
            // Eleven ticks stand 18 degrees apart; those at 180, 90 and 0 start further in, at 62
            // instead of 70, and so are longer.
            const float inner = i % 5 == 0 ? 62 : 70;
            p.Line(cx + inner * std::cos(a), cy - inner * std::sin(a), cx + 76 * std::cos(a), cy - 76 * std::sin(a), 3, Ink);
        }
    });
}

Engine::SpritePtr GaugeNeedle() {
    return ShapePainter::Registered("Lobby_GaugeNeedle", 24, 96, {}, [](ShapePainter& p) {
        // The hub is drawn last, over the blade's foot, and is centred on (12, 84), the foot of
        // the ink blade.
        p.Polygon({{12, 2}, {20, 84}, {4, 84}}, Ink);
        p.Polygon({{12, 8}, {17, 82}, {7, 82}}, {0.8f, 0.12f, 0.3f, 1});
        p.Circle(12, 84, 10, Ink);
        p.Circle(12, 84, 6, {0.96f, 0.76f, 0.22f, 1});
    });
}

} // namespace QOVA::LobbyArt
