/*
 * Paints the sprite for one character part from code alone, with no picture read from disk.
 * CharacterArt::Draw picks a rectangle in world units and a painter by the request's kind; the
 * painter lays polygons over one another on a Canvas, and Canvas::ToSprite crops the result and
 * returns null when nothing was painted. Words found in the row name choose shapes and sizes,
 * while the asset name seeds small stable differences. Hair, earrings and body accessories may
 * also get bones and a bending mesh. Their bone functions repeat words and coordinates used by the
 * matching painters, so the two must be changed together.
 */
#include "characters/CharacterArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "characters/SpringBoneBuilder.h"
#include "engine/render/SpriteSkin.h"
#include "engine/render/Texture.h"

namespace QOVA {

namespace {
using V = Platform::Vector2;
using C = Platform::Color;
constexpr float kPi = 3.14159265f;

// Light fills and dark lines: multiplied by the slot colour they read as a coloured shape with
// an outline.
const C kFill(1, 1, 1, 1), kShade(0.8f, 0.8f, 0.8f, 1), kLine(0.35f, 0.35f, 0.35f, 1),
    kSkinLine(0.78f, 0.66f, 0.62f, 1);
// These colours carry their own hue, unlike the white and grey ones above, so multiplying them by
// a slot colour other than white would shift them.
const C kInk(0.16f, 0.1f, 0.08f, 1), kEyeWhite(0.97f, 0.97f, 0.95f, 1), kMouthInside(0.42f, 0.1f, 0.12f, 1),
    kTeeth(0.98f, 0.97f, 0.93f, 1), kTongue(0.85f, 0.4f, 0.42f, 1);

// A small anti-aliased rasteriser in world units: four sub-rows per pixel, exact coverage along x.
class Canvas {
public:
    // Only the left and top edges are kept, because pixel row 0 is the top row: x is measured from
    // x0 and y downwards from y1. The size is rounded up and is at least one pixel each way.
    Canvas(float x0, float y0, float x1, float y1) : _x0(x0), _y1(y1) {
        _w = std::max(1, static_cast<int>(std::ceil((x1 - x0) * CharacterArt::PixelsPerUnit)));
        _h = std::max(1, static_cast<int>(std::ceil((y1 - y0) * CharacterArt::PixelsPerUnit)));
        // The canvas starts fully transparent. Poly weighs the old colour by its alpha, so this
        // black never bleeds into the first shape painted.
        _px.assign(static_cast<std::size_t>(_w * _h), C(0, 0, 0, 0));
    }
    float mirror = 1; // -1 draws mirrored around x = 0 (the back copy of a part)

    // Fills a polygon by the non-zero winding rule, or with erase lowers the alpha beneath it. The
    // points are taken by value because they are converted to pixels in place. Fewer than three
    // points paint nothing, and parts outside the canvas are cut off.
    void Poly(std::vector<V> pts, C c, bool erase = false) {
        if (pts.size() < 3) return;
        // Mirroring comes before the shift by _x0, so it turns the shape around world x = 0 and
        // not around the canvas edge. It also reverses the polygon's direction, which the non-zero
        // rule does not mind.
        for (auto& p : pts)
            p = {(p.x * mirror - _x0) * CharacterArt::PixelsPerUnit, (_y1 - p.y) * CharacterArt::PixelsPerUnit};
        float minY = pts[0].y, maxY = pts[0].y;
        for (auto& p : pts) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        int r0 = std::max(0, static_cast<int>(std::floor(minY))),
            r1 = std::min(_h - 1, static_cast<int>(std::ceil(maxY)));
        // One cell per pixel column and two spare ones: a span that ends exactly at the right edge
        // still writes to cell _w in Span.
        std::vector<float> cover(static_cast<std::size_t>(_w) + 2);
        std::vector<std::pair<float, int>> xs;
        for (int row = r0; row <= r1; ++row) {
            std::fill(cover.begin(), cover.end(), 0.0f);
            bool any = false;
            for (int sub = 0; sub < 4; ++sub) {
                // The four sample lines sit in the middle of their quarter rows, at 0.125, 0.375,
                // 0.625 and 0.875 of a pixel.
                float y = row + (sub + 0.5f) / 4;
                xs.clear();
                for (std::size_t i = 0; i < pts.size(); ++i) {
                    V a = pts[i], b = pts[(i + 1) % pts.size()];
                    // Counting one end as inside and the other as outside means that a corner
                    // lying exactly on the sample line is not counted twice. It also skips level
                    // edges, so the division below cannot be by zero.
                    if ((a.y <= y) == (b.y <= y)) continue;
                    float x = a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
                    // Edges going down the canvas count +1 and those going up count -1. The sum
                    // from the left tells whether a stretch lies inside.
                    xs.push_back({x, a.y < b.y ? 1 : -1});
                }
                std::sort(xs.begin(), xs.end());
                int wind = 0;
                // The stretch between two neighbouring crossings is filled wherever the sum is not
                // zero. A shape that overlaps itself therefore stays solid: a sum of 2 fills just
                // as 1 does, where an even-odd test would leave a hole.
                for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
                    wind += xs[i].second;
                    if (wind == 0) continue;
                    Span(cover, xs[i].first, xs[i + 1].first);
                    any = true;
                }
            }
            if (!any) continue;
            for (int x = 0; x < _w; ++x) {
                // Each sub-row adds at most 1 to a cell, so a quarter of the sum is the covered
                // share. A pixel half covered on two of the four lines gets 0.5 * 2 / 4 = 0.25.
                // The minimum catches overlapping spans and rounding.
                float k = std::min(1.0f, cover[static_cast<std::size_t>(x)] / 4);
                if (k <= 0) continue;
                auto& d = _px[static_cast<std::size_t>(row * _w + x)];
                if (erase) {
                    // Only the alpha drops and the colour stays, so the soft edge of a hole keeps
                    // the hue of the shape it was cut from.
                    d.a *= 1 - k * c.a;
                    continue;
                }
                // Source-over blending for colours that are not premultiplied, hence the division
                // by the resulting alpha. White at 0.5 over opaque black gives oa = 1 and mid
                // grey; over an empty pixel it gives pure white at alpha 0.5.
                float sa = c.a * k, da = d.a * (1 - sa), oa = sa + da;
                if (oa <= 0) continue;
                d = C((c.r * sa + d.r * da) / oa, (c.g * sa + d.g * da) / oa, (c.b * sa + d.b * da) / oa, oa);
            }
        }
    }
    void Ellipse(V c, float rx, float ry, C col, float turn = 0, bool erase = false) {
        Poly(EllipsePts(c, rx, ry, turn), col, erase);
    }
    // Draws one rectangle per segment and a disc at each point, which rounds the ends and fills
    // the joints. The path is not closed, so callers repeat the first point for a ring. The pieces
    // are blended one after another, so a translucent colour is denser where they overlap.
    void Line(const std::vector<V>& pts, float width, C col) {
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            V a = pts[i], b = pts[i + 1], d = (b - a).Normalized(), n(-d.y * width / 2, d.x * width / 2);
            Poly({a + n, b + n, b - n, a - n}, col);
        }
        for (auto& p : pts) Ellipse(p, width / 2, width / 2, col);
    }
    // A filled shape with an outline of the given width around it.
    void Outlined(const std::vector<V>& pts, C fill, C line, float width = 0.025f) {
        // The order matters: the line straddles the edge and the fill then covers its inner half,
        // so an opaque shape shows about half the width, 0.0125 of the default 0.025. The list
        // must not be empty, since pts[0] is read.
        auto closed = pts;
        closed.push_back(pts[0]);
        Line(closed, width, line);
        Poly(pts, fill);
    }

    // Points run counter-clockwise from the right end, and turn is in radians. A small n gives a
    // polygon on purpose: 8 is used for octagonal lenses and 5 for the star tattoo.
    static std::vector<V> EllipsePts(V c, float rx, float ry, float turn = 0, int n = 44) {
        std::vector<V> pts;
        float cs = std::cos(turn), sn = std::sin(turn);
        for (int i = 0; i < n; ++i) {
            float t = 2 * kPi * i / n;
            V p(std::cos(t) * rx, std::sin(t) * ry);
            pts.push_back({c.x + p.x * cs - p.y * sn, c.y + p.x * sn + p.y * cs});
        }
        return pts;
    }

    Engine::SpritePtr ToSprite(const std::string& name) const {
        // The bounds start inside out, so the first visible pixel sets all four, and a maxX still
        // below zero means that nothing was painted. Pixels of about one 8-bit alpha step or less
        // do not count.
        int minX = _w, minY = _h, maxX = -1, maxY = -1;
        for (int y = 0; y < _h; ++y)
            for (int x = 0; x < _w; ++x)
                if (_px[static_cast<std::size_t>(y * _w + x)].a > 0.004f) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
                    maxY = std::max(maxY, y);
                }
        if (maxX < 0) return nullptr;
        // Both bounds are inclusive, hence the + 1.
        int w = maxX - minX + 1, h = maxY - minY + 1;
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4));
        // Adding 0.5 before the cut rounds to the nearest step: 0.5 becomes 128. The clamp comes
        // first so that blending errors cannot wrap around.
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                auto& p = _px[static_cast<std::size_t>((y + minY) * _w + x + minX)];
                auto* o = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
                o[0] = byte(p.r), o[1] = byte(p.g), o[2] = byte(p.b), o[3] = byte(p.a);
            }
        auto texture = Engine::Texture::FromPixels(w, h, rgba.data(), name);
        // The renderer's origin, in pixels from the cropped region's bottom-left corner.
        V pivot(-_x0 * CharacterArt::PixelsPerUnit - minX, (maxY + 1) - _y1 * CharacterArt::PixelsPerUnit);
        return std::make_shared<Engine::Sprite>(name, texture,
                                                Platform::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                                                pivot, CharacterArt::PixelsPerUnit);
    }

private:
    // Adds the part of each cell covered between a and b, in pixels, for one sample line. From
    // 2.25 to 4.5 it adds 0.75 to cell 2, 1 to cell 3 and 0.5 to cell 4.
    static void Span(std::vector<float>& cover, float a, float b) {
        if (b < a) std::swap(a, b);
        a = std::max(a, 0.0f);
        // The size less the two spare cells is the canvas width, so nothing is written past the
        // spare cells.
        b = std::min(b, static_cast<float>(cover.size() - 2));
        if (b <= a) return;
        int ia = static_cast<int>(a), ib = static_cast<int>(b);
        if (ia == ib) {
            cover[static_cast<std::size_t>(ia)] += b - a;
            return;
        }
        cover[static_cast<std::size_t>(ia)] += ia + 1 - a;
        for (int x = ia + 1; x < ib; ++x) cover[static_cast<std::size_t>(x)] += 1;
        cover[static_cast<std::size_t>(ib)] += b - ib;
    }

    float _x0, _y1;
    int _w = 1, _h = 1;
    // Row by row from the top, with colours not multiplied by their alpha.
    std::vector<C> _px;
};

// True if one of the words occurs anywhere in the text, even inside a longer word, and case
// counts. "ponytail" is found in "high ponytail" and "shirt" in "t-shirt", so many callers rely on
// the order of their tests or exclude the longer name.
bool Has(const std::string& text, std::initializer_list<const char*> words) {
    for (auto* w : words)
        if (text.find(w) != std::string::npos) return true;
    return false;
}

// A stable number 0..1 per asset and salt, so rows differ but stay the same run to run.
float Vary(const std::string& asset, int salt) {
    // An FNV-1a hash whose start value depends on the salt, followed by shifts and a
    // multiplication that spread the bits. The unsigned arithmetic wraps by definition, and the
    // cast to an unsigned byte keeps the result the same whether char is signed or not. A change
    // here changes the look of each row that uses it.
    std::uint32_t h = 2166136261u + static_cast<std::uint32_t>(salt) * 16777619u;
    for (char c : asset) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // There are 10000 steps from 0 to 0.9999, so 1 itself is never returned.
    return (h % 10000) / 10000.0f;
}

int RowNumber(const std::string& asset) {
    int n = 0;
    for (char c : asset)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return n;
}

// The face outline in head space, for heads and the things that follow the jaw.
std::vector<V> HeadShape(const std::string& name) {
    // The outline is a superellipse: ry is its half height, n its squareness (2 is a plain
    // ellipse, more is boxier, less is more pointed), and top and bottom steer the half width. The
    // first matching word wins, and a name without one, such as "oval", keeps these defaults. At
    // mid height k is 0.5, which gives 0.52 + 0.08 * 0.707, or about 0.577.
    float top = 0.6f, bottom = 0.52f, ry = 0.74f, n = 2.3f, chin = 0;
    if (Has(name, {"round"}))
        top = 0.64f, bottom = 0.6f, ry = 0.68f, n = 2.1f;
    else if (Has(name, {"square"}))
        top = 0.6f, bottom = 0.58f, ry = 0.7f, n = 3.6f;
    else if (Has(name, {"heart"}))
        top = 0.64f, bottom = 0.36f, ry = 0.73f, chin = 0.1f;
    else if (Has(name, {"long"}))
        top = 0.55f, bottom = 0.48f, ry = 0.8f;
    else if (Has(name, {"angular"}))
        top = 0.6f, bottom = 0.5f, ry = 0.74f, n = 1.6f;
    else if (Has(name, {"soft"}))
        top = 0.63f, bottom = 0.56f, ry = 0.71f, n = 2.0f;
    else if (Has(name, {"diamond"}))
        top = 0.5f, bottom = 0.42f, ry = 0.76f, n = 1.7f, chin = 0.05f;
    std::vector<V> pts;
    for (int i = 0; i < 64; ++i) {
        float t = 2 * kPi * i / 64, c = std::cos(t), s = std::sin(t);
        // The sign is taken off before the power and put back afterwards, because a negative base
        // with a fractional exponent has no real result.
        float y = (s < 0 ? -1 : 1) * std::pow(std::fabs(s), 2 / n) * ry;
        float k = (y / ry + 1) / 2; // 0 at the chin, 1 at the crown
        // The maximum keeps a rounding error at the chin from reaching the square root as a
        // negative number. The chin term is cubed so that it narrows the lower jaw and hardly
        // touches the cheeks: for "heart", halfway down (s = -0.5), it takes off only 0.0125.
        float w = bottom + (top - bottom) * std::sqrt(std::max(0.0f, k)) -
                  (s < 0 ? chin * std::pow(std::fabs(s), 3.0f) : 0);
        float x = (c < 0 ? -1 : 1) * std::pow(std::fabs(c), 2 / n) * w;
        pts.push_back({x, y});
    }
    return pts;
}

