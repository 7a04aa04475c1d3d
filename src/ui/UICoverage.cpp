/*
 * Measures how much of the visible texts and controls a set of screen rectangles covers.
 * DrawnParts produces such rectangles from an object's graphics, and both public area functions
 * pass theirs to Covered, differing only in the canvas and graphic filters they supply.
 */
#include "ui/UICoverage.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace QOVA::UICoverage {

namespace {
float OverlapArea(const Platform::Rect& a, const Platform::Rect& b) {
    // Spans 0 to 10 and 6 to 20 give min(10, 20) - max(0, 6) = 4. Spans that lie apart give a
    // negative number, and both sides are tested because two negatives would multiply to a
    // positive area.
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    return w > 0 && h > 0 ? w * h : 0;
}
} // namespace

std::vector<Platform::Rect> DrawnParts(Engine::GameObject& object, bool includeInactive) {
    // The scale is changed only for the measuring and put back before returning; an object popping
    // up from scale zero would otherwise measure as empty.
    Engine::Transform& placed = object.GetTransform();
    const Platform::Vector3 scale = placed.LocalScale();
    placed.SetLocalScale({1, 1, 1});
    std::vector<Platform::Rect> parts;
    for (Engine::UI::Graphic* g : object.GetComponentsInChildren<Engine::UI::Graphic>(includeInactive))
        if (auto* rect = g->Rectangle()) parts.push_back(rect->ScreenRect());
    placed.SetLocalScale(scale);
    return parts;
}

namespace {
// Texts, and controls that show a face (a click-anywhere catcher draws none), on the canvases taken.
template <typename TakesCanvas, typename TakesGraphic>
float Covered(const std::vector<Platform::Rect>& parts, TakesCanvas takesCanvas, TakesGraphic takesGraphic) {
    float covered = 0;
    for (Engine::UI::Canvas* canvas : Engine::UI::Canvas::ActiveRootCanvases()) {
        if (!takesCanvas(*canvas)) continue;
        for (const auto& item : canvas->DrawList()) {
            Engine::UI::Graphic* g = item.graphic;
            // Faint drawings are left out: an item alpha of 0.4 and a colour alpha of 0.5 give
            // 0.2, under the limit.
            if (item.alpha * g->GetColor().a < 0.25f || !g->Rectangle() || !takesGraphic(*g)) continue;
            auto* label = dynamic_cast<Engine::UI::Label*>(g);
            auto* control = g->GetComponent<Engine::UI::Selectable>();
            const bool face = dynamic_cast<Engine::UI::Image*>(g) != nullptr;
            if (!(label && !label->Text().empty()) && !(face && control && control->IsInteractable())) continue;
            const Platform::Rect area = g->Rectangle()->ScreenRect();
            // Areas add up per graphic and per part, so a button's face and the caption on it both
            // count, and the sum can exceed the area of the parts.
            for (const Platform::Rect& part : parts) covered += OverlapArea(area, part);
        }
    }
    return covered;
}
} // namespace

float CoveredArea(const std::vector<Platform::Rect>& parts, int belowOrder) {
    return Covered(parts, [&](const Engine::UI::Canvas& canvas) { return canvas.sortingOrder < belowOrder; },
                   [](const Engine::UI::Graphic&) { return true; });
}

float CoveredAreaExcept(const std::vector<Platform::Rect>& parts, const Engine::GameObject& except) {
    return Covered(parts, [](const Engine::UI::Canvas&) { return true; }, [&](const Engine::UI::Graphic& g) {
        return !g.GetTransform().IsChildOf(&except.GetTransform());
    });
}

} // namespace QOVA::UICoverage
