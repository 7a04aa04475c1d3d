/*
 * Recolours the body renderers, skipping null ones, and raises ChangedColor after the last has its
 * tint.
 */
#include "characters/CharacterSkin.h"

namespace QOVA {

void CharacterSkin::ApplyBodyColor(Platform::Color color) {
    Color = color;
    for (auto* renderer : _bodySpriteRenderers)
        if (renderer) renderer->color = Platform::Color(color.r, color.g, color.b, renderer->color.a);
    ChangedColor.Invoke();
}

} // namespace QOVA
