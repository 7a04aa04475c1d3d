/*
 * Draws one colour from the list for the sprite, on Awake if asked or whenever called.
 */
#include "date/flow/RandomSpriteColor.h"

#include "core/toolbox/RandomToolbox.h"
#include "engine/render/SpriteRenderer.h"

namespace QOVA {

void RandomSpriteColor::Awake() {
    if (applyOnAwake) ApplyRandomColor();
}

void RandomSpriteColor::ApplyRandomColor() {
    auto* renderer = _spriteRenderer.Get();
    if (!renderer || colors.empty()) return;
    // Three colours give index 0, 1 or 2; the size itself is never drawn.
    int index = VXToolbox::RandomToolbox::Range(0, static_cast<int>(colors.size()), false);
    renderer->color = colors[static_cast<std::size_t>(index)];
}

} // namespace QOVA
