#pragma once
#include <cstddef>

#include "engine/render/Affine2D.h"
#include "engine/render/Sprite.h"

namespace Engine {

class SpriteRenderer;

// Masked sprites: a renderer set to show inside (or outside) a sprite mask draws its picture with
// each pixel's alpha multiplied by how much of it the mask's shape covers (or leaves uncovered),
// so edges stay as soft as the mask's own. The cut picture is made once, in the sprite's own
// pixels, for each pair of pictures in one relation to each other, and shared by every renderer
// that shows them so: a rig whose masked parts sit still against their mask costs one lookup a
// frame, in the scene and in its interface mirror alike. A cut lives as long as something draws
// it; the cache keeps no picture alive. A bent skin is drawn flat when masked.
class SpriteMasking {
public:
    // What the renderer shows: its own sprite when it is not masked or names no mask; its picture
    // cut to the mask otherwise; none when the cut leaves nothing (inside an empty mask).
    static SpritePtr Drawn(const SpriteRenderer& renderer);

    // `picture`, mirrored by the flips, with its alpha multiplied by the coverage of `mask` (none is
    // an empty shape) inside or outside; `toMask` maps the picture's local units to the mask's.
    // None when nothing is left.
    static SpritePtr Cut(const SpritePtr& picture, bool flipX, bool flipY, const SpritePtr& mask,
                         const Affine2D& toMask, bool inside);

    // How many cuts the cache names, and forgetting them all (tests).
    static std::size_t CachedCount();
    static void Forget();
};

} // namespace Engine
