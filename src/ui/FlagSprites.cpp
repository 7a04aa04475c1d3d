/*
 * Supplies a flag sprite for a country name, taking the atlas sprite when there is one and
 * otherwise painting shapes on a 96 by 64 canvas. Small helpers draw boxes, stripes, stars and the
 * British cross pattern, and a table maps each name to a function that combines them. Painting
 * goes from back to front with y growing downwards, so the order of calls within a flag decides
 * what covers what.
 */
#include "ui/FlagSprites.h"

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "engine/render/ShapePainter.h"
#include "engine/render/Sprites.h"

namespace QOVA {

namespace {

using Engine::ShapePainter;
using Platform::Color;
using Platform::Vector2;

// The same size is passed as plain numbers to ShapePainter::Registered in Get, so the two must
// change together. Both are floats, which keeps divisions such as H / 13 from truncating.
constexpr float W = 96, H = 64;
const Color White{1, 1, 1}, Red{0.8f, 0.07f, 0.18f}, Navy{0.0f, 0.14f, 0.45f};

// A rounded rectangle with radius 0 has square corners.
void Box(ShapePainter& p, float x, float y, float w, float h, Color c) { p.RoundedRect(x, y, w, h, 0, c); }

void Vertical(ShapePainter& p, Color a, Color b, Color c) {
    // The first two stripes are one unit too wide and the next stripe covers the excess, so no gap
    // shows at the joins. They span 0 to 33, 32 to 65 and 64 to 96.
    Box(p, 0, 0, W / 3 + 1, H, a);
    Box(p, W / 3, 0, W / 3 + 1, H, b);
    Box(p, 2 * W / 3, 0, W / 3, H, c);
}

// Horizontal bands, top to bottom, with relative heights.
void Bands(ShapePainter& p, const std::vector<std::pair<Color, float>>& bands) {
    float total = 0;
    for (auto& band : bands) total += band.second;
    float y = 0;
    for (auto& [colour, share] : bands) {
        // Shares are relative to their total: 1, 2, 1 on a height of 64 gives bands of 16, 32 and
        // 16.
        const float h = H * share / total;
        // The extra unit is covered by the next band, which closes the seam; y moves on by the
        // true height.
        Box(p, 0, y, W, h + 1, colour);
        y += h;
    }
}

void Star(ShapePainter& p, float cx, float cy, float r, Color c) {
    std::vector<Vector2> points;
    // Ten corners alternate between the outer radius and 0.4 of it, a tenth of a turn apart. The
    // first angle is minus a quarter turn, which puts a point straight up at cy - r.
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? r : r * 0.4f;
        const float angle = -1.5707963f + i * 0.6283185f;
        points.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    p.Polygon(points, c);
}

// Fills the rectangle from the origin to w, h, so it serves as a whole flag or as a corner of one.
void Union(ShapePainter& p, float w, float h) {
    Box(p, 0, 0, w, h, Navy);
    // The strokes scale with the height. At 64, t is about 12, so the white cross is about 24 wide
    // and the red one inside it about 14.5.
    const float t = h / 5.3f;
    p.Line(0, 0, w, h, t, White);
    p.Line(w, 0, 0, h, t, White);
    p.Line(0, 0, w, h, t / 3, Red);
    p.Line(w, 0, 0, h, t / 3, Red);
    // The upright cross comes after the diagonals because it has to cover them where they meet in
    // the middle.
    Box(p, w / 2 - t, 0, 2 * t, h, White);
    Box(p, 0, h / 2 - t, w, 2 * t, White);
    Box(p, w / 2 - t * 0.6f, 0, 1.2f * t, h, Red);
    Box(p, 0, h / 2 - t * 0.6f, w, 1.2f * t, Red);
}

const std::map<std::string, std::function<void(ShapePainter&)>>& Painters() {
    // Built on first use and not changed afterwards, so iterators from a lookup stay valid.
    static const std::map<std::string, std::function<void(ShapePainter&)>> painters = {
        {"British", [](ShapePainter& p) { Union(p, W, H); }},
        {"French",
         [](ShapePainter& p) {
             Vertical(p, {0.0f, 0.33f, 0.64f}, White, {0.94f, 0.25f, 0.21f});
         }},
        {"Italian",
         [](ShapePainter& p) {
             Vertical(p, {0.0f, 0.57f, 0.27f}, White, {0.81f, 0.17f, 0.22f});
         }},
        {"German",
         [](ShapePainter& p) {
             Bands(p, {{{0.05f, 0.05f, 0.05f}, 1}, {{0.87f, 0, 0}, 1}, {{1, 0.8f, 0}, 1}});
         }},
        {"Spanish",
         [](ShapePainter& p) {
             Bands(p, {{{0.67f, 0.08f, 0.1f}, 1}, {{0.95f, 0.75f, 0}, 2}, {{0.67f, 0.08f, 0.1f}, 1}});
         }},
        {"Thai",
         [](ShapePainter& p) {
             const Color red{0.65f, 0.1f, 0.19f}, blue{0.18f, 0.16f, 0.29f};
             // The shares add up to 6, so the middle band is a third of the height and the others
             // a sixth each.
             Bands(p, {{red, 1}, {White, 1}, {blue, 2}, {White, 1}, {red, 1}});
         }},
        {"Indian",
         [](ShapePainter& p) {
             Bands(p, {{{1, 0.6f, 0.2f}, 1}, {White, 1}, {{0.07f, 0.53f, 0.03f}, 1}});
             // A blue disc, a smaller white one and a blue dot on top leave a ring two units thick
             // with a hub.
             p.Circle(W / 2, H / 2, 8, {0.0f, 0.0f, 0.5f});
             p.Circle(W / 2, H / 2, 6, White);
             p.Circle(W / 2, H / 2, 2, {0.0f, 0.0f, 0.5f});
         }},
        {"Japanese",
         [](ShapePainter& p) {
             Box(p, 0, 0, W, H, White);
             p.Circle(W / 2, H / 2, 19, {0.74f, 0, 0.18f});
         }},
        {"Chinese",
         [](ShapePainter& p) {
             const Color yellow{1, 0.87f, 0};
             Box(p, 0, 0, W, H, {0.87f, 0.16f, 0.06f});
             Star(p, 16, 16, 10, yellow);
             Star(p, 32, 6, 3, yellow);
             Star(p, 38, 13, 3, yellow);
             Star(p, 38, 22, 3, yellow);
             Star(p, 32, 29, 3, yellow);
         }},
        {"American",
         [](ShapePainter& p) {
             // Thirteen stripes of about 4.9 units; even ones are red, so the first and last are
             // both red.
             for (int i = 0; i < 13; ++i)
                 Box(p, 0, i * H / 13, W, H / 13 + 1, i % 2 == 0 ? Color{0.7f, 0.13f, 0.2f} : White);
             // Seven stripes high, so its lower edge falls on a stripe boundary.
             Box(p, 0, 0, 40, 7 * H / 13, {0.24f, 0.23f, 0.43f});
             for (int row = 0; row < 4; ++row)
                 for (int col = 0; col < 5; ++col)
                     p.Circle(5 + col * 7.5f + (row % 2) * 3.5f, 5 + row * 8, 1.6f, White);
         }},
        {"Greek",
         [](ShapePainter& p) {
             const Color blue{0.05f, 0.37f, 0.69f};
             for (int i = 0; i < 9; ++i) Box(p, 0, i * H / 9, W, H / 9 + 1, i % 2 == 0 ? blue : White);
             // The corner square is five stripes high, about 35.6 units, and each arm of its cross
             // is one stripe thick in the middle.
             Box(p, 0, 0, 5 * H / 9, 5 * H / 9, blue);
             Box(p, 2 * H / 9, 0, H / 9, 5 * H / 9, White);
             Box(p, 0, 2 * H / 9, 5 * H / 9, H / 9, White);
         }},
        {"Swedish",
         [](ShapePainter& p) {
             const Color yellow{1, 0.8f, 0};
             Box(p, 0, 0, W, H, {0.0f, 0.42f, 0.65f});
             // The upright bar is centred at 34, left of the middle at 48, while the level bar is
             // centred at 32, half the height.
             Box(p, 28, 0, 12, H, yellow);
             Box(p, 0, 26, W, 12, yellow);
         }},
        {"Jamaican",
         [](ShapePainter& p) {
             const Color green{0, 0.61f, 0.23f}, black{0.02f, 0.02f, 0.02f}, gold{1, 0.82f, 0};
             Box(p, 0, 0, W, H, green);
             p.Polygon({{0, 0}, {W / 2, H / 2}, {0, H}}, black);
             p.Polygon({{W, 0}, {W / 2, H / 2}, {W, H}}, black);
             // The gold diagonals run along the edges of the two black triangles, so they must be
             // painted after them.
             p.Line(0, 0, W, H, 9, gold);
             p.Line(W, 0, 0, H, 9, gold);
         }},
        {"Australian",
         [](ShapePainter& p) {
             Box(p, 0, 0, W, H, {0.0f, 0.0f, 0.55f});
             // Half of each dimension fills just the upper left quarter; the large star sits below
             // it at x 24.
             Union(p, W / 2, H / 2);
             Star(p, W / 4, 48, 7, White);
             Star(p, 72, 12, 4, White);
             Star(p, 62, 30, 4, White);
             Star(p, 82, 26, 4, White);
             Star(p, 72, 52, 4, White);
         }},
        {"SouthAfrican",
         [](ShapePainter& p) {
             Box(p, 0, 0, W, H / 2, {0.87f, 0.22f, 0.19f});
             Box(p, 0, H / 2, W, H / 2, {0.0f, 0.14f, 0.58f});
             // Each shape lies inside the one before, and what stays uncovered becomes a border:
             // the white arm spans 24 to 40 and the green one 27 to 37, leaving white edges of
             // three units.
             p.Polygon({{0, 0}, {14, 0}, {46, 24}, {W, 24}, {W, 40}, {46, 40}, {14, H}, {0, H}}, White);
             p.Polygon({{0, 6}, {6, 0}, {40, 27}, {W, 27}, {W, 37}, {40, 37}, {6, H}, {0, 58}}, {0.0f, 0.48f, 0.3f});
             p.Polygon({{0, 12}, {26, 32}, {0, 52}}, {1, 0.71f, 0.07f});
             p.Polygon({{0, 17}, {20, 32}, {0, 47}}, {0.02f, 0.02f, 0.02f});
         }},
    };
    return painters;
}

} // namespace

// Looks only at the shape painters, not at the atlas that Get tries first.
bool FlagSprites::Has(const std::string& country) { return Painters().count(country) > 0; }

Engine::SpritePtr FlagSprites::Get(const std::string& country) {
    // The pack's drawn flags first; the shapes below stand in where the pack has none.
    if (auto drawn = Engine::Sprites::Find("Flags", "UI_Flag_" + country)) return drawn;
    auto it = Painters().find(country);
    if (it == Painters().end())
        return ShapePainter::Registered("UI_Flag_Unknown", 96, 64, {}, [](ShapePainter& p) {
            p.RoundedRect(0, 0, W, H, 6, {0.8f, 0.8f, 0.82f});
        });
    return ShapePainter::Registered("UI_Flag_" + country, 96, 64, {}, it->second);
}

} // namespace QOVA
