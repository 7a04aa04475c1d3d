/*
 * Paints the interface sprites from simple shapes, each through ShapePainter::Registered under a
 * fixed name. Later shapes cover earlier ones, so each rim is the larger shape drawn first and the
 * fill a smaller one laid inside it. The two stretchable panels also pass slice borders wider than
 * their corner radius, which keeps the rounded corners out of the stretched middle.
 */
#include "ui/UIBubbleSprites.h"

#include <functional>
#include <string>

#include "engine/render/ShapePainter.h"
#include "engine/render/Sprites.h"

namespace QOVA {

namespace {
using Platform::Color;
const Color Rim{0.23f, 0.16f, 0.25f};

} // namespace

Engine::SpritePtr UIBubbleSprites::SpeechBubble() {
    return Engine::ShapePainter::Registered("UI_SpeechBubble", 96, 96, {32, 32, 32, 32}, [](Engine::ShapePainter& p) {
        p.RoundedRect(0, 0, 96, 96, 30, Rim);
        // An inset of 4 on each side takes 96 down to 88 and the radius from 30 to 26, so the rim
        // stays 4 wide around the corners.
        p.RoundedRect(4, 4, 88, 88, 26, Color::White());
    });
}

Engine::SpritePtr UIBubbleSprites::SpeechTail() {
    return Engine::ShapePainter::Registered("UI_SpeechTail", 64, 64, {}, [](Engine::ShapePainter& p) {
        p.Polygon({{8, 0}, {60, 0}, {2, 62}}, Rim);
        // Both triangles start at y = 0, so the top edge has no rim and can run into the bubble's
        // white.
        p.Polygon({{14, 0}, {50, 0}, {8, 50}}, Color::White());
    });
}

Engine::SpritePtr UIBubbleSprites::ThoughtTail() {
    return Engine::ShapePainter::Registered("UI_ThoughtTail", 64, 64, {}, [](Engine::ShapePainter& p) {
        const float puffs[3][3] = {{42, 14, 13}, {22, 38, 9}, {8, 56, 6}};
        for (auto& c : puffs) p.Circle(c[0], c[1], c[2], Rim);
        // The puff of radius 13 gets a white disc of radius 10, a rim 3 wide.
        for (auto& c : puffs) p.Circle(c[0], c[1], c[2] - 3, Color::White());
    });
}

Engine::SpritePtr UIBubbleSprites::TitleBanner() {
    return Engine::ShapePainter::Registered("UI_TitleBanner", 96, 96, {36, 36, 36, 36}, [](Engine::ShapePainter& p) {
        p.RoundedRect(0, 0, 96, 96, 34, {0.95f, 0.74f, 0.25f});
        p.RoundedRect(5, 5, 86, 86, 29, {0.55f, 0.12f, 0.36f});
        // A lighter band from y 9 to 49 lies over the darker pink.
        p.RoundedRect(9, 9, 78, 40, 20, {0.67f, 0.2f, 0.46f});
    });
}

Engine::SpritePtr UIBubbleSprites::GlitzyLight() {
    return Engine::ShapePainter::Registered("UI_GlitzyLight", 32, 32, {}, [](Engine::ShapePainter& p) {
        p.Circle(16, 16, 15, {1.0f, 0.85f, 0.35f, 0.45f});
        p.Circle(16, 16, 10, {1.0f, 0.9f, 0.45f});
        p.Circle(14, 13, 4, {1, 1, 0.9f});
    });
}

} // namespace QOVA