using Painter = std::function<void(Canvas&)>;

// ---------------------------------------------------------------- body and head

void DrawBody(Canvas& c) {
    // The torso comes first, since the neck below has to cover part of its upper outline.
    c.Outlined({{-1.0f, 0},
                {-1.0f, 0.9f},
                {-0.92f, 1.2f},
                {-0.6f, 1.36f},
                {-0.2f, 1.42f},
                {0.2f, 1.42f},
                {0.6f, 1.36f},
                {0.92f, 1.2f},
                {1.0f, 0.9f},
                {1.0f, 0}},
               kFill, kSkinLine);
    c.Outlined({{-0.17f, 1.3f}, {-0.17f, 1.95f}, {0.17f, 1.95f}, {0.17f, 1.3f}}, kFill, kSkinLine);
    // A strip without an outline, slightly narrower than the neck, wipes out the lines where neck
    // and torso cross but leaves the neck's side lines. The collar shading has to come after it,
    // or the strip would cover it.
    c.Poly({{-0.155f, 1.2f}, {-0.155f, 1.95f}, {0.155f, 1.95f}, {0.155f, 1.2f}}, kFill);
    c.Poly({{-0.4f, 1.42f}, {-0.2f, 1.32f}, {0.2f, 1.32f}, {0.4f, 1.42f}, {0.2f, 1.4f}, {-0.2f, 1.4f}}, kSkinLine);
}

void DrawHead(Canvas& c, const std::string& name) {
    auto shape = HeadShape(name);
    c.Outlined(shape, kFill, kSkinLine, 0.03f);
}

// Drawn for one side only; the other ear comes from the canvas's mirror. The caller decides elf
// from the asset, so the row name has no say in the ear's shape.
void DrawEar(Canvas& c, bool elf) {
    if (elf) {
        c.Outlined({{-0.06f, -0.18f}, {0.12f, -0.12f}, {0.34f, 0.32f}, {0.06f, 0.12f}, {-0.06f, 0.14f}}, kFill,
                   kSkinLine);
    } else {
        c.Outlined(Canvas::EllipsePts({0.02f, -0.02f}, 0.12f, 0.19f), kFill, kSkinLine);
        c.Line({{0.02f, 0.1f}, {0.08f, 0.02f}, {0.05f, -0.1f}}, 0.018f, kSkinLine);
    }
}

// ---------------------------------------------------------------- eyes

struct EyeForm {
    // rx and ry are half sizes and tilt is in radians. lidDrop is the share of the eye's height
    // that the upper lid covers: 0 leaves it open, and 0.5 brings the lid down to the middle.
    float rx = 0.12f, ry = 0.075f, lidDrop = 0, tilt = 0;
    bool lashes = false, sparkle = false;
};

// The tests are independent, so several words combine, and where two set the same field the later
// line wins: "round narrow" ends with ry 0.05. "hooded" takes the larger drop, so together with
// "monolid" it gives 0.35.
EyeForm EyeFormOf(const std::string& name) {
    EyeForm e;
    if (Has(name, {"round"})) e.ry = 0.095f;
    if (Has(name, {"monolid"})) e.ry = 0.055f, e.lidDrop = 0.25f;
    if (Has(name, {"hooded"})) e.lidDrop = std::max(e.lidDrop, 0.35f);
    if (Has(name, {"upturned"})) e.tilt = 0.15f;
    if (Has(name, {"downturned"})) e.tilt = -0.15f;
    if (Has(name, {"deep"})) e.ry = 0.065f, e.lidDrop = 0.2f;
    if (Has(name, {"wide"})) e.rx = 0.135f, e.ry = 0.1f;
    if (Has(name, {"narrow"})) e.ry = 0.05f;
    if (Has(name, {"lashes", "doe"})) e.lashes = true;
    if (Has(name, {"doe"})) e.ry = 0.105f, e.sparkle = true;
    return e;
}

// Paints one layer of an eye: white, lid, line or pupil; another part name paints nothing. All
// work from the same adjusted form, so that the white, the hole in the lid and the ink line agree.
// The changes for the expression must therefore come before the outline is built.
void DrawEyePart(Canvas& c, const EyeForm& form, const std::string& part, const std::string& shape, bool back) {
    EyeForm e = form;
    // A wink closes the front eye alone. When closed, the white stays empty, the lid keeps no hole
    // and the line becomes a shallow curve.
    bool closed = shape == "Closed" || (shape == "Wink" && !back);
    if (shape == "WideOpen") e.ry *= 1.4f, e.lidDrop = 0;
    if (shape == "Squint") e.ry *= 0.45f;
    if (shape == "Unsure") e.lidDrop = std::max(e.lidDrop, 0.3f);
    auto eye = Canvas::EllipsePts({0, 0}, e.rx, e.ry, e.tilt);
    if (part == "white") {
        if (!closed) c.Poly(eye, kEyeWhite);
    } else if (part == "lid") {
        // The lid is a patch with the eye cut out of it, so whatever is layered beneath shows only
        // through the opening.
        c.Poly({{-0.19f, -0.13f}, {0.19f, -0.13f}, {0.19f, 0.15f}, {-0.19f, 0.15f}}, kFill);
        if (!closed) {
            c.Poly(eye, kFill, true);
            // Refills the top of the hole for a drooping lid, and so has to follow the cut. For
            // "monolid" the edge lies at 0.055 * (1 - 2 * 0.25) = 0.0275, which leaves the lower
            // three quarters of the eye's height open.
            if (e.lidDrop > 0)
                c.Poly({{-0.2f, e.ry * (1 - 2 * e.lidDrop)},
                        {0.2f, e.ry * (1 - 2 * e.lidDrop) + e.tilt * 0.1f},
                        {0.2f, 0.2f},
                        {-0.2f, 0.2f}},
                       kFill);
        }
    } else if (part == "line") {
        if (closed) {
            c.Line({{-e.rx, 0.005f}, {-e.rx * 0.5f, -0.03f}, {0, -0.04f}, {e.rx * 0.5f, -0.03f}, {e.rx, 0.005f}},
                   0.022f, kInk);
            if (e.lashes) c.Line({{e.rx * 0.6f, -0.03f}, {e.rx * 0.9f, -0.07f}}, 0.014f, kInk);
            return;
        }
        // The same lid edge as in the "lid" layer; if the two formulas part, the ink line leaves
        // the edge of the skin.
        float top = e.ry * (1 - 2 * e.lidDrop);
        std::vector<V> arc;
        for (int i = 0; i <= 12; ++i) {
            float t = kPi * i / 12;
            float y = std::sin(t) * e.ry;
            // Cuts the arc off at the lid edge; the small sine keeps the cut stretch slightly
            // bowed instead of dead flat.
            if (e.lidDrop > 0) y = std::min(y, top + std::sin(t) * 0.01f);
            float x = std::cos(t) * e.rx;
            // The same turn as in EllipsePts, done by hand because the lid has already cut the
            // arc.
            arc.push_back({x * std::cos(e.tilt) - y * std::sin(e.tilt), x * std::sin(e.tilt) + y * std::cos(e.tilt)});
        }
        c.Line(arc, e.lashes ? 0.03f : 0.02f, kInk);
        // The lashes start at arc points 2, 4 and 6, which are 30, 60 and 90 degrees, so they
        // stand on the outer half of the lid. The mirror puts them on the outer side of the back
        // eye too.
        if (e.lashes)
            for (int i = 1; i < 4; ++i) c.Line({arc[i * 2], arc[i * 2] + V(0.03f, 0.045f)}, 0.012f, kInk);
        c.Line({{-e.rx * 0.6f, -e.ry * 1.05f}, {0, -e.ry * 1.2f}, {e.rx * 0.6f, -e.ry * 1.05f}}, 0.008f,
               C(0.3f, 0.2f, 0.18f, 0.45f));
        if (e.sparkle) c.Ellipse({0.035f, 0.03f}, 0.018f, 0.018f, C(1, 1, 1, 0.9f));
    } else if (part == "pupil") {
        c.Ellipse({0, 0}, 0.035f, 0.035f, kFill);
    }
}

void DrawIris(Canvas& c) {
    // The lighter disc is 0.012 smaller in radius, and what remains of this one is the dark rim.
    c.Ellipse({0, 0}, 0.07f, 0.07f, kLine);
    c.Ellipse({0, 0}, 0.058f, 0.058f, kFill);
    c.Ellipse({0.025f, 0.025f}, 0.014f, 0.014f, C(1, 1, 1, 1));
}

// ---------------------------------------------------------------- brows, nose, mouth

void DrawBrow(Canvas& c, const std::string& name, const std::string& shape, bool back) {
    // The row name sets the brow's resting form and the expression is then added on top. That
    // order matters because the name tests assign while the expression tests mostly add: "arched"
    // with "Curved" gives an arch of 0.06 + 0.05 = 0.11.
    float width = 0.035f, arch = 0.03f, lift = 0, innerDrop = 0, len = 0.14f;
    if (Has(name, {"thick", "bushy"})) width = 0.055f;
    if (Has(name, {"thin"})) width = 0.022f;
    if (Has(name, {"arched"})) arch = 0.06f;
    if (Has(name, {"straight"})) arch = 0.005f;
    if (Has(name, {"angled"})) innerDrop = 0.02f, arch = 0.05f;
    if (Has(name, {"feathered"})) len = 0.15f;
    if (shape == "Frown") innerDrop += 0.05f, lift -= 0.02f;
    if (shape == "RaisedBoth" || (shape == "RaisedBack" && back) || (shape == "RaisedFront" && !back)) lift += 0.06f;
    if (shape == "Curved") arch += 0.05f, lift += 0.02f;
    // The inner end points to the face's middle (negative x on the front brow).
    std::vector<V> pts;
    for (int i = 0; i <= 8; ++i) {
        float t = i / 8.0f, x = -len + 2 * len * t;
        // The arch is zero at both ends and full in the middle, and the inner drop fades out
        // towards the outer end. "angled" with "Frown" puts the inner end at -0.02 - 0.07 = -0.09
        // and the outer end at -0.02.
        float y = lift + arch * std::sin(t * kPi) - innerDrop * (1 - t);
        pts.push_back({x, y});
    }
    c.Line(pts, width, kLine);
    if (Has(name, {"bushy", "feathered"}))
        for (int i = 1; i < 8; i += 2) c.Line({pts[i], pts[i] + V(0.02f, 0.03f)}, width * 0.4f, kLine);
}

// For the elf and alien noses the caller passes the asset name instead of the row name, which is
// why those two are compared whole. The alien nose is two nostrils and nothing more.
void DrawNose(Canvas& c, const std::string& name) {
    C shade(0.45f, 0.25f, 0.2f, 0.55f);
    if (name == "NoseAlien") {
        c.Ellipse({-0.035f, -0.02f}, 0.015f, 0.01f, C(0.1f, 0.2f, 0.1f, 0.7f));
        c.Ellipse({0.035f, -0.02f}, 0.015f, 0.01f, C(0.1f, 0.2f, 0.1f, 0.7f));
        return;
    }
    // w is the half width of the base and len the length of the bridge. hook moves the middle of
    // the bridge line sideways: 0.03 bulges it out, while the elf's -0.03 pulls it in.
    float w = 0.07f, len = 0.2f, hook = 0;
    if (Has(name, {"broad", "wide", "strong"})) w = 0.1f;
    if (Has(name, {"petite", "button", "snub"})) w = 0.055f, len = 0.13f;
    if (Has(name, {"roman", "hooked"})) hook = 0.03f;
    if (name == "NoseElf") w = 0.05f, len = 0.16f, hook = -0.03f;
    c.Line({{0.02f, len}, {0.04f + hook, len * 0.4f}, {0.05f, 0.0f}}, 0.018f, shade);
    c.Line({{-w, -0.02f}, {-w * 0.5f, -0.05f}, {0, -0.04f}, {w * 0.5f, -0.05f}, {w, -0.02f}}, 0.02f, shade);
    c.Ellipse({-w * 0.55f, -0.03f}, 0.018f, 0.011f, C(0.3f, 0.15f, 0.12f, 0.55f));
    c.Ellipse({w * 0.55f, -0.03f}, 0.018f, 0.011f, C(0.3f, 0.15f, 0.12f, 0.55f));
}

