/*
 * Paints the envelope's pictures from plain shapes, each function handing a name, a pixel size and
 * a painting lambda to ShapePainter::Registered. Within a lambda the order matters: the Edge shape
 * goes down first and a smaller, lighter one covers its middle, so what stays visible is the rim.
 * y grows downwards, so 0 is the top of a picture.
 */
#include "agency/venue_draw/EnvelopeArt.h"

#include "engine/render/ShapePainter.h"

namespace QOVA::EnvelopeArt {

namespace {
using Engine::ShapePainter;
using Platform::Color;

const Color Edge{0.6f, 0.48f, 0.33f, 1};
const Color Paper{0.99f, 0.95f, 0.86f, 1};
const Color Shade{0.93f, 0.86f, 0.72f, 1};
const Color Fold{0.8f, 0.7f, 0.52f, 1};
} // namespace

Engine::SpritePtr Back() {
    return ShapePainter::Registered("Envelope_Back", Width, Height, {}, [](ShapePainter& p) {
        // The rim is the 4 pixels the second rectangle leaves free on every side; its radius
        // shrinks from 14 to 11 so that the corners keep a similar width.
        p.RoundedRect(0, 0, Width, Height, 14, Edge);
        p.RoundedRect(4, 4, Width - 8, Height - 8, 11, Paper);
    });
}

Engine::SpritePtr Inside() {
    return ShapePainter::Registered("Envelope_Inside", Width, Height, {}, [](ShapePainter& p) {
        p.RoundedRect(6, 6, Width - 12, Height - 12, 10, {0.72f, 0.6f, 0.45f, 1});
        // The inner panel ends at 14 + 180 = 194 while the outer one ends at 214, so the lip is 20
        // deep below but 8 on the other sides.
        p.RoundedRect(14, 14, Width - 28, Height - 40, 8, {0.66f, 0.53f, 0.39f, 1});
    });
}

Engine::SpritePtr Pocket() {
    return ShapePainter::Registered("Envelope_Pocket", Width, Height, {}, [](ShapePainter& p) {
        const float w = Width, h = Height;
        // The top edge dips in a V to y = 104 at the middle, leaving the area above it unpainted
        // so that what lies behind shows; the two lower corners are cut by 12.
        p.Polygon({{0, 0}, {w / 2, 104}, {w, 0}, {w, h - 12}, {w - 12, h}, {12, h}, {0, h - 12}}, Edge);
        p.Polygon({{4, 8}, {w / 2, 110}, {w - 4, 8}, {w - 4, h - 14}, {w - 14, h - 4}, {14, h - 4}, {4, h - 14}}, Paper);
        // The side folds meeting under the middle.
        p.Line(6, h - 8, w / 2, 130, 3, Fold);
        p.Line(w - 6, h - 8, w / 2, 130, 3, Fold);
    });
}

Engine::SpritePtr FlapUp() {
    return ShapePainter::Registered("Envelope_FlapUp", Width, FlapHeight, {}, [](ShapePainter& p) {
        const float w = Width, h = FlapHeight;
        p.Polygon({{0, h}, {w / 2, 0}, {w, h}}, Edge);
        p.Polygon({{8, h - 2}, {w / 2, 8}, {w - 8, h - 2}}, Shade);
    });
}

Engine::SpritePtr FlapDown() {
    return ShapePainter::Registered("Envelope_FlapDown", Width, FlapHeight, {}, [](ShapePainter& p) {
        const float w = Width, h = FlapHeight;
        // FlapUp's triangle turned over: the base lies along the top and the tip reaches y = 150.
        p.Polygon({{0, 0}, {w, 0}, {w / 2, h}}, Edge);
        p.Polygon({{8, 2}, {w - 8, 2}, {w / 2, h - 8}}, Shade);
        p.Line(10, 4, w / 2, h - 12, 2, Paper);
        p.Line(w - 10, 4, w / 2, h - 12, 2, Paper);
    });
}

Engine::SpritePtr Spark() {
    return ShapePainter::Registered("Envelope_Spark", 48, 48, {}, [](ShapePainter& p) {
        p.Polygon({{24, 0}, {29, 19}, {48, 24}, {29, 29}, {24, 48}, {19, 29}, {0, 24}, {19, 19}}, Color::White());
        p.Circle(24, 24, 6, Color::White());
    });
}

} // namespace QOVA::EnvelopeArt
