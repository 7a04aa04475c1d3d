/*
 * Answers size questions about a rectangle by polling the enabled layout elements on its own
 * object, through one shared scan. Each public method passes in a lambda that picks the width or
 * the height by axis. No layout input is recalculated here, so a LayoutGroup answers with the
 * totals it last stored.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>

#include "engine/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
float Read(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& value, float fallback) {
    if (!rect) return fallback;
    float best = fallback;
    int bestPriority = -1000000;
    for (const auto& c : rect->GetGameObject()->Components()) {
        if (!c->Enabled()) continue;
        auto* e = ComponentCast<const ILayoutElement>(c.get());
        if (!e) continue;
        float v = value(*e);
        // Skipped before its priority is looked at, so an element of priority 1 answering -1 does
        // not hide a 120 from one of priority 0.
        if (v < 0) continue;
        int p = e->LayoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority) {
            best = std::max(best, v);
        }
    }
    return best;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return Read(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float pref = Read(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.PreferredWidth() : e.PreferredHeight(); }, 0);
    // The two may come from different components: preferred 50 on one and min 80 on another give
    // 80.
    return std::max(pref, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return Read(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight(); }, 0);
}

} // namespace Engine::UI