// w is the half width, and the other two are the thickness of the lips at the middle; both thin
// out to nothing at the corners.
struct MouthForm {
    float w = 0.2f, upper = 0.035f, lower = 0.045f;
};

MouthForm MouthFormOf(const std::string& name) {
    MouthForm m;
    if (Has(name, {"wide", "broad"})) m.w = 0.26f;
    if (Has(name, {"small"})) m.w = 0.15f;
    if (Has(name, {"full"})) m.upper = 0.05f, m.lower = 0.065f;
    if (Has(name, {"thin"})) m.upper = 0.02f, m.lower = 0.025f;
    if (Has(name, {"cupid"})) m.upper = 0.05f;
    return m;
}

// The opening of an open mouth shape, or empty for a closed one; `curve` bends the lip line.
struct MouthShapeForm {
    // curve is how far the corners rise above the middle, so a negative one is a frown. width
    // scales the mouth's half width. open and openTop are how far the opening reaches below and
    // above the lip line. A round above zero swaps the curved outline for an ellipse.
    float curve = 0, width = 1, open = 0, openTop = 0, round = 0;
    bool teeth = false, tongue = false, asym = false;
};

// The expression names are compared whole, and an unknown one keeps the defaults: a straight,
// closed mouth.
MouthShapeForm ShapeFormOf(const std::string& shape) {
    MouthShapeForm s;
    if (shape == "Smile") s.curve = 0.05f;
    if (shape == "Frown") s.curve = -0.05f;
    if (shape == "BigSmile") s.curve = 0.06f, s.width = 1.25f, s.open = 0.13f, s.teeth = true, s.tongue = true;
    if (shape == "OpenSmile") s.curve = 0.04f, s.open = 0.08f, s.tongue = true;
    if (shape == "Grimace") s.width = 1.25f, s.open = 0.05f, s.openTop = 0.04f, s.teeth = true, s.curve = -0.02f;
    if (shape == "Grr") s.width = 1.1f, s.open = 0.04f, s.openTop = 0.03f, s.teeth = true, s.curve = -0.04f;
    if (shape == "Pout") s.width = 0.7f, s.curve = -0.02f;
    if (shape == "Smooch") s.width = 0.45f, s.round = 1;
    if (shape == "Oh") s.width = 0.5f, s.open = 0.07f, s.openTop = 0.05f, s.round = 1;
    if (shape == "Ahh") s.width = 0.7f, s.open = 0.16f, s.openTop = 0.06f, s.round = 1, s.tongue = true;
    if (shape == "Eurgh")
        s.width = 1.05f, s.open = 0.06f, s.openTop = 0.01f, s.curve = -0.05f, s.asym = true, s.tongue = true;
    return s;
}

// The outline of the hole. It is used both to fill the inside of the mouth and to cut the lips, so
// the two layers fit each other.
std::vector<V> MouthOpening(const MouthForm& m, const MouthShapeForm& s) {
    float w = m.w * s.width;
    // The ellipse spans from -open to openTop: "Oh" has 0.07 and 0.05, which gives a centre at
    // -0.01 and a half height of 0.06, thus -0.07 to 0.05.
    if (s.round > 0)
        return Canvas::EllipsePts({0, -s.open * 0.5f + s.openTop * 0.5f}, w * 0.5f, (s.open + s.openTop) * 0.5f);
    std::vector<V> pts;
    for (int i = 0; i <= 12; ++i) {
        float t = i / 12.0f, x = -w + 2 * w * t, edge = std::sin(t * kPi);
        float y = s.curve * (x * x) / (w * w) * 1.0f + s.openTop * edge + (s.asym ? 0.02f * (t - 0.5f) : 0);
        pts.push_back({x, y});
    }
    // The lower edge runs back from right to left, so the two edges form one loop. The sine is
    // zero at both corners, where the edges meet.
    for (int i = 12; i >= 0; --i) {
        float t = i / 12.0f, x = -w + 2 * w * t, edge = std::sin(t * kPi);
        float y = s.curve * (x * x) / (w * w) - s.open * edge;
        pts.push_back({x, y});
    }
    return pts;
}

// Paints the inside, the gloss or, for any other part name, the lips. The lips are cut open over
// the hole, so the inside can lie beneath them as a sprite of its own.
void DrawMouthPart(Canvas& c, const std::string& name, const std::string& shape, const std::string& part) {
    auto m = MouthFormOf(name);
    auto s = ShapeFormOf(shape);
    float w = m.w * s.width;
    bool open = s.open > 0;
    if (part == "inside") {
        // A closed mouth has no inside, so the canvas stays empty and the caller gets a null
        // sprite.
        if (!open) return;
        auto hole = MouthOpening(m, s);
        c.Poly(hole, kMouthInside);
        if (s.teeth)
            c.Poly({{-w * 0.8f, s.openTop + 0.01f},
                    {w * 0.8f, s.openTop + 0.01f},
                    {w * 0.7f, -0.03f},
                    {-w * 0.7f, -0.03f}},
                   kTeeth);
        if (s.tongue) c.Ellipse({0, -s.open * 0.85f}, w * 0.45f, s.open * 0.35f, kTongue);
        c.Poly(hole, C(0, 0, 0, 0), false);
        return;
    }
    if (part == "gloss") {
        // A highlight to one side on the lower lip; it moves down with the opening so that it
        // stays with the lip.
        c.Ellipse({w * 0.25f, -m.lower * 0.7f - s.open * 0.6f}, w * 0.25f, m.lower * 0.3f, C(1, 1, 1, 0.9f));
        return;
    }
    // Lips: an upper and a lower lip around the line (or the opening).
    if (s.round > 0) {
        // The lips are the opening's ellipse grown by the lower lip's thickness on all sides. A
        // closed "Smooch" of default width has a half width of 0.045 + 0.045 = 0.09 and a half
        // height of 0.054.
        float ry = open ? (s.open + s.openTop) * 0.5f + m.lower : m.lower * 1.2f;
        c.Outlined(Canvas::EllipsePts({0, open ? -s.open * 0.5f + s.openTop * 0.5f : 0}, w * 0.5f + m.lower, ry),
                   C(0.9f, 0.9f, 0.9f, 1), kLine, 0.02f);
        // The cut has to follow the outlined shape, since erasing only affects what is already
        // painted.
        if (open)
            c.Poly(MouthOpening(m, s), kFill, true);
        else
            c.Line({{-w * 0.2f, 0}, {w * 0.2f, 0}}, 0.015f, kLine);
        return;
    }
    std::vector<V> upper, lower;
    for (int i = 0; i <= 12; ++i) {
        float t = i / 12.0f, x = -w + 2 * w * t, edge = std::sin(t * kPi);
        float base = s.curve * (x * x) / (w * w);
        // The absolute sine is zero at the middle and highest a quarter of the way in from each
        // corner, which gives two peaks with a dip between them.
        float bow = Has(name, {"cupid"}) ? 0.015f * std::fabs(std::sin(t * 2 * kPi)) : 0;
        // Uses the same curve and sine as MouthOpening, so that after the cut below a lip of
        // m.upper above and m.lower below is left at the middle.
        upper.push_back({x, base + s.openTop * edge + (m.upper + bow) * edge});
        lower.push_back({x, base - s.open * edge - m.lower * edge});
    }
    std::vector<V> outline = upper;
    // The lower edge is added in reverse to make one loop; in the same order as the upper edge the
    // outline would cross itself.
    for (auto it = lower.rbegin(); it != lower.rend(); ++it) outline.push_back(*it);
    c.Outlined(outline, C(0.9f, 0.9f, 0.9f, 1), kLine, 0.02f);
    if (open) {
        c.Poly(MouthOpening(m, s), kFill, true);
    } else {
        std::vector<V> line;
        for (int i = 0; i <= 12; ++i) {
            float t = i / 12.0f, x = -w + 2 * w * t;
            line.push_back({x, s.curve * (x * x) / (w * w)});
        }
        c.Line(line, 0.018f, kLine);
    }
}

// ---------------------------------------------------------------- make-up, details, facial hair

// Face details and blush are drawn for the widest face and shown only inside the head's shape, so
// freckles, rosy cheeks and contours reach the edge of any face without spilling past it.
void DrawFaceDetail(Canvas& c, const std::string& name) {
    C spot(0.55f, 0.33f, 0.22f, 0.55f);
    // The freckles alternate between the sides, from 0.14 to 0.64 off the middle. The salts 0 to
    // 29 for x and 40 to 69 for y do not meet, so the two are unrelated, and the same name gives
    // the same pattern on each run.
    if (Has(name, {"freckles"}))
        for (int i = 0; i < 30; ++i) {
            float side = i % 2 ? 1.0f : -1.0f;
            c.Ellipse({side * (0.14f + 0.5f * Vary(name, i)), -0.06f - 0.18f * Vary(name, i + 40)}, 0.012f, 0.012f,
                      spot);
        }
    if (Has(name, {"beauty spot"})) c.Ellipse({0.22f, -0.36f}, 0.018f, 0.018f, C(0.25f, 0.12f, 0.08f, 0.9f));
    if (Has(name, {"rosy"})) {
        c.Ellipse({0.42f, -0.2f}, 0.17f, 0.08f, C(0.95f, 0.45f, 0.45f, 0.28f));
        c.Ellipse({-0.42f, -0.2f}, 0.17f, 0.08f, C(0.95f, 0.45f, 0.45f, 0.28f));
    }
    if (Has(name, {"dimples"})) {
        c.Line({{0.27f, -0.38f}, {0.29f, -0.44f}}, 0.014f, C(0.45f, 0.25f, 0.2f, 0.5f));
        c.Line({{-0.27f, -0.38f}, {-0.29f, -0.44f}}, 0.014f, C(0.45f, 0.25f, 0.2f, 0.5f));
    }
    if (Has(name, {"scar"}))
        c.Line({{0.66f, 0.42f}, {0.4f, 0.26f}, {0.28f, 0.16f}, {0.26f, 0.1f}}, 0.02f, C(0.85f, 0.5f, 0.5f, 0.8f));
}

void DrawBlush(Canvas& c, const std::string& name) {
    if (Has(name, {"none"})) return;
    // A contour runs under the cheekbone out to the face's edge.
    const bool contour = Has(name, {"contour"});
    float y = Has(name, {"apples"}) ? -0.18f : contour ? -0.16f : -0.22f, rx = contour ? 0.24f : 0.13f,
          ry = contour ? 0.05f : 0.07f, x = contour ? 0.52f : 0.36f;
    // The angle is multiplied by the side below, so both contours rise towards the outer edge of
    // the face.
    float turn = contour ? 0.45f : 0;
    // Four shrinking ellipses at alpha 0.2 pile up into a soft edge: the outermost ring stays at
    // 0.2, while the middle reaches 1 - 0.8^4, or about 0.59.
    for (float side : {1.0f, -1.0f})
        for (int k = 0; k < 4; ++k)
            c.Ellipse({side * x, y}, rx * (1 - k * 0.2f), ry * (1 - k * 0.2f), C(1, 1, 1, 0.2f), side * turn);
}

void DrawEyeshadow(Canvas& c, const std::string& name) {
    if (Has(name, {"none"})) return;
    float ry = Has(name, {"smoky"}) ? 0.13f : 0.1f;
    std::vector<V> band;
    for (int i = 0; i <= 12; ++i) {
        float t = kPi * i / 12;
        band.push_back({std::cos(t) * 0.15f, std::sin(t) * ry + 0.01f});
    }
    // The way back along a smaller arc turns the half disc into a band that leaves the eye free.
    // The arc's size is fixed and does not follow the eye row.
    for (int i = 12; i >= 0; --i) {
        float t = kPi * i / 12;
        band.push_back({std::cos(t) * 0.12f, std::sin(t) * 0.07f});
    }
    c.Poly(band, C(1, 1, 1, 0.75f));
    if (Has(name, {"winged"})) c.Poly({{0.12f, 0.03f}, {0.22f, 0.09f}, {0.13f, 0.08f}}, C(1, 1, 1, 0.9f));
    if (Has(name, {"glitter"}))
        for (int i = 0; i < 8; ++i)
            c.Ellipse({-0.1f + 0.2f * Vary(name, i), 0.06f + 0.04f * Vary(name, i + 9)}, 0.008f, 0.008f, C(1, 1, 1, 1));
}

