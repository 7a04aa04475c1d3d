/*
 * Gathers the child rectangles a group arranges, and turns distances from the group's left or top
 * edge into anchors, size and anchored position on a child. The child list is rebuilt only in the
 * horizontal input step, so that step has to run before Children() is read and again after
 * children are added, removed or switched off. Both axes share the same placement code, with axis
 * 0 across and axis 1 down.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform* LayoutGroup::Rectangle() const { return GetComponent<RectTransform>(); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    _children.clear();
    Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        GameObject* go = t.GetChild(i)->GetGameObject();
        if (!go->ActiveInHierarchy()) continue;
        auto* rect = go->GetComponent<RectTransform>();
        if (!rect) continue;
        bool ignored = false;
        for (LayoutElement* e : go->GetComponents<LayoutElement>())
            if (e->Enabled() && e->ignoreLayout) ignored = true;
        if (!ignored) _children.push_back(rect);
    }
}

// The anchors run row by row, three to a row: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 across and
// 5 / 3 = 1 gives 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// In a group 200 wide with padding 10 on both sides, 100 required leaves a surplus of 80, so
// centred children start at 10 + 40 = 50. When the children need more than there is, the surplus
// is negative and centred ones start before the padding.
float LayoutGroup::StartOffset(int axis, float required) const {
    RectTransform* r = Rectangle();
    float available = r ? (axis == 0 ? r->Width() : r->Height()) : 0;
    float requiredWithPadding = required + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    float surplus = available - requiredWithPadding;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    Vector2 amin = child->AnchorMin(), amax = child->AnchorMax(), ap = child->AnchoredPosition(),
            sd = child->SizeDelta();
    Vector2 pivot = child->Pivot();
    if (axis == 0) {
        amin.x = amax.x = 0;
        sd.x = size;
        ap.x = pos + size * pivot.x;
    } else {
        amin.y = amax.y = 1;
        sd.y = size;
        // Negative because y grows upward from the top anchor: pos 10, size 40 and pivot 0.5 give
        // -10 - 20 = -30.
        ap.y = -pos - size * (1 - pivot.y);
    }
    child->SetAnchors(amin, amax);
    child->SetSizeDelta(sd);
    child->SetAnchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxisKeepSize(RectTransform* child, int axis, float pos) {
    float size = axis == 0 ? child->Width() : child->Height();
    SetChildAlongAxis(child, axis, pos, size);
}

} // namespace Engine::UI
