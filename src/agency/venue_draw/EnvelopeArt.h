#pragma once

#include "engine/render/Sprite.h"

namespace QOVA {

// The venue draw's envelope, painted by code in its parts: the back, the darker inside, the pocket
// with its folds, and the flap drawn pointing up (open) and down (shut).
namespace EnvelopeArt {
constexpr int Width = 300, Height = 220, FlapHeight = 150;
Engine::SpritePtr Back();
Engine::SpritePtr Inside();
Engine::SpritePtr Pocket();
Engine::SpritePtr FlapUp();
Engine::SpritePtr FlapDown();
// A white four-pointed spark, tinted by its user.
Engine::SpritePtr Spark();
} // namespace EnvelopeArt

} // namespace QOVA