// Builds the beard from the outline of the named head, so it fits that jaw alone; Draw passes
// "oval" for each face. Apart from stubble, which returns early, the sections add up: "van dyke"
// goes through the beard and the moustache.
void DrawFacialHair(Canvas& c, const std::string& name, const std::string& head) {
    if (Has(name, {"clean"})) return;
    // The jaw below the cheeks, from the face outline.
    auto face = HeadShape(head);
    std::vector<V> jaw;
    for (auto& p : face)
        if (p.y < -0.05f) jaw.push_back(p);
    // Sorted by x the points follow the jaw from the left ear under the chin to the right, which
    // the regions below need to close without crossing.
    std::sort(jaw.begin(), jaw.end(), [](V a, V b) { return a.x < b.x; });
    // The jaw line closed by a level edge at the height top. A positive inset moves the jaw
    // outwards: 0.03 widens x by 3 percent and lowers y by 0.015.
    auto region = [&](float top, float inset) {
        std::vector<V> pts;
        for (auto& p : jaw) pts.push_back({p.x * (1 + inset), p.y - inset * 0.5f});
        pts.push_back({jaw.back().x, top});
        pts.push_back({jaw.front().x, top});
        return pts;
    };
    C mouthCut(1, 1, 1, 1);
    // Keeps a hole round the mouth free. It erases, so it must be called after the hair it is to
    // cut, and whatever is drawn later may reach over it.
    auto cutMouth = [&](float scale) { c.Ellipse({0, -0.44f}, 0.17f * scale, 0.07f * scale, mouthCut, 0, true); };
    if (Has(name, {"stubble"})) {
        float a = Has(name, {"light"}) ? 0.12f : 0.2f;
        // Along the jaw and the upper lip only, so the cheeks keep the skin.
        std::vector<V> band;
        for (auto& p : jaw)
            if (p.y < -0.3f) band.push_back(p);
        // Adds the inner edge in reverse order, which closes the strip. The count is taken before
        // the loop, so only the original points are copied. The point (0.3, -0.6) gets the partner
        // (0.216, -0.512).
        for (std::size_t i = band.size(); i-- > 0;) band.push_back({band[i].x * 0.72f, band[i].y * 0.72f - 0.08f});
        c.Poly(band, C(1, 1, 1, a));
        c.Poly({{-0.2f, -0.29f}, {0.2f, -0.29f}, {0.16f, -0.36f}, {-0.16f, -0.36f}}, C(1, 1, 1, a));
        cutMouth(1.0f);
        return;
    }
    bool beard = Has(name, {"beard", "chin strap", "van dyke"});
    if (beard) {
        float top = Has(name, {"chin strap"}) ? -0.35f : -0.15f;
        auto pts = region(top, 0.03f);
        // Puts a point far down next to the chin, which pulls the beard to a tip. The oval outline
        // has 31 jaw points, and with the two top corners the index is 33 / 2 - 2 = 14, right
        // beside the middle one at 15.
        if (Has(name, {"long"})) pts.insert(pts.begin() + static_cast<long>(pts.size() / 2 - 2), V(0, -1.05f));
        if (Has(name, {"boxed"})) pts.insert(pts.begin() + static_cast<long>(pts.size() / 2 - 2), V(0, -0.88f));
        c.Outlined(pts, kShade, kLine, 0.02f);
        // Rubs out the beard just filled, by means of a slightly larger region, and then draws a
        // tuft on the chin. The moustache follows further down.
        if (Has(name, {"van dyke"}))
            c.Poly(region(-0.12f, 0.04f), kFill, true),
                c.Outlined({{-0.1f, -0.55f}, {0.1f, -0.55f}, {0, -0.85f}}, kShade, kLine, 0.02f);
        // A chin strap gets a wider gap round the mouth. The moustache comes after this cut, so it
        // is not trimmed.
        cutMouth(Has(name, {"chin strap"}) ? 1.4f : 1.05f);
    }
    if (Has(name, {"goatee", "soul"})) {
        float w = Has(name, {"soul"}) ? 0.04f : 0.12f;
        c.Outlined({{-w, -0.54f}, {w, -0.54f}, {w * 0.6f, -0.72f}, {0, -0.76f}, {-w * 0.6f, -0.72f}}, kShade, kLine,
                   0.02f);
    }
    // "full", "boxed" and "long" are here because those beards include a moustache.
    if (Has(name, {"moustache", "goatee", "van dyke", "full", "boxed", "long"})) {
        // The ends turn up instead of down: from 0.18 out at -0.4 to 0.28 out at -0.26.
        bool handle = Has(name, {"handlebar"});
        c.Outlined({{-0.2f, -0.36f},
                    {-0.05f, -0.28f},
                    {0, -0.3f},
                    {0.05f, -0.28f},
                    {0.2f, -0.36f},
                    {handle ? 0.28f : 0.18f, handle ? -0.26f : -0.4f},
                    {0.02f, -0.36f},
                    {-0.02f, -0.36f},
                    {handle ? -0.28f : -0.18f, handle ? -0.26f : -0.4f}},
                   kShade, kLine, 0.02f);
    }
    if (Has(name, {"sideburns"}))
        for (float side : {1.0f, -1.0f})
            c.Poly({{side * 0.5f, 0.1f}, {side * 0.6f, 0.1f}, {side * 0.56f, -0.2f}, {side * 0.47f, -0.2f}}, kShade);
}

// ---------------------------------------------------------------- hair

struct HairForm {
    // Lengths are in head units, and 0 means that there is no such hair. hairline is the height at
    // which the cap ends, and fringe is taken off it. The sign of part is the side of the parting;
    // a size of 2 instead of 1 marks a fringe swept across the brow.
    float volume = 0.06f, hairline = 0.35f, sideLength = 0, backLength = 0, fringe = 0, part = 0, alpha = 1;
    bool spiky = false, crest = false, quiff = false, curly = false, bun = false, highTail = false, lowTail = false,
         pigtails = false, braid = false, beehive = false, rolls = false, bald = false, waves = false;
};

// The words in n choose the style and the asset varies it a little. The tests build on each other,
// so their order is part of the result. "long bob" gets its sides from "bob", is then given length
// 1.0 and a back by "long", and loses the back again one line later: long sides, no hair behind.
HairForm HairFormOf(const std::string& n, const std::string& asset) {
    HairForm h;
    // The three salts make volume, parting side and fringe vary independently. The volume starts
    // between 0.04 and 0.1 until a style below replaces it.
    h.volume = 0.04f + 0.06f * Vary(asset, 1);
    h.part = Vary(asset, 2) < 0.5f ? -1.0f : 1.0f;
    if (Has(n, {"bald"})) h.bald = true;
    if (Has(n, {"shaved", "buzz"})) h.alpha = Has(n, {"buzz"}) ? 0.85f : 0.5f, h.volume = 0.0f, h.hairline = 0.42f;
    if (Has(n, {"receding"})) h.hairline = 0.5f, h.volume = 0.02f;
    if (Has(n, {"crop", "ivy", "comb", "neat", "parting", "slick"})) h.fringe = 0.1f * Vary(asset, 3);
    if (Has(n, {"slick"})) h.volume = 0.03f, h.hairline = 0.45f;
    if (Has(n, {"quiff", "pompadour", "rockabilly"})) h.quiff = true, h.hairline = 0.48f;
    if (Has(n, {"mohawk"})) h.crest = true;
    if (Has(n, {"spiky", "bedhead", "messy", "tousled"})) h.spiky = true;
    if (Has(n, {"curtains", "mop", "bowl", "emo", "fringe", "bangs", "pixie"}))
        h.fringe = Has(n, {"bowl", "emo", "mop"}) ? 0.32f : 0.2f;
    if (Has(n, {"curtains", "mop", "shaggy", "bob", "surfer", "mullet", "medium", "layers"}))
        h.sideLength = Has(n, {"long bob"}) ? 0.95f : 0.65f;
    if (Has(n, {"bob"})) h.fringe = std::max(h.fringe, 0.15f);
    if (Has(n, {"long", "loose", "straight", "waves", "blow", "mermaid", "layers", "flowing"}))
        h.sideLength = 1.0f, h.backLength = 1.5f;
    if (Has(n, {"long bob"})) h.backLength = 0;
    if (Has(n, {"shaggy"})) h.backLength = std::max(h.backLength, 0.9f), h.spiky = true;
    // "wave" is also found in "waves", so wavy hair counts as curly here, and the minimum volume
    // holds for it too.
    if (Has(n, {"wave", "curl", "afro", "coil", "perm"})) h.curly = true, h.volume = std::max(h.volume, 0.14f);
    if (Has(n, {"afro"})) h.volume = 0.3f;
    if (Has(n, {"waves"})) h.waves = true;
    // Has to follow the length tests, because hair that is put up takes back whatever length they
    // set.
    if (Has(n, {"bun"})) h.bun = true, h.sideLength = 0, h.backLength = 0, h.hairline = 0.42f;
    if (Has(n, {"high ponytail"})) h.highTail = true;
    // "high ponytail" also contains "ponytail", so the high tail is tested first and excluded
    // here.
    if (Has(n, {"low ponytail", "ponytail"}) && !h.highTail) h.lowTail = true;
    if (Has(n, {"pigtail", "bunches"})) h.pigtails = true;
    if (Has(n, {"braid", "plait"})) h.braid = true;
    if (Has(n, {"beehive"})) h.beehive = true;
    if (Has(n, {"victory", "rolls"})) h.rolls = true;
    if (Has(n, {"side swept", "asymmetric", "emo"})) h.part *= 2;
    return h;
}

// Under a hat the hair keeps its length and fringe, but nothing stands up over the crown: no
// volume, quiff, crest, spikes or curls on top, no bun or beehive, and a high ponytail hangs low.
HairForm FlattenedUnderHat(HairForm h) {
    // Works on its own copy. Both DrawHairPart and Draw apply it, so that the bones match what is
    // painted. With the crest gone a mohawk is drawn as an ordinary cap, and curls turn into waves
    // so that a long back keeps its wavy hem.
    h.volume = std::min(h.volume, 0.015f);
    h.quiff = h.crest = h.spiky = h.bun = h.beehive = h.rolls = false;
    if (h.curly) h.curly = false, h.waves = true;
    if (h.highTail) h.highTail = false, h.lowTail = true;
    return h;
}

// Paints either the hair behind the head or the cap in front of it, from the same form. Bald rows
// paint nothing in both cases.
void DrawHairPart(Canvas& c, const std::string& n, const std::string& asset, bool back, bool underHat) {
    auto h = HairFormOf(n, asset);
    if (underHat) h = FlattenedUnderHat(h);
    if (h.bald) return;
    C fill(1, 1, 1, h.alpha), shade(0.82f, 0.82f, 0.82f, h.alpha);
    // The cap follows an ellipse that grows with the volume, a little faster in height than in
    // width: an afro's 0.3 gives 0.94 by 1.14.
    float rx = 0.64f + h.volume, ry = 0.78f + h.volume * 1.2f;
    if (back) {
        bool any = false;
        if (h.backLength > 0) {
            // A full length of 1.5 ends at -1.35. HairBones uses the same formula, so the springs
            // reach the hem.
            float bottom = 0.15f - h.backLength;
            std::vector<V> pts{{-rx - 0.05f, 0.0f}};
            for (int i = 0; i <= 16; ++i) {
                float t = kPi * i / 16;
                pts.push_back({-std::cos(t) * rx, std::sin(t) * ry});
            }
            pts.push_back({rx + 0.05f, 0});
            // Wavy hair gets more points along the hem; each second one is raised by 0.06.
            int waves = h.waves || h.curly ? 7 : 3;
            for (int i = 0; i <= waves; ++i) {
                float t = i / static_cast<float>(waves);
                // The hem runs from right to left, because the points so far went up on the left,
                // over the crown and down on the right.
                float x = rx + 0.12f - (2 * rx + 0.24f) * t;
                pts.push_back({x, bottom + ((i % 2) ? 0.06f : 0.0f) + 0.1f * std::sin(t * kPi) * 0});
            }
            c.Outlined(pts, shade, kLine, 0.025f);
            any = true;
        }
        // The tail hangs on the side of the parting. HairBones repeats these heights and the side.
        if (h.lowTail || h.highTail) {
            float y = h.highTail ? 0.55f : 0.05f, side = h.part;
            c.Outlined({{side * 0.45f, y + 0.12f},
                        {side * 0.8f, y},
                        {side * 0.85f, y - 0.7f},
                        {side * 0.72f, y - 0.95f},
                        {side * 0.6f, y - 0.6f},
                        {side * 0.45f, y - 0.05f}},
                       shade, kLine, 0.025f);
            any = true;
        }
        if (h.pigtails)
            for (float side : {1.0f, -1.0f})
                c.Outlined({{side * 0.55f, 0.3f},
                            {side * 0.85f, 0.2f},
                            {side * 0.95f, -0.45f},
                            {side * 0.8f, -0.7f},
                            {side * 0.66f, -0.35f}},
                           shade, kLine, 0.025f),
                    any = true;
        // Six overlapping ellipses, each 0.2 lower and a little narrower than the last. They are
        // drawn from the top down, so each one lies over the end of the one above.
        if (h.braid) {
            for (int i = 0; i < 6; ++i)
                c.Outlined(Canvas::EllipsePts({0.0f, -0.1f - i * 0.2f}, 0.12f - i * 0.008f, 0.12f), shade, kLine,
                           0.02f);
            any = true;
        }
        if (h.bun) c.Outlined(Canvas::EllipsePts({0, ry + 0.08f}, 0.24f, 0.2f), shade, kLine, 0.025f), any = true;
        if (h.beehive)
            c.Outlined(Canvas::EllipsePts({0, ry + 0.1f}, rx * 0.85f, 0.45f), shade, kLine, 0.025f), any = true;
        if (!any) return;
        return;
    }
    // Front: the cap over the crown down to the hairline, with its fringe and side locks.
    std::vector<V> cap;
    // The lowest edge of the cap over the brow: a bowl cut has 0.35 - 0.32 = 0.03.
    float line = h.hairline - h.fringe;
    int steps = 24;
    // The outline goes over the crown from right to left, down the left lock, across the brow and
    // down the right lock. The points added below must keep this order, or the shape folds over.
    for (int i = 0; i <= steps; ++i) {
        float t = kPi * i / steps;
        float x = std::cos(t) * rx, y = std::sin(t) * ry;
        // Odd points are pushed outwards to make spikes; those nearest the temples are left alone
        // so that the sides start smoothly.
        if (h.spiky && i % 2 == 1 && i > 2 && i < steps - 2) x *= 1.08f, y *= 1.12f;
        if (h.curly) {
            float bump = 0.05f * (i % 2);
            x *= 1 + bump, y *= 1 + bump;
        }
        // A single hump between 36 and 99 degrees, highest at 0.22 midway, so it leans to one side
        // of the crown.
        if (h.quiff && t > kPi * 0.2f && t < kPi * 0.55f) y += 0.22f * std::sin((t - kPi * 0.2f) / (kPi * 0.35f) * kPi);
        // Nothing of the dome falls below the hairline, so its ends run level there before the
        // locks begin.
        cap.push_back({x, std::max(y, line)});
    }
    // Without side hair the locks end at the hairline; a length of 0.65 takes them to -0.45. The
    // fixed -1.1 for long hair below is also where the front springs in HairBones end.
    float sideBottom = h.sideLength > 0 ? 0.2f - h.sideLength : line;
    // Long hair falls over the shoulders in front of the body.
    if (h.backLength > 0) sideBottom = -1.1f;
    float lock = h.backLength > 0 ? 0.26f : 0.17f;
    // Sides reach down past the ears, then the hairline runs back across the brow.
    cap.push_back({-rx - (h.backLength > 0 ? 0.08f : 0), sideBottom});
    cap.push_back({-rx + lock, sideBottom});
    cap.push_back({-0.5f, line - 0.05f});
    for (int i = 0; i <= 10; ++i) {
        float t = i / 10.0f, x = -0.5f + t;
        // The brow line is lowest at the parting, x = 0.15 * part, and rises away from it; a deep
        // fringe flattens that slope to 0.4.
        float y = line + 0.1f * std::fabs(x - 0.15f * h.part) * (h.fringe > 0.15f ? 0.4f : 1.0f);
        // A swept fringe is a straight slope instead: with part at 2 it climbs from 0.1 below the
        // line on the left to 0.15 above it on the right, and with -2 the other way round.
        if (h.part > 1.5f || h.part < -1.5f) y = line + (h.part > 0 ? t : 1 - t) * 0.25f - 0.1f;
        if (h.spiky) y += (i % 2) * 0.05f;
        cap.push_back({x, y});
    }
    cap.push_back({0.5f, line - 0.05f});
    cap.push_back({rx - lock, sideBottom});
    cap.push_back({rx + (h.backLength > 0 ? 0.08f : 0), sideBottom});
    // The shaved sides are the same cap at a faint alpha, with the tall strip over it. The return
    // keeps the parting line off it.
    if (h.crest) {
        c.Poly(cap, C(1, 1, 1, 0.22f));
        c.Outlined({{-0.12f, 0.55f}, {-0.14f, ry + 0.3f}, {0, ry + 0.42f}, {0.14f, ry + 0.3f}, {0.12f, 0.55f}}, fill,
                   kLine, 0.025f);
        return;
    }
    // A width of 0 leaves the outline out for see-through hair, where the dark inner half of the
    // line would shine through the fill.
    c.Outlined(cap, fill, kLine, h.alpha < 1 ? 0.0f : 0.025f);
    if (h.alpha >= 1) {
        float px = 0.15f * (h.part > 0 ? 1 : -1);
        c.Line({{px, ry * 0.95f}, {px * 1.4f, line + 0.12f}}, 0.018f, kShade);
    }
    if (h.rolls)
        for (float side : {1.0f, -1.0f})
            c.Outlined(Canvas::EllipsePts({side * 0.3f, ry - 0.02f}, 0.2f, 0.15f), fill, kLine, 0.025f);
    if (h.bun) c.Line({{-0.3f, ry - 0.05f}, {0.3f, ry - 0.05f}}, 0.0f, kShade);
}

