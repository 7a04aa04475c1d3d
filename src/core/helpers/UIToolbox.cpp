/*
 * Sets canvas state and layout width from plain arguments; a null canvas, label or layout element
 * makes the call do nothing.
 */
#include "core/helpers/UIToolbox.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"

namespace VXToolbox {

void UIToolbox::SetCanvasEnabled(Engine::UI::Canvas* canvas, bool enabled) {
    if (!canvas) return;
    canvas->SetEnabled(enabled);
    // The group is optional: a canvas without one is only switched.
    if (auto* group = canvas->GetComponent<Engine::UI::CanvasGroup>()) {
        group->interactable = enabled;
        group->blocksRaycasts = enabled;
    }
}

void UIToolbox::AutoSizeTextWidth(Engine::UI::Label* label, Engine::UI::LayoutElement* layoutElement, float minWidth,
                                  float maxWidth) {
    if (!label || !layoutElement) return;
    float width = label->PreferredWidth();
    // Limits of 100 and 300 turn 80 into 100 and 350 into 300.
    if (width < minWidth)
        width = minWidth;
    else if (width > maxWidth)
        width = maxWidth;
    layoutElement->preferredWidth = width;
}

} // namespace VXToolbox
