#pragma once
#include "platform/Math.h"

namespace Engine::UI {
class Canvas;
class Label;
class LayoutElement;
} // namespace Engine::UI

namespace VXToolbox {

// Small interface operations.
class UIToolbox {
public:
    // Switches the canvas, and its group's interaction and pointer blocking with it.
    static void SetCanvasEnabled(Engine::UI::Canvas* canvas, bool enabled);
    // Flat in x and y, depth kept at 1.
    static constexpr Platform::Vector3 UIVec3Zero() { return {0, 0, 1}; }
    static constexpr Platform::Vector3 UIVec3One() { return {1, 1, 1}; }
    // The element's preferred width becomes the label's, kept within the limits.
    static void AutoSizeTextWidth(Engine::UI::Label* label, Engine::UI::LayoutElement* layoutElement, float minWidth,
                                  float maxWidth);
};

} // namespace VXToolbox