// ---------------------------------------------------------------- hats, glasses, jewellery, hair accessories

void DrawHat(Canvas& c, const std::string& n, const std::string& part) {
    // The families are tested in turn, and the first that matches paints the hat and returns. Each
    // is asked separately for the hat and for its "_band", which is a sprite of its own; families
    // without a band leave that one empty.
    if (Has(n, {"none"})) return;
    // The same height as the half height of the default head outline, so stiff hats stand at the
    // top of the head.
    float crown = 0.74f;
    // The upper half of an ellipse; the polygon closes it with a straight lower edge at bottom.
    auto dome = [&](float width, float height, float bottom) {
        std::vector<V> pts;
        for (int i = 0; i <= 20; ++i) {
            float t = kPi * i / 20;
            pts.push_back({std::cos(t) * width, bottom + std::sin(t) * height});
        }
        return pts;
    };
    bool band = part == "_band";
    if (part == "_back") return;
    if (Has(n, {"beanie", "bobble", "trapper"})) {
        if (band) {
            c.Outlined({{-0.7f, 0.32f}, {0.7f, 0.32f}, {0.7f, 0.5f}, {-0.7f, 0.5f}}, kFill, kLine);
            return;
        }
        c.Outlined(dome(0.68f, 0.62f, 0.4f), kFill, kLine);
        if (Has(n, {"bobble"})) c.Outlined(Canvas::EllipsePts({0, 1.08f}, 0.14f, 0.14f), kFill, kLine);
        if (Has(n, {"trapper"}))
            for (float s : {1.0f, -1.0f})
                c.Outlined({{s * 0.56f, 0.4f}, {s * 0.72f, 0.4f}, {s * 0.7f, -0.1f}, {s * 0.56f, -0.05f}}, kFill,
                           kLine);
        return;
    }
    if (Has(n, {"cap", "snapback", "visor"})) {
        if (band) return;
        if (!Has(n, {"visor"})) c.Outlined(dome(0.64f, 0.5f, 0.45f), kFill, kLine);
        c.Outlined({{0.1f, 0.42f}, {0.95f, 0.36f}, {0.9f, 0.48f}, {0.1f, 0.52f}}, kShade, kLine);
        return;
    }
    if (Has(n, {"top hat", "chef", "pillbox", "fez"})) {
        // Only "top" and "chef" raise the crown, and the rest of this family stays at 0.25. The
        // chef's hat has no band, so asking for one gives an empty canvas.
        float h = Has(n, {"top"}) ? 0.75f : Has(n, {"chef"}) ? 0.6f : 0.25f, w = Has(n, {"pillbox"}) ? 0.35f : 0.48f;
        if (band) {
            if (!Has(n, {"chef"}))
                c.Poly({{-w, crown - 0.02f}, {w, crown - 0.02f}, {w, crown + 0.1f}, {-w, crown + 0.1f}}, kFill);
            return;
        }
        if (Has(n, {"chef"})) c.Outlined(Canvas::EllipsePts({0, crown + 0.5f}, 0.55f, 0.3f), kFill, kLine);
        c.Outlined({{-w, crown - 0.05f}, {w, crown - 0.05f}, {w * 1.05f, crown + h}, {-w * 1.05f, crown + h}}, kFill,
                   kLine);
        if (Has(n, {"top"})) c.Outlined(Canvas::EllipsePts({0, crown - 0.05f}, 0.8f, 0.07f), kFill, kLine);
        return;
    }
    if (Has(n, {"beret", "cloche", "turban", "sailor", "newsboy", "flat cap"})) {
        if (band) return;
        if (Has(n, {"beret"}))
            c.Outlined(Canvas::EllipsePts({0.12f, 0.75f}, 0.72f, 0.22f, 0.12f), kFill, kLine);
        else if (Has(n, {"flat cap", "newsboy"}))
            c.Outlined({{-0.68f, 0.5f}, {0.9f, 0.45f}, {0.7f, 0.75f}, {-0.5f, 0.85f}}, kFill, kLine);
        else
            c.Outlined(dome(0.7f, 0.6f, Has(n, {"sailor"}) ? 0.6f : 0.3f), kFill, kLine);
        return;
    }
    if (Has(n, {"wizard", "party", "mortarboard", "fascinator"})) {
        if (band) return;
        if (Has(n, {"mortarboard"})) {
            c.Outlined(dome(0.6f, 0.3f, 0.5f), kShade, kLine);
            c.Outlined({{-0.85f, 0.85f}, {0, 0.7f}, {0.85f, 0.85f}, {0, 1.0f}}, kFill, kLine);
        } else if (Has(n, {"fascinator"})) {
            c.Outlined(Canvas::EllipsePts({0.35f, 0.72f}, 0.16f, 0.08f, 0.3f), kFill, kLine);
            c.Line({{0.35f, 0.75f}, {0.55f, 1.1f}}, 0.03f, kShade);
        } else {
            float h = Has(n, {"wizard"}) ? 1.1f : 0.55f, w = Has(n, {"wizard"}) ? 0.6f : 0.3f;
            c.Outlined({{-w, 0.62f}, {w, 0.62f}, {0.1f, 0.62f + h}}, kFill, kLine);
        }
        return;
    }
    // Brimmed hats: a crown over a brim.
    float brim = Has(n, {"wide", "cowboy", "sun", "straw", "panama"}) ? 1.05f : Has(n, {"bowler"}) ? 0.78f : 0.9f;
    // Names that match none of the families above also end here and get a brim of 0.9 and a crown
    // of 0.42.
    float h = Has(n, {"bowler"}) ? 0.36f : Has(n, {"bucket"}) ? 0.32f : 0.42f;
    if (band) {
        c.Poly({{-0.56f, 0.68f}, {0.56f, 0.68f}, {0.55f, 0.8f}, {-0.55f, 0.8f}}, kFill);
        return;
    }
    if (Has(n, {"bucket"}))
        c.Outlined({{-0.8f, 0.45f}, {0.8f, 0.45f}, {0.55f, 0.72f}, {-0.55f, 0.72f}}, kShade, kLine);
    else
        c.Outlined(Canvas::EllipsePts({0, 0.66f}, brim, Has(n, {"cowboy"}) ? 0.12f : 0.08f), kShade, kLine);
    if (Has(n, {"bowler"}))
        c.Outlined(dome(0.55f, h, 0.66f), kFill, kLine);
    else
        c.Outlined({{-0.56f, 0.66f},
                    {0.56f, 0.66f},
                    {0.5f, 0.66f + h},
                    {0.1f, 0.66f + h - 0.06f},
                    {-0.1f, 0.66f + h - 0.06f},
                    {-0.5f, 0.66f + h}},
                   kFill, kLine);
}

// Glasses are two sprites, the translucent lenses and the frame. Both take their outline from
// lensShape, so the glass always fills the rim. The lenses sit at x = 0.25 and -0.25; a monocle
// uses only the first.
void DrawGlasses(Canvas& c, const std::string& n, bool lens) {
    if (Has(n, {"none"})) return;
    bool shades = Has(n, {"shades", "aviator", "wayfarer", "goggles", "safety"});
    bool monocle = Has(n, {"monocle"});
    float rx = Has(n, {"oversized", "goggles"}) ? 0.19f
               : Has(n, {"half"})               ? 0.14f
                                                : 0.16f,
          ry = Has(n, {"half"}) ? 0.07f : 0.12f;
    float width = Has(n, {"thick", "browline", "wayfarer", "goggles", "clubmaster"}) ? 0.045f
                  : Has(n, {"wire", "rimless", "gold"})                              ? 0.015f
                                                                                     : 0.028f;
    // Returns an open list of corners round the given centre, and the first matching word decides.
    // The first two points should stay on one edge, since rimless frames draw just the stretch
    // between them.
    auto lensShape = [&](float cx) {
        V c0(cx, 0.03f);
        if (Has(n, {"square", "wayfarer", "browline", "thick", "clubmaster", "reading", "safety"}))
            return std::vector<V>{{cx - rx, 0.03f + ry},
                                  {cx + rx, 0.03f + ry},
                                  {cx + rx * 0.9f, 0.03f - ry},
                                  {cx - rx * 0.9f, 0.03f - ry}};
        if (Has(n, {"cat"}))
            return std::vector<V>{{cx - rx * 1.1f, 0.03f + ry * 1.2f},
                                  {cx + rx * 1.2f, 0.03f + ry * 1.3f},
                                  {cx + rx, 0.03f - ry * 0.8f},
                                  {cx - rx * 0.8f, 0.03f - ry}};
        if (Has(n, {"aviator"}))
            return std::vector<V>{{cx - rx, 0.03f + ry},
                                  {cx + rx, 0.03f + ry},
                                  {cx + rx * 0.8f, 0.03f - ry * 0.8f},
                                  {cx, 0.03f - ry * 1.2f},
                                  {cx - rx * 0.7f, 0.03f - ry * 0.7f}};
        if (Has(n, {"octagon"})) return Canvas::EllipsePts(c0, rx, ry, 0, 8);
        if (Has(n, {"heart"}))
            return std::vector<V>{{cx, 0.03f + ry * 0.6f}, {cx + rx, 0.03f + ry}, {cx + rx, 0.03f},
                                  {cx, 0.03f - ry},        {cx - rx, 0.03f},      {cx - rx, 0.03f + ry}};
        return Canvas::EllipsePts(c0, rx, ry);
    };
    std::vector<float> eyes = monocle ? std::vector<float>{0.25f} : std::vector<float>{0.25f, -0.25f};
    if (lens) {
        for (float x : eyes) c.Poly(lensShape(x), shades ? C(0.45f, 0.45f, 0.45f, 0.88f) : C(0.85f, 0.92f, 1, 0.25f));
        return;
    }
    for (float x : eyes) {
        auto shape = lensShape(x);
        // Line does not close a path, so the first corner is repeated to complete the rim.
        shape.push_back(shape[0]);
        if (!Has(n, {"rimless"}))
            c.Line(shape, width, kFill);
        else
            c.Line({shape[0], shape[1]}, width, kFill);
    }
    if (!monocle) {
        // The bridge and the side arms start from the lens half width, so they meet the rim for
        // each lens size.
        c.Line({{-0.25f + rx * 0.85f, 0.07f}, {0, 0.1f}, {0.25f - rx * 0.85f, 0.07f}}, width * 0.8f, kFill);
        c.Line({{0.25f + rx, 0.08f}, {0.6f, 0.06f}}, width * 0.8f, kFill);
        c.Line({{-0.25f - rx, 0.08f}, {-0.6f, 0.06f}}, width * 0.8f, kFill);
    } else {
        c.Line({{0.25f, 0.03f - ry}, {0.3f, -0.6f}}, 0.008f, kFill);
    }
}

