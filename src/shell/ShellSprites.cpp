/*
 * Turns a sprite name into a picture, painting the shell's own icons and panels from simple
 * shapes. Get compares the name with those it can paint and hands any other to the engine's
 * sprites; AchievementIcon looks for existing art first and otherwise paints a medal coloured from
 * the name. Later shapes cover earlier ones, so the order of the calls in a painter matters.
 * Coordinates are pixels of the size given to Registered, with y growing downwards.
 */
#include "shell/ShellSprites.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/ShapePainter.h"
#include "engine/render/Sprites.h"

namespace QOVA {

namespace {
using Platform::Color;
using Platform::Vector2;
constexpr float Pi = 3.14159265f;

// Gives points * 2 corners, outer and inner by turns, starting straight up. With 5 points there
// are 10 corners 36 degrees apart, the first at (cx, cy - outer).
std::vector<Vector2> Star(float cx, float cy, float outer, float inner, int points) {
    std::vector<Vector2> star;
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 ? inner : outer;
        const float a = -Pi / 2 + Pi * static_cast<float>(i) / static_cast<float>(points);
        star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return star;
}

// Two circles and a triangle. For size 100 the circles have radius 30 and lie 28.5 to each side,
// so they overlap in the middle; the triangle runs from 56 on each side down to a tip 55 below the
// centre.
void Heart(Engine::ShapePainter& p, float cx, float cy, float size, Color color) {
    const float r = size * 0.3f;
    p.Circle(cx - r * 0.95f, cy - r * 0.4f, r, color);
    p.Circle(cx + r * 0.95f, cy - r * 0.4f, r, color);
    p.Polygon({{cx - size * 0.56f, cy - r * 0.1f}, {cx + size * 0.56f, cy - r * 0.1f}, {cx, cy + size * 0.55f}}, color);
}

void Trophy(Engine::ShapePainter& p, Color metal, Color shade) {
    p.Arc(32, 30, 21, 180, 360, 5, shade);
    p.Polygon({{18, 14}, {110, 14}, {98, 62}, {30, 62}}, metal);
    p.Arc(96, 30, 21, 180, 360, 5, shade);
    p.RoundedRect(56, 60, 16, 26, 4, shade);
    p.RoundedRect(38, 86, 52, 14, 5, metal);
    p.RoundedRect(30, 100, 68, 16, 6, shade);
    p.Polygon(Star(64, 36, 14, 6, 5), {1, 1, 1, 0.8f});
}

Engine::SpritePtr TrophySprite(const std::string& name, Color metal, Color shade) {
    // The colours are captured by value, so the painter does not depend on this call's parameters
    // still being there.
    return Engine::ShapePainter::Registered(name, 128, 128, {},
                                            [metal, shade](Engine::ShapePainter& p) { Trophy(p, metal, shade); });
}

} // namespace

Engine::SpritePtr ShellSprites::Get(const std::string& name) {
    // Money is the pack's coin and pearl, as in the shops and the level-up; drawn here only
    // when the pack lacks them.
    if (name == "IC_Coin" || name == "IC_Pearl") {
        // Kept as a flag so that the painter need not hold on to the name.
        const bool coin = name == "IC_Coin";
        if (auto packed = Engine::Sprites::Find("GameIcons", coin ? "ShopCoin" : "ShopPearl")) return packed;
        return Engine::ShapePainter::Registered(name, 96, 96, {}, [coin](Engine::ShapePainter& p) {
            if (coin) {
                p.Circle(48, 48, 46, {0.72f, 0.46f, 0.08f});
                p.Circle(48, 48, 40, {1, 0.8f, 0.2f});
                p.Circle(48, 48, 30, {0.95f, 0.68f, 0.12f});
                p.Polygon(Star(48, 48, 20, 9, 5), {1, 0.9f, 0.45f});
            } else {
                p.Circle(48, 48, 44, {0.62f, 0.6f, 0.72f});
                p.Circle(48, 48, 39, {0.94f, 0.92f, 0.98f});
                p.Circle(40, 40, 14, {1, 1, 1});
            }
        });
    }
    if (name == "IC_Challenge")
        return Engine::ShapePainter::Registered(name, 128, 128, {}, [](Engine::ShapePainter& p) {
            p.Circle(64, 64, 60, {0.16f, 0.55f, 0.3f});
            p.Circle(64, 64, 52, {0.3f, 0.78f, 0.45f});
            p.Line(36, 66, 56, 88, 14, Color::White());
            p.Line(56, 88, 94, 42, 14, Color::White());
        });
    // The four trophies share one drawing and differ only in metal and shade.
    if (name == "IC_Trophy_Bronze") return TrophySprite(name, {0.85f, 0.55f, 0.3f}, {0.55f, 0.32f, 0.15f});
    if (name == "IC_Trophy_Silver") return TrophySprite(name, {0.85f, 0.87f, 0.9f}, {0.5f, 0.53f, 0.58f});
    if (name == "IC_Trophy_Gold") return TrophySprite(name, {1, 0.82f, 0.25f}, {0.7f, 0.5f, 0.08f});
    if (name == "IC_Trophy_Platinum") return TrophySprite(name, {0.8f, 0.95f, 1}, {0.4f, 0.6f, 0.72f});
    if (name == "secret")
        return Engine::ShapePainter::Registered(name, 128, 128, {}, [](Engine::ShapePainter& p) {
            p.Circle(64, 64, 60, {0.3f, 0.25f, 0.35f});
            p.Circle(64, 64, 52, {0.45f, 0.4f, 0.5f});
            // The arc's right end is (82, 50), where the first line starts; the second goes on
            // from (64, 72), so the stroke has no gap.
            p.Arc(64, 50, 18, 0, 180, 10, Color::White());
            p.Line(82, 50, 64, 72, 10, Color::White());
            p.Line(64, 72, 64, 80, 10, Color::White());
            p.Circle(64, 96, 7, Color::White());
        });
    if (name == "IC_Lock")
        return Engine::ShapePainter::Registered(name, 96, 96, {}, [](Engine::ShapePainter& p) {
            p.Arc(48, 42, 22, 0, 180, 9, {0.75f, 0.72f, 0.8f});
            // The two lines lengthen the ends of the arc from y 42 to 50, and the body drawn next
            // starts at 46 and hides their ends.
            p.Line(26, 42, 26, 50, 9, {0.75f, 0.72f, 0.8f});
            p.Line(70, 42, 70, 50, 9, {0.75f, 0.72f, 0.8f});
            p.RoundedRect(16, 46, 64, 44, 10, {0.95f, 0.78f, 0.3f});
            p.Circle(48, 64, 7, {0.45f, 0.3f, 0.1f});
            p.Line(48, 66, 48, 80, 6, {0.45f, 0.3f, 0.1f});
        });
    if (name == "UI_Heart")
        return Engine::ShapePainter::Registered(name, 256, 256, {}, [](Engine::ShapePainter& p) {
            // The larger, darker heart goes first and shows as a rim around the smaller one.
            Heart(p, 128, 120, 250, {0.78f, 0.16f, 0.4f});
            Heart(p, 128, 118, 220, {0.93f, 0.33f, 0.55f});
        });
    if (name == "UI_PopupPanel")
        return Engine::ShapePainter::Registered(name, 96, 96, {36, 36, 36, 36}, [](Engine::ShapePainter& p) {
            // The 36 pixel borders contain the corner radius of 34, so a sliced image stretches
            // only the straight middle 24 pixels. The inner radius is 5 smaller, like the inset,
            // which keeps the rim even round the corners.
            p.RoundedRect(0, 0, 96, 96, 34, {0.95f, 0.74f, 0.25f});
            p.RoundedRect(5, 5, 86, 86, 29, {0.36f, 0.1f, 0.3f});
        });
    if (name == "UI_Glow")
        return Engine::ShapePainter::Registered(name, 256, 256, {}, [](Engine::ShapePainter& p) {
            for (int i = 0; i < 12; ++i) {
                // Rays start every 30 degrees and are about 13 wide, which leaves gaps of about
                // 17.
                const float a0 = 2 * Pi * static_cast<float>(i) / 12, a1 = a0 + Pi / 14;
                p.Polygon({{128, 128},
                           {128 + 126 * std::cos(a0), 128 + 126 * std::sin(a0)},
                           {128 + 126 * std::cos(a1), 128 + 126 * std::sin(a1)}},
                          {1, 0.9f, 0.5f, 0.45f});
            }
            p.Circle(128, 128, 60, {1, 0.92f, 0.6f, 0.5f});
        });
    return Engine::Sprites::Get(name);
}

Engine::SpritePtr ShellSprites::AchievementIcon(const std::string& name) {
    if (name.empty()) return Get("secret");
    if (Engine::SpritePtr own = Engine::Sprites::Find(name)) return own;
    unsigned hash = 2166136261u;
    // The cast keeps bytes above 127 from turning negative where char is signed, and unsigned
    // overflow wraps, so a name keeps its colour from run to run.
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    const float hue = static_cast<float>(hash % 360) / 360.0f;
    // Each channel stays between 0.15 and 0.95, and the offsets set the three a third of a turn
    // apart. Hue 0 gives red 0.95 and green and blue 0.35.
    auto channel = [hue](float offset) { return 0.55f + 0.4f * std::cos(2 * Pi * (hue + offset)); };
    const Color ribbon{channel(0), channel(1.0f / 3), channel(2.0f / 3)};
    return Engine::ShapePainter::Registered(name, 128, 128, {}, [ribbon](Engine::ShapePainter& p) {
        // The ribbon tails come first, so the rosette covers their upper ends.
        p.Polygon({{40, 70}, {60, 70}, {50, 124}, {36, 112}}, ribbon);
        p.Polygon({{68, 70}, {88, 70}, {92, 112}, {78, 124}}, ribbon);
        p.Polygon(Star(64, 54, 52, 40, 12), {0.95f, 0.74f, 0.25f});
        p.Circle(64, 54, 36, ribbon);
        p.Polygon(Star(64, 54, 24, 10, 5), Color::White());
    });
}

} // namespace QOVA
