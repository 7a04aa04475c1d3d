#pragma once
#include <vector>

#include "engine/render/Sprite.h"
#include "platform/Math.h"

namespace QOVA {

// A point of a sprite pulled away from where it was drawn: the picture around it follows, less
// and less with distance. Both in the sprite's local units.
struct WarpHandle {
    Platform::Vector2 rest;
    Platform::Vector2 offset;
};

// Bends a skinned sprite's picture by its bones, for a renderer that draws sprites flat: a new
// sprite with the same name, pivot and bones, grown by the largest offset so nothing is cut.
// Pictures are kept per sprite and offsets, so a mouth that changes back and forth draws nothing
// new. Without any offset the sprite itself is returned.
class SpriteWarp {
public:
    // How far a handle reaches, in local units (the width of its pull).
    static constexpr float Reach = 0.14f;
    static Engine::SpritePtr Warp(const Engine::SpritePtr& sprite, const std::vector<WarpHandle>& handles);
    static void ForgetAll();
};

} // namespace QOVA