// Everything hangs from the lobe point. EarringBones repeats the word lists, radii and lengths
// used here, and a change on one side alone would make an earring swing from the wrong place.
void DrawEarring(Canvas& c, const std::string& n) {
    if (Has(n, {"none"})) return;
    V lobe(0.03f, -0.17f);
    if (Has(n, {"hoop", "huggies", "cuff", "threader"})) {
        float r = Has(n, {"big"}) ? 0.14f : Has(n, {"small", "huggies"}) ? 0.05f : 0.09f;
        // The centre lies one radius below the lobe, so the top of the ring touches it.
        auto ring = Canvas::EllipsePts(lobe - V(0, r), r, r);
        ring.push_back(ring[0]);
        c.Line(ring, 0.022f, kFill);
    } else if (Has(n, {"drop", "chandelier", "tassel", "feather", "crystal", "planet", "cherry", "lightning",
                       "statement", "geometric", "pearl", "disc", "cross", "pixel", "enamel"})) {
        float len = Has(n, {"chandelier", "tassel", "feather", "statement"}) ? 0.22f : 0.12f;
        c.Line({lobe, lobe - V(0, len)}, 0.014f, kFill);
        if (Has(n, {"geometric", "pixel", "lightning"}))
            c.Outlined({lobe - V(0.04f, len), lobe - V(-0.04f, len), lobe - V(0, len + 0.08f)}, kFill, kLine, 0.012f);
        else
            c.Outlined(Canvas::EllipsePts(lobe - V(0, len + 0.03f),
                                          Has(n, {"chandelier", "statement"}) ? 0.06f : 0.035f, 0.045f),
                       kFill, kLine, 0.012f);
    } else {
        // Any other name is drawn as a stud, which gets no bones.
        c.Outlined(Canvas::EllipsePts(lobe, 0.028f, 0.028f), kFill, kLine, 0.01f);
    }
}

void DrawHairAccessory(Canvas& c, const std::string& n) {
    if (Has(n, {"none"})) return;
    if (Has(n, {"headband", "alice", "sweatband", "bandana", "scarf"})) {
        float y = Has(n, {"sweatband"}) ? 0.42f : 0.56f, t = Has(n, {"sweatband", "bandana", "scarf"}) ? 0.1f : 0.05f;
        std::vector<V> band;
        for (int i = 0; i <= 16; ++i) {
            // Runs from 9 to 171 degrees, so the band stops short of a full half circle at the
            // temples.
            float a = kPi * (0.05f + 0.9f * i / 16);
            band.push_back({std::cos(a) * 0.7f, y + std::sin(a) * 0.28f});
        }
        c.Line(band, t, kFill);
        return;
    }
    if (Has(n, {"tiara"})) {
        c.Outlined(
            {{-0.35f, 0.72f}, {-0.2f, 0.9f}, {-0.1f, 0.78f}, {0, 0.98f}, {0.1f, 0.78f}, {0.2f, 0.9f}, {0.35f, 0.72f}},
            kFill, kLine, 0.015f);
        return;
    }
    if (Has(n, {"bow"})) {
        c.Outlined({{0.45f, 0.72f}, {0.25f, 0.86f}, {0.25f, 0.6f}}, kFill, kLine, 0.015f);
        c.Outlined({{0.45f, 0.72f}, {0.65f, 0.86f}, {0.65f, 0.6f}}, kFill, kLine, 0.015f);
        return;
    }
    if (Has(n, {"flower", "feather"})) {
        for (int i = 0; i < 5; ++i) {
            float a = 2 * kPi * i / 5;
            c.Outlined(Canvas::EllipsePts({0.48f + std::cos(a) * 0.07f, 0.62f + std::sin(a) * 0.07f}, 0.06f, 0.06f),
                       kFill, kLine, 0.012f);
        }
        // Painted last so that it covers the spot where the five petals overlap.
        c.Ellipse({0.48f, 0.62f}, 0.04f, 0.04f, kShade);
        return;
    }
    // The clip for names that matched nothing above; the words below add a second one over it.
    c.Outlined({{0.42f, 0.5f}, {0.62f, 0.58f}, {0.6f, 0.64f}, {0.4f, 0.56f}}, kFill, kLine, 0.012f);
    if (Has(n, {"beads", "pins", "spiky", "sticks", "comb"}))
        c.Outlined({{0.3f, 0.66f}, {0.5f, 0.74f}, {0.48f, 0.8f}, {0.28f, 0.72f}}, kFill, kLine, 0.012f);
}

// ---------------------------------------------------------------- clothes

std::vector<V> Torso(bool masculine, float grow = 0, float bottomCut = 0) {
    // Half widths at the shoulder, waist and hip. grow widens all three and lifts the collar, and
    // bottomCut raises the hem. The hem has to stay below the waist point at 0.55, or the outline
    // would fold; the cropped tops use 0.5.
    float sh = masculine ? 0.98f : 0.88f, waist = masculine ? 0.9f : 0.74f, hip = masculine ? 0.92f : 0.86f;
    sh += grow, waist += grow, hip += grow;
    return {{-hip, bottomCut},      {-waist, 0.55f},       {-sh, 0.95f},         {-sh + 0.1f, 1.22f},
            {-0.55f, 1.38f + grow}, {-0.2f, 1.44f + grow}, {0.2f, 1.44f + grow}, {0.55f, 1.38f + grow},
            {sh - 0.1f, 1.22f},     {sh, 0.95f},           {waist, 0.55f},       {hip, bottomCut}};
}

// Called once for the garment in its main colour and once with detail for the second colour.
// Necklines and armholes are erased from the first sprite, so whatever is layered beneath shows
// there.
void DrawInner(Canvas& c, const std::string& n, bool masculine, bool detail) {
    bool strap = Has(n, {"tank", "vest", "camisole", "cami", "strappy", "halter"});
    bool crop = Has(n, {"crop"});
    auto torso = Torso(masculine, 0, crop ? 0.5f : 0);
    if (!detail) {
        c.Outlined(torso, kFill, kLine);
        // Neckline: skin shows through.
        if (Has(n, {"turtle", "polo neck"}))
            c.Outlined({{-0.2f, 1.3f}, {-0.2f, 1.68f}, {0.2f, 1.68f}, {0.2f, 1.3f}}, kFill, kLine);
        else if (Has(n, {"v-neck", "wrap", "blouse"}))
            c.Poly({{-0.24f, 1.5f}, {0.24f, 1.5f}, {0, 1.05f}}, kFill, true);
        else if (strap || Has(n, {"dress", "sequin", "mesh"}))
            c.Poly(Canvas::EllipsePts({0, 1.42f}, 0.42f, 0.22f), kFill, true);
        else if (!Has(n, {"hoodie", "jumper", "knit", "sweat"}))
            c.Poly(Canvas::EllipsePts({0, 1.46f}, 0.22f, 0.12f), kFill, true);
        else
            c.Poly(Canvas::EllipsePts({0, 1.47f}, 0.19f, 0.1f), kFill, true);
        // The shoulders are cut away first and the straps painted into the gap afterwards; the
        // other way round the cut would take the straps too.
        if (strap) {
            // The same shoulder widths as in Torso. The cut starts 0.05 further out, so the
            // garment's outline goes with it.
            float sh = masculine ? 0.98f : 0.88f;
            for (float s : {1.0f, -1.0f})
                c.Poly({{s * (sh + 0.05f), 0.6f},
                        {s * (sh + 0.05f), 1.5f},
                        {s * 0.5f, 1.5f},
                        {s * 0.56f, 1.1f},
                        {s * 0.7f, 0.72f}},
                       kFill, true);
            for (float s : {1.0f, -1.0f}) c.Line({{s * 0.35f, 1.26f}, {s * 0.42f, 1.42f}}, 0.06f, kFill);
        }
        return;
    }
    // The second colour: collars, stripes, prints, buttons, checks, drawn across the whole chest; the
    // rig shows them only inside the garment's own shape, necklines and cropped hems included.
    if (Has(n, {"stripe", "rugby", "breton"}))
        for (int i = 0; i < 6; ++i) {
            float y = 0.12f + i * 0.2f;
            c.Poly({{-1.1f, y}, {1.1f, y}, {1.1f, y + 0.08f}, {-1.1f, y + 0.08f}}, kFill);
        }
    if (Has(n, {"flannel", "check", "plaid", "gingham"}))
        for (int i = -5; i <= 5; ++i) {
            // Eleven upright bars, and six level ones from the condition below. At alpha 0.7 each,
            // the crossings come out denser, 1 - 0.3 * 0.3 = 0.91, which gives the woven look.
            c.Poly({{i * 0.2f - 0.03f, 0}, {i * 0.2f + 0.03f, 0}, {i * 0.2f + 0.03f, 1.4f}, {i * 0.2f - 0.03f, 1.4f}},
                   C(1, 1, 1, 0.7f));
            if (i >= 0)
                c.Poly({{-1.1f, i * 0.25f}, {1.1f, i * 0.25f}, {1.1f, i * 0.25f + 0.06f}, {-1.1f, i * 0.25f + 0.06f}},
                       C(1, 1, 1, 0.7f));
        }
    if (Has(n, {"graphic", "band", "print", "logo"})) {
        c.Outlined({{-0.3f, 0.55f}, {0.3f, 0.55f}, {0.3f, 1.05f}, {-0.3f, 1.05f}}, kFill, kLine, 0.02f);
        c.Ellipse({0, 0.8f}, 0.14f, 0.14f, kLine);
    }
    // "shirt" is also found in "t-shirt", so those names are excluded to keep collar and buttons
    // off them.
    if (Has(n, {"shirt", "polo", "blouse", "oxford", "denim", "silk", "bowling", "hawaiian"}) &&
        !Has(n, {"t-shirt", "tee"})) {
        c.Outlined({{-0.24f, 1.5f}, {0, 1.32f}, {-0.08f, 1.2f}, {-0.3f, 1.36f}}, kFill, kLine, 0.018f);
        c.Outlined({{0.24f, 1.5f}, {0, 1.32f}, {0.08f, 1.2f}, {0.3f, 1.36f}}, kFill, kLine, 0.018f);
        for (int i = 0; i < 4; ++i) c.Ellipse({0, 1.15f - i * 0.25f}, 0.025f, 0.025f, kFill);
    }
    if (Has(n, {"henley"}))
        for (int i = 0; i < 3; ++i) c.Ellipse({0, 1.35f - i * 0.12f}, 0.022f, 0.022f, kFill);
    if (Has(n, {"hoodie"})) {
        c.Outlined({{-0.45f, 1.4f}, {-0.3f, 1.6f}, {0.3f, 1.6f}, {0.45f, 1.4f}, {0.2f, 1.48f}, {-0.2f, 1.48f}}, kFill,
                   kLine, 0.02f);
        c.Line({{-0.08f, 1.38f}, {-0.1f, 1.05f}}, 0.02f, kFill);
        c.Line({{0.08f, 1.38f}, {0.1f, 1.05f}}, 0.02f, kFill);
        c.Outlined({{-0.4f, 0.2f}, {0.4f, 0.2f}, {0.3f, 0.55f}, {-0.3f, 0.55f}}, kFill, kLine, 0.018f);
    }
    if (Has(n, {"knit", "cable", "jumper", "sweater"}))
        for (int i = -3; i <= 3; ++i) c.Line({{i * 0.22f, 0.1f}, {i * 0.22f, 1.25f}}, 0.03f, C(1, 1, 1, 0.6f));
    if (Has(n, {"dress", "pinafore", "jumpsuit", "dungaree"}))
        c.Poly({{-1.0f, 0.38f}, {1.0f, 0.38f}, {1.0f, 0.46f}, {-1.0f, 0.46f}}, kFill);
    if (Has(n, {"sequin", "mesh", "hawaiian"}))
        for (int i = 0; i < 30; ++i)
            c.Ellipse({-0.8f + 1.6f * Vary(n, i), 0.1f + 1.2f * Vary(n, i + 50)}, 0.03f, 0.03f, C(1, 1, 1, 0.8f));
}

