/*
 * Draws a cartoon face from plain shapes at run time and registers each drawing as a 128 by 128
 * sprite. Get builds one sprite per variant and hands ShapePainter a callback, which runs Draw
 * with the expression and variant it captured. Draw works from back to front: the head first, then
 * the eyes, brows and mouth of the expression, and the glasses on top. Coordinates are fixed
 * numbers on that 128-unit canvas, centred on x = 64, with y growing downwards.
 */
#include "ui/BelvyFaceSprites.h"

#include <cmath>

#include "engine/render/ShapePainter.h"

namespace QOVA {

namespace {
using Platform::Color;

// Her look as the rig draws her: black hair with a fringe, round glasses, pink lips.
const Color Hair{0.11f, 0.09f, 0.09f};
const Color Skin{1.0f, 0.85f, 0.74f};
const Color Ink{0.17f, 0.10f, 0.14f};
const Color Lips{0.78f, 0.20f, 0.32f};
const Color MouthInside{0.45f, 0.07f, 0.14f};
const Color Tongue{0.96f, 0.48f, 0.56f};
const Color Blush{0.98f, 0.55f, 0.60f, 0.55f};
const Color Tear{0.45f, 0.72f, 1.0f};
const Color Frame{0.55f, 0.56f, 0.6f};

// `size` scales the radii but not the offsets, so `look` has to stay small: at size 0.85 the iris
// reaches 2.5 + 4.25 = 6.75 sideways, inside the white's 7.225.
void OpenEye(Engine::ShapePainter& p, float x, float y, float look, float size = 1) {
    p.Ellipse(x, y, 8.5f * size, 9.5f * size, Color::White());
    p.Circle(x + look, y + 1, 5 * size, Ink);
    p.Circle(x + look + 1.5f, y - 1.5f, 1.6f * size, Color::White());
}

// Ends of a brow: inner end first; `tilt` lifts the inner end (sad) or drops it (angry).
void Brows(Engine::ShapePainter& p, float y, float tilt, float thickness = 3.5f) {
    // The outer ends stay at y and the ends beside the nose move: y 58 with tilt 6 raises them to
    // 52, while y 54 with tilt -8 lowers them to 62.
    p.Line(37, y, 56, y - tilt, thickness, Hair);
    p.Line(91, y, 72, y - tilt, thickness, Hair);
}

void Head(Engine::ShapePainter& p, int variant) {
    // Each shape covers those before it, so the hair at the back must come before the face and the
    // fringe after it.
    p.Ellipse(64, 62, 56, 54, Hair);                 // hair behind
    p.RoundedRect(10, 62, 108, 56, 26, Hair);        // hair falling to the shoulders
    p.Ellipse(64, 72, 41, 46, Skin);                 // face
    p.Ellipse(64, 30, 44, 17, Hair);                 // fringe
    p.Polygon({{30, 30}, {58, 30}, {40, 50}}, Hair); // parted strands
    (void)variant;
}

// Her glasses, over whatever the eyes do.
void Glasses(Engine::ShapePainter& p) {
    p.Arc(48, 71, 13, 0, 360, 3, Frame);
    p.Arc(80, 71, 13, 0, 360, 3, Frame);
    p.Line(61, 69, 67, 69, 3, Frame);
    p.Line(22, 66, 35, 68, 2.5f, Frame);
    p.Line(106, 66, 93, 68, 2.5f, Frame);
}

void Draw(Engine::ShapePainter& p, BelvyFaceType face, int variant) {
    Head(p, variant);
    float look = variant == 0 ? -2.5f : 2.5f;
    switch (face) {
    case BelvyFaceType::Neutral:
        OpenEye(p, 48, 70, look);
        OpenEye(p, 80, 70, look);
        Brows(p, 56, 0);
        p.Line(55, 97, 73, 97, 3.5f, Lips);
        break;
    case BelvyFaceType::Positive:
        OpenEye(p, 48, 70, look);
        OpenEye(p, 80, 70, look);
        Brows(p, 54, 2);
        p.Arc(64, 86, 14, 215, 325, 4, Lips);
        break;
    case BelvyFaceType::SuperPositive: {
        p.Arc(48, 72, 8, 20, 160, 3.5f, Ink); // eyes shut with joy
        p.Arc(80, 72, 8, 20, 160, 3.5f, Ink);
        Brows(p, 52, 3);
        p.Ellipse(38, 86, 8, 5, Blush);
        p.Ellipse(90, 86, 8, 5, Blush);
        std::vector<Platform::Vector2> mouth;
        // Seventeen points from angle 0 to pi trace the lower half of an ellipse: from (81, 90)
        // down to (64, 105) and back up to (47, 90). The lip line drawn last covers the flat top
        // edge.
        for (int i = 0; i <= 16; ++i) {
            float a = 3.14159265f * i / 16;
            mouth.push_back({64 + 17 * std::cos(a), 90 + 15 * std::sin(a)});
        }
        p.Polygon(mouth, MouthInside);
        p.Ellipse(64, 100, 9, 4.5f, Tongue);
        p.Line(47, 90, 81, 90, 3, Lips);
        break;
    }
    case BelvyFaceType::Negative:
        OpenEye(p, 48, 71, look, 0.9f);
        OpenEye(p, 80, 71, look, 0.9f);
        Brows(p, 58, 6);
        p.Arc(64, 108, 13, 40, 140, 4, Lips);
        break;
    case BelvyFaceType::SuperNegative:
        OpenEye(p, 48, 72, look, 0.85f);
        OpenEye(p, 80, 72, look, 0.85f);
        Brows(p, 54, -8, 5);
        p.Ellipse(64, 104, 10, 7, MouthInside);
        p.Arc(64, 110, 12, 40, 140, 3.5f, Lips);
        // The tear falls on the side she glances to: left for variant 0, right otherwise.
        p.Ellipse(variant == 0 ? 38.0f : 90.0f, 88, 3.5f, 6, Tear);
        break;
    case BelvyFaceType::Ridiculous:
        p.Line(40, 71, 56, 69, 3.5f, Ink); // a wink
        OpenEye(p, 80, 70, look, 1.2f);
        Brows(p, 56, -2);
        p.Line(78, 50, 92, 54, 3.5f, Hair);
        p.Arc(64, 88, 14, 205, 335, 4, Lips);
        p.Ellipse(variant == 0 ? 70.0f : 58.0f, 104, 7, 8, Tongue);
        break;
    default:
        break;
    }
    Glasses(p);
}
} // namespace

std::string BelvyFaceSprites::SpriteName(BelvyFaceType faceType, int variant) {
    return "BelvyFace_" + std::string(Platform::EnumInfo<BelvyFaceType>::NameOf(faceType)) + "_" +
           std::to_string(variant);
}

std::vector<Engine::SpritePtr> BelvyFaceSprites::Get(BelvyFaceType faceType) {
    std::vector<Engine::SpritePtr> sprites;
    // NoBelvy is stopped here because Draw would still paint a head and glasses for it, only
    // without features.
    if (faceType == BelvyFaceType::NoBelvy) return sprites;
    for (int variant = 0; variant < VariantCount; ++variant) {
        sprites.push_back(Engine::ShapePainter::Registered(
            SpriteName(faceType, variant), Size, Size, {},
            [faceType, variant](Engine::ShapePainter& painter) { Draw(painter, faceType, variant); }));
    }
    return sprites;
}

} // namespace QOVA