// As with the inner clothes, the garment and its second colour are separate sprites. The cape
// group returns before the sleeves and the front opening, which belong to the other garments.
void DrawOuter(Canvas& c, const std::string& n, bool detail) {
    if (Has(n, {"none"})) return;
    bool vest = Has(n, {"vest", "waistcoat", "gilet"});
    bool cape = Has(n, {"cape", "poncho", "shawl"});
    // Uses the wider torso for each wearer and adds 0.06, so it reaches past both widths of inner
    // clothes.
    auto body = Torso(true, 0.06f);
    if (!detail) {
        if (cape) {
            c.Outlined({{-1.15f, 0.3f}, {-0.4f, 1.45f}, {0.4f, 1.45f}, {1.15f, 0.3f}}, kFill, kLine);
            c.Poly(Canvas::EllipsePts({0, 1.45f}, 0.2f, 0.1f), kFill, true);
            return;
        }
        c.Outlined(body, kFill, kLine);
        if (vest)
            for (float s : {1.0f, -1.0f})
                c.Poly({{s * 1.2f, 0.55f}, {s * 1.2f, 1.6f}, {s * 0.5f, 1.6f}, {s * 0.6f, 1.1f}, {s * 0.8f, 0.62f}},
                       kFill, true);
        // Open at the front, so the inner clothes show.
        float open = Has(n, {"puffer", "parka", "anorak", "windbreaker", "cagoule", "track", "duffle", "rain"}) ? 0.12f
                                                                                                                : 0.3f;
        // The gap narrows from 0.4 at the neck to the value of open at the hem: 0.12 for closed
        // styles, 0.3 for the rest.
        c.Poly({{-0.2f, 1.5f}, {0.2f, 1.5f}, {open * 0.5f, 0}, {-open * 0.5f, 0}}, kFill, true);
        if (Has(n, {"puffer"}))
            for (int i = 0; i < 5; ++i)
                c.Line({{-1.0f, 0.2f + i * 0.26f}, {-0.1f, 0.2f + i * 0.26f}}, 0.02f, kLine),
                    c.Line({{0.1f, 0.2f + i * 0.26f}, {1.0f, 0.2f + i * 0.26f}}, 0.02f, kLine);
        return;
    }
    // "jacket" and "coat" occur in many names, so the second list takes out the styles without
    // lapels, such as "puffer jacket".
    if (Has(n, {"blazer", "jacket", "coat", "tweed", "smoking", "tailored", "corduroy", "boucle", "safari", "overcoat",
                "trench", "pea"}) &&
        !Has(n, {"puffer", "track", "bomber", "varsity", "denim jacket", "field"})) {
        c.Outlined({{-0.2f, 1.46f}, {-0.42f, 1.3f}, {-0.3f, 1.0f}, {-0.16f, 0.75f}, {-0.14f, 1.2f}}, kFill, kLine,
                   0.018f);
        c.Outlined({{0.2f, 1.46f}, {0.42f, 1.3f}, {0.3f, 1.0f}, {0.16f, 0.75f}, {0.14f, 1.2f}}, kFill, kLine, 0.018f);
    }
    if (Has(n, {"fur", "shearling"}))
        c.Outlined({{-0.6f, 1.3f}, {-0.3f, 1.55f}, {0.3f, 1.55f}, {0.6f, 1.3f}, {0.25f, 1.2f}, {-0.25f, 1.2f}}, kFill,
                   kLine, 0.02f);
    if (Has(n, {"parka", "anorak", "duffle", "cagoule"}))
        c.Outlined({{-0.55f, 1.35f}, {-0.35f, 1.62f}, {0.35f, 1.62f}, {0.55f, 1.35f}, {0.2f, 1.45f}, {-0.2f, 1.45f}},
                   kFill, kLine, 0.02f);
    if (Has(n, {"varsity", "bomber", "track", "harrington"})) {
        c.Poly({{-1.2f, 0}, {1.2f, 0}, {1.2f, 0.12f}, {-1.2f, 0.12f}}, kFill);
        for (float s : {1.0f, -1.0f}) c.Line({{s * 0.98f, 0.2f}, {s * 1.02f, 0.95f}}, 0.05f, kFill);
    }
    // Each detail sprite except for "none" gets these buttons, at heights 0.9, 0.62 and 0.34, so
    // it is not empty even when no style word matched.
    for (int i = 0; i < 3; ++i) c.Ellipse({0.18f, 0.9f - i * 0.28f}, 0.025f, 0.025f, kFill);
}

// Serves the three body accessory slots alike. The first matching group paints and returns, so the
// order settles names that contain words of several groups.
void DrawBodyAccessory(Canvas& c, const std::string& n) {
    if (Has(n, {"none"})) return;
    if (Has(n, {"tattoo"})) {
        V at(Has(n, {"swallow"}) ? -0.55f : 0.9f, Has(n, {"swallow"}) ? 1.25f : 0.6f);
        if (Has(n, {"sleeve"}))
            c.Poly({{0.84f, 0.1f}, {1.0f, 0.1f}, {1.0f, 1.0f}, {0.86f, 1.0f}}, C(0.2f, 0.3f, 0.5f, 0.55f));
        else if (Has(n, {"star"}))
            c.Poly(Canvas::EllipsePts(at, 0.08f, 0.08f, 0.3f, 5), C(0.15f, 0.2f, 0.4f, 0.7f));
        else
            c.Ellipse(at, 0.07f, 0.06f, C(0.6f, 0.15f, 0.2f, 0.7f)),
                c.Line({at, at - V(0, 0.12f)}, 0.02f, C(0.15f, 0.35f, 0.15f, 0.7f));
        return;
    }
    // "bow tie" contains "tie" and is held back here for its own group below.
    if (Has(n, {"tie"}) && !Has(n, {"bow"})) {
        float w = Has(n, {"skinny", "bolo"}) ? 0.05f : 0.09f;
        c.Outlined(
            {{-0.06f, 1.42f}, {0.06f, 1.42f}, {0.04f, 1.3f}, {w, 0.55f}, {0, 0.42f}, {-w, 0.55f}, {-0.04f, 1.3f}},
            kFill, kLine, 0.018f);
        return;
    }
    if (Has(n, {"bow tie"})) {
        c.Outlined({{0, 1.42f}, {0.16f, 1.5f}, {0.16f, 1.32f}}, kFill, kLine, 0.015f);
        c.Outlined({{0, 1.42f}, {-0.16f, 1.5f}, {-0.16f, 1.32f}}, kFill, kLine, 0.015f);
        return;
    }
    if (Has(n, {"scarf", "neckerchief", "boa", "cravat", "shawl"})) {
        c.Outlined({{-0.32f, 1.52f}, {0.32f, 1.52f}, {0.36f, 1.34f}, {-0.36f, 1.34f}}, kFill, kLine, 0.02f);
        if (!Has(n, {"neckerchief"}))
            c.Outlined({{0.1f, 1.36f}, {0.3f, 1.36f}, {0.26f, 0.7f}, {0.12f, 0.7f}}, kFill, kLine, 0.02f);
        return;
    }
    if (Has(n, {"braces", "strap", "bag", "sash", "lanyard", "camera"})) {
        if (Has(n, {"braces"}))
            for (float s : {1.0f, -1.0f}) c.Line({{s * 0.45f, 1.36f}, {s * 0.4f, 0}}, 0.05f, kFill);
        else if (Has(n, {"lanyard"}))
            c.Line({{-0.2f, 1.42f}, {0, 0.9f}, {0.2f, 1.42f}}, 0.025f, kFill),
                c.Outlined({{-0.1f, 0.9f}, {0.1f, 0.9f}, {0.1f, 0.65f}, {-0.1f, 0.65f}}, kFill, kLine, 0.015f);
        else
            c.Line({{-0.55f, 1.36f}, {0.8f, 0.1f}}, Has(n, {"sash"}) ? 0.14f : 0.06f, kFill);
        return;
    }
    if (Has(n, {"belt"})) {
        c.Poly({{-0.95f, 0.12f}, {0.95f, 0.12f}, {0.95f, 0.24f}, {-0.95f, 0.24f}}, kFill);
        c.Outlined({{-0.08f, 0.1f}, {0.08f, 0.1f}, {0.08f, 0.26f}, {-0.08f, 0.26f}}, kShade, kLine, 0.015f);
        return;
    }
    if (Has(n, {"headphones"})) {
        c.Line({{-0.35f, 1.4f}, {0, 1.25f}, {0.35f, 1.4f}}, 0.05f, kFill);
        for (float s : {1.0f, -1.0f})
            c.Outlined(Canvas::EllipsePts({s * 0.35f, 1.42f}, 0.1f, 0.12f), kFill, kLine, 0.018f);
        return;
    }
    if (Has(n, {"brooch", "badge", "lapel", "flower"})) {
        // "badges" also matches "badge", and the plural alone gives three of them, each set a
        // little lower and further in.
        for (int i = 0; i < (Has(n, {"badges"}) ? 3 : 1); ++i)
            c.Outlined(Canvas::EllipsePts({-0.45f + i * 0.12f, 1.05f - i * 0.08f}, 0.05f, 0.05f), kFill, kLine, 0.012f);
        return;
    }
    // Necklaces and chains: an arc below the neck.
    float drop = Has(n, {"choker", "collar"}) ? 0.06f : Has(n, {"pendant", "watch"}) ? 0.3f : 0.18f;
    std::vector<V> arc;
    for (int i = 0; i <= 12; ++i) {
        // From 180 to 360 degrees, the lower half of an ellipse: it starts beside the neck at 1.5
        // and sags by drop in the middle, to 1.2 for a pendant.
        float t = kPi * (1 + i / 12.0f);
        arc.push_back({std::cos(t) * 0.24f, 1.5f + std::sin(t) * drop - (Has(n, {"choker", "collar"}) ? 0.08f : 0)});
    }
    if (Has(n, {"pearl"}))
        for (auto& p : arc) c.Outlined(Canvas::EllipsePts(p, 0.025f, 0.025f), kFill, kLine, 0.008f);
    else
        c.Line(arc, Has(n, {"choker", "collar"}) ? 0.05f : 0.02f, kFill);
    // Point 6 of the 13 is the lowest one, where the pendant hangs.
    if (Has(n, {"pendant"})) c.Outlined(Canvas::EllipsePts(arc[6] - V(0, 0.04f), 0.04f, 0.05f), kFill, kLine, 0.012f);
}

// ---------------------------------------------------------------- parts that swing

// A hanging part's bones in the sprite's coordinates: a root from `rootFrom` toward `rootTo`, and
// chains of springs through the given points, each chain hanging from the root. Named as the
// spring builder knows them; at most six springs. Springs hang straight down, where their pull
// toward the rest direction and gravity agree, so a part at rest is drawn as it was painted.
struct Chain {
    // Each pair of neighbouring points makes one bone, so three points give two springs.
    std::vector<V> points;
};

// In degrees, counter-clockwise from the positive x axis; straight down is -90.
float AngleOf(V d) { return std::atan2(d.y, d.x) * 180 / kPi; }

// Takes places in sprite space and turns them into what the bones store: position and rotation
// relative to the parent. The list called world keeps the absolute values, so a parent has to be
// added before its children.
std::vector<Engine::SpriteBone> SpringBones(V rootFrom, V rootTo, const std::vector<Chain>& chains, float mirror) {
    std::vector<Engine::SpriteBone> bones;
    std::vector<std::pair<V, float>> world; // each bone's place and angle
    auto add = [&](const std::string& name, int parent, V from, V to) {
        // Bones are not painted, so the canvas's mirror does not reach them and the back copy is
        // flipped here.
        from.x *= mirror, to.x *= mirror;
        Engine::SpriteBone b;
        b.name = name;
        b.parent = parent;
        float angle = AngleOf(to - from);
        V offset = from;
        if (parent >= 0) {
            auto [at, turn] = world[static_cast<std::size_t>(parent)];
            // Turns the offset back by the parent's angle. For long hair behind, the root points
            // down from 0.35 and the first spring starts at -0.05: the offset (0, -0.4) becomes
            // (0.4, 0), straight along the parent, and the rotation 0.
            float r = -turn * kPi / 180, cs = std::cos(r), sn = std::sin(r);
            V d = from - at;
            offset = {d.x * cs - d.y * sn, d.x * sn + d.y * cs};
            angle -= turn;
            // Brings the difference back to between -180 and 180 degrees, so a bone does not take
            // the long way round.
            angle = std::remainder(angle, 360.0f);
        }
        b.position = offset;
        b.rotation = angle;
        b.length = (to - from).Length();
        world.push_back({from, parent >= 0 ? world[static_cast<std::size_t>(parent)].second + angle : angle});
        bones.push_back(b);
    };
    add("Root", -1, rootFrom, rootTo);
    // Starts at 1 because the root has just been added under its own name. The counter runs on
    // across the chains, so no name is used twice, and points left over when the names run out get
    // no bone.
    std::size_t spring = 1;
    for (const auto& chain : chains)
        for (std::size_t i = 0; i + 1 < chain.points.size() && spring < SpringBoneBuilder::SpringBoneNames.size();
             ++i) {
            // The first bone of a chain hangs from the root, and each later one from the bone
            // added just before it.
            int parent = i == 0 ? 0 : static_cast<int>(bones.size()) - 1;
            add(SpringBoneBuilder::SpringBoneNames[spring++], parent, chain.points[i], chain.points[i + 1]);
        }
    return bones;
}

// Gives a drawn sprite its bones and the weighted mesh its skin bends.
Engine::SpritePtr Swinging(Engine::SpritePtr sprite, std::vector<Engine::SpriteBone> bones) {
    // A null sprite passes straight through. The bones have to be set before the grid is built,
    // because the grid is made from the sprite as it stands then.
    if (!sprite) return sprite;
    sprite->SetBones(std::move(bones));
    auto size = sprite->Size();
    // About one column for 0.3 of width and one row for 0.2 of height, within limits: 1.4 by 2.5
    // gives 5 columns and 13 rows. The rows are closer because hanging parts bend along their
    // length.
    int columns = std::clamp(static_cast<int>(std::ceil(size.x / 0.3f)), 2, 8);
    int rows = std::clamp(static_cast<int>(std::ceil(size.y / 0.2f)), 2, 16);
    sprite->SetSkinMesh(Engine::SpriteSkin::WeightedGrid(*sprite, columns, rows, 0.12f));
    return sprite;
}

// The hair that hangs free: a long back, the ends of the side locks in front, a tail, pigtails or
// a braid. None for short hair, buns and beehives.
std::vector<Engine::SpriteBone> HairBones(const HairForm& h, bool back) {
    // Expects the form that was painted, already flattened if there is a hat. In front only long
    // hair swings, with one chain of two springs at the outer edge of each lock.
    if (!back) {
        if (h.backLength <= 0) return {};
        float rx = 0.64f + h.volume;
        return SpringBones({0, 0.6f}, {0, 0.2f},
                           {{{{-rx, 0.1f}, {-rx, -0.45f}, {-rx, -1.1f}}}, {{{rx, 0.1f}, {rx, -0.45f}, {rx, -1.1f}}}},
                           1);
    }
    // Only one kind of hair gets springs, and a long back goes before tails, pigtails and braids.
    if (h.backLength > 0) {
        // The same hem as in DrawHairPart. For a length of 1.5 the chain runs through -0.05, -0.7
        // and -1.35, which makes two springs of 0.65.
        float bottom = 0.15f - h.backLength;
        return SpringBones({0, 0.35f}, {0, -0.05f}, {{{{0, -0.05f}, {0, (bottom - 0.05f) / 2}, {0, bottom}}}}, 1);
    }
    if (h.lowTail || h.highTail) {
        // The heights and side of DrawHairPart's tail; the chain runs down inside it to the same
        // lowest point, y - 0.95.
        float y = h.highTail ? 0.55f : 0.05f, side = h.part;
        return SpringBones({side * 0.7f, y + 0.15f}, {side * 0.7f, y - 0.1f},
                           {{{{side * 0.7f, y - 0.1f}, {side * 0.7f, y - 0.5f}, {side * 0.7f, y - 0.95f}}}}, 1);
    }
    if (h.pigtails)
        return SpringBones(
            {0, 0.45f}, {0, 0.35f},
            {{{{-0.82f, 0.25f}, {-0.82f, -0.2f}, {-0.82f, -0.7f}}}, {{{0.82f, 0.25f}, {0.82f, -0.2f}, {0.82f, -0.7f}}}},
            1);
    if (h.braid) return SpringBones({0, 0.3f}, {0, 0.0f}, {{{{0, 0.0f}, {0, -0.6f}, {0, -1.3f}}}}, 1);
    return {};
}

// Earrings that hang from the lobe (drops and the larger hoops) swing from it.
std::vector<Engine::SpriteBone> EarringBones(const std::string& n, bool back) {
    if (Has(n, {"none"})) return {};
    float len = 0;
    if (Has(n, {"hoop", "huggies", "cuff", "threader"})) {
        float r = Has(n, {"big"}) ? 0.14f : Has(n, {"small", "huggies"}) ? 0.05f : 0.09f;
        // Small hoops and huggies have a radius of 0.05 and stay stiff; the default 0.09 and the
        // big 0.14 swing over their whole diameter.
        if (r < 0.09f) return {};
        len = 2 * r;
    } else if (Has(n, {"drop", "chandelier", "tassel", "feather", "crystal", "planet", "cherry", "lightning",
                       "statement", "geometric", "pearl", "disc", "cross", "pixel", "enamel"})) {
        // The extra 0.08 takes the bone to the lower tip of the ornament under the thread, as
        // DrawEarring places it.
        len = (Has(n, {"chandelier", "tassel", "feather", "statement"}) ? 0.22f : 0.12f) + 0.08f;
    } else {
        return {};
    }
    return SpringBones({0.03f, -0.1f}, {0.03f, -0.17f}, {{{{0.03f, -0.17f}, {0.03f, -0.17f - len}}}},
                       back ? -1.0f : 1.0f);
}

// Ties and the hanging end of a scarf swing from the neck.
std::vector<Engine::SpriteBone> BodyAccessoryBones(const std::string& n) {
    if (Has(n, {"none", "tattoo"})) return {};
    // The chain ends at 0.42, the tip of the painted tie. Bow ties are excluded because they have
    // no hanging end.
    if (Has(n, {"tie"}) && !Has(n, {"bow"}))
        return SpringBones({0, 1.5f}, {0, 1.36f}, {{{{0, 1.36f}, {0, 0.9f}, {0, 0.42f}}}}, 1);
    // The root lies across the wrap at the neck, and the springs follow the loose end down to its
    // painted edge at 0.7. A neckerchief is painted without that end.
    if (Has(n, {"scarf", "boa", "cravat", "shawl"}) && !Has(n, {"neckerchief"}))
        return SpringBones({-0.3f, 1.43f}, {0.2f, 1.43f}, {{{{0.2f, 1.36f}, {0.2f, 1.02f}, {0.2f, 0.7f}}}}, 1);
    return {};
}

} // namespace

// Returns null for an unknown kind and for a row that paints nothing, so callers must expect both.
// The rectangle given for each kind limits what its painter can show: shapes reaching beyond it
// are cut off.
Engine::SpritePtr CharacterArt::Draw(const ArtRequest& r, const std::string& spriteName) {
    const auto& k = r.kind;
    const auto& part = r.part;
    const std::string n = r.rowName;
    // For paired parts such as ears and eyes, a name ending in "_back" asks for the copy on the
    // other side, which is painted mirrored.
    bool back = part.size() >= 5 && part.compare(part.size() - 5, 5, "_back") == 0;
    auto draw = [&](float x0, float y0, float x1, float y1, const Painter& fn,
                    bool mirrored = false) -> Engine::SpritePtr {
        // The bounds are negated and swapped along with the shape: an ear's -0.2 to 0.4 becomes
        // -0.4 to 0.2. Otherwise the mirrored part would be cut off.
        Canvas canvas(mirrored ? -x1 : x0, y0, mirrored ? -x0 : x1, y1);
        canvas.mirror = mirrored ? -1.0f : 1.0f;
        fn(canvas);
        return canvas.ToSprite(spriteName);
    };
    if (k == "Body") return draw(-1.2f, -0.05f, 1.2f, 2.0f, [](Canvas& c) { DrawBody(c); });
    if (k == "Head") return draw(-0.75f, -0.9f, 0.75f, 0.9f, [&](Canvas& c) { DrawHead(c, n); });
    if (k == "Ears")
        return draw(
            -0.2f, -0.3f, 0.4f, 0.4f, [&](Canvas& c) { DrawEar(c, r.asset == "EarsElf"); }, back);
    if (k == "Irises")
        return draw(
            -0.1f, -0.1f, 0.1f, 0.1f, [](Canvas& c) { DrawIris(c); }, back);
    if (k == "Eyes") {
        // Takes the word between the first two underscores: "_white" and "_white_back" both give
        // "white". Without a second underscore the count is huge and substr takes the rest. part
        // must not be empty, as substr(1) would then throw.
        auto p = part.substr(1, part.find('_', 1) - 1);
        if (r.asset == "EyesAlien") {
            // The alien eye is one dark ellipse in the white's layer. The remaining layers stay
            // null, and the expression has no effect on it.
            if (p != "white") return nullptr;
            return draw(
                -0.25f, -0.2f, 0.25f, 0.2f,
                [](Canvas& c) {
                    c.Ellipse({0, 0}, 0.17f, 0.11f, C(0.05f, 0.05f, 0.08f, 1), 0.35f);
                },
                back);
        }
        auto form = EyeFormOf(n);
        return draw(
            -0.25f, -0.2f, 0.25f, 0.22f, [&](Canvas& c) { DrawEyePart(c, form, p, r.shape, back); }, back);
    }
    if (k == "Eyebrows")
        return draw(
            -0.25f, -0.15f, 0.25f, 0.2f, [&](Canvas& c) { DrawBrow(c, n, r.shape, back); }, back);
    if (k == "Nose")
        return draw(-0.2f, -0.15f, 0.2f, 0.3f,
                    [&](Canvas& c) { DrawNose(c, r.asset == "NoseElf" || r.asset == "NoseAlien" ? r.asset : n); });
    if (k == "Mouth") {
        // Drops the leading underscore, so part must not be empty here either.
        auto p = part.substr(1);
        return draw(-0.45f, -0.35f, 0.45f, 0.2f, [&](Canvas& c) { DrawMouthPart(c, n, r.shape, p); });
    }
    if (k == "FaceDetail") return draw(-0.7f, -0.8f, 0.7f, 0.6f, [&](Canvas& c) { DrawFaceDetail(c, n); });
    if (k == "Blush") return draw(-0.7f, -0.5f, 0.7f, 0.1f, [&](Canvas& c) { DrawBlush(c, n); });
    if (k == "Eyeshadow")
        return draw(
            -0.25f, -0.1f, 0.3f, 0.2f, [&](Canvas& c) { DrawEyeshadow(c, n); }, back);
    if (k == "FacialHair") {
        auto sprite = draw(-0.8f, -1.2f, 0.8f, 0.3f, [&](Canvas& c) { DrawFacialHair(c, n, "oval"); });
        // The hair round the mouth follows its corners and the chin as the mouth changes shape.
        if (sprite) {
            auto bone = [](const char* name, V position) {
                Engine::SpriteBone b;
                b.name = name, b.position = position, b.length = 0.1f;
                return b;
            };
            // The corners lie at the ends of the default mouth width, 0.2, and close to the height
            // of the gap that DrawFacialHair cuts for the mouth.
            sprite->SetBones({bone("FrontMouthCorner", {0.2f, -0.43f}), bone("BackMouthCorner", {-0.2f, -0.43f}),
                              bone("Chin", {0, -0.72f})});
        }
        return sprite;
    }
    if (k == "Hair") {
        // "_front_hat" and "_back_hat" are the parts as they lie under a hat.
        const bool underHat = part.size() >= 4 && part.compare(part.size() - 4, 4, "_hat") == 0;
        // For hair, back means behind the head and not the mirrored side, and "_back_hat" does not
        // end in "_back". So it is judged anew from the start of the name.
        back = part.rfind("_back", 0) == 0;
        auto sprite = draw(-1.2f, -1.6f, 1.2f, 1.6f, [&](Canvas& c) { DrawHairPart(c, n, r.asset, back, underHat); });
        // Repeats the steps DrawHairPart took, hat included, so that the bones belong to the hair
        // that was painted.
        auto form = HairFormOf(n, r.asset);
        if (underHat) form = FlattenedUnderHat(form);
        if (form.bald) return sprite;
        // Hanging hair swings.
        if (auto bones = HairBones(form, back); sprite && !bones.empty()) return Swinging(sprite, std::move(bones));
        return sprite;
    }
    if (k == "Hat") return draw(-1.3f, 0.0f, 1.3f, 2.1f, [&](Canvas& c) { DrawHat(c, n, part); });
    if (k == "Glasses")
        return draw(-0.75f, -0.7f, 0.75f, 0.35f, [&](Canvas& c) { DrawGlasses(c, n, part == "_lens"); });
    if (k == "Earrings") {
        auto sprite = draw(
            -0.25f, -0.6f, 0.3f, 0.0f, [&](Canvas& c) { DrawEarring(c, n); }, back);
        if (auto bones = EarringBones(n, back); sprite && !bones.empty()) return Swinging(sprite, std::move(bones));
        return sprite;
    }
    if (k == "HairAccessory") return draw(-1.0f, 0.0f, 1.0f, 1.2f, [&](Canvas& c) { DrawHairAccessory(c, n); });
    if (k == "InnerClothes") {
        // The last letter of the asset picks the wider or narrower torso; an empty asset gives the
        // narrower one.
        bool masculine = !r.asset.empty() && r.asset.back() == 'M';
        return draw(-1.3f, -0.05f, 1.3f, 1.8f, [&](Canvas& c) { DrawInner(c, n, masculine, part == "_detail"); });
    }
    if (k == "OuterClothes")
        return draw(-1.3f, -0.05f, 1.3f, 1.8f, [&](Canvas& c) { DrawOuter(c, n, part == "_detail"); });
    if (k == "SkinBodyAccessory" || k == "InnerBodyAccessory" || k == "OuterBodyAccessory") {
        auto sprite = draw(-1.3f, -0.05f, 1.3f, 1.8f, [&](Canvas& c) { DrawBodyAccessory(c, n); });
        if (auto bones = BodyAccessoryBones(n); sprite && !bones.empty()) return Swinging(sprite, std::move(bones));
        return sprite;
    }
    (void)RowNumber;
    return nullptr;
}

} // namespace QOVA
