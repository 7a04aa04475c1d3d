/*
 * Stacks children in a line along one axis and aligns them individually on the other. The
 * calculate calls total the children's minimum, preferred and flexible sizes, and SetChildren
 * later divides the actual size using those totals, so calculation has to come first. Both steps
 * get their figures from ChildSizes, which keeps them consistent.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1); }

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (control) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child whose size is not controlled counts with its current size, as both minimum and
        // preferred, so it neither shrinks nor grows in the totals.
        min = preferred = axis == 0 ? child->Width() : child->Height();
        flexible = 0;
    }
    // Forced expansion gives a child at least one share of the spare space, while a larger
    // flexible size of its own is kept.
    if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when this axis is the one the children are stacked on: axis 1 for a vertical group,
    // axis 0 for a horizontal one.
    bool along = (axis == 1) == _vertical;
    const auto& children = Children();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(child, axis, min, preferred, flexible);
        // Sizes add up along the stack, but across it the largest child decides.
        if (along) {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        } else {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        }
    }
    // Every child added a spacing, and the one after the last is removed: three children of 50
    // with spacing 10 and padding 20 total 190.
    if (along && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetTotals(axis, totalMin, totalPreferred, totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetChildren(int axis) {
    RectTransform* self = Rectangle();
    if (!self) return;
    float size = axis == 0 ? self->Width() : self->Height();
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool along = (axis == 1) == _vertical;
    // Works on a copy, so reversing affects only the order of placement here.
    std::vector<RectTransform*> children = Children();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    if (!along) {
        float inner = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(child, axis, min, preferred, flexible);
            // Across the stack a child fills the inner size within its limits. With inner 180,
            // minimum 50 and preferred 120 it gets 120, or 180 when it is flexible. It never goes
            // below its minimum, even if that overflows the group.
            float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                float childSize = axis == 0 ? child->Width() : child->Height();
                // An uncontrolled child keeps its size and is aligned inside the space granted to
                // it: 60 in 180 at alignment 0.5 is shifted by 60.
                float offset = (required - childSize) * AlignmentOnAxis(axis);
                SetChildAlongAxisKeepSize(child, axis, start + offset);
            }
        }
        return;
    }
    float totalMin = axis == 0 ? MinWidth() : MinHeight();
    float totalPreferred = axis == 0 ? PreferredWidth() : PreferredHeight();
    float totalFlexible = axis == 0 ? FlexibleWidth() : FlexibleHeight();
    float pos = axis == 0 ? padding.left : padding.top;
    float itemFlexibleMultiplier = 0;
    float surplus = size - totalPreferred;
    // Space beyond the preferred total either shifts the whole block by the alignment, when no
    // child is flexible, or is shared out: 100 spare over a flexible total of 2 gives 50 per unit.
    if (surplus > 0) {
        if (totalFlexible == 0)
            pos = StartOffset(axis, totalPreferred - (axis == 0 ? padding.Horizontal() : padding.Vertical()));
        else
            itemFlexibleMultiplier = surplus / totalFlexible;
    }
    float minMaxLerp = 0;
    // Between minimum and preferred all children grow by the same fraction: size 150 with totals
    // 100 and 200 gives 0.5, so a child of 40 to 80 gets 60. Equal totals are skipped to avoid
    // dividing by zero.
    if (totalMin != totalPreferred)
        minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(child, axis, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
        if (control)
            SetChildAlongAxis(child, axis, pos, childSize);
        else
            SetChildAlongAxisKeepSize(child, axis, pos);
        // The next child must start after the size this one really has, since an uncontrolled
        // child was not resized to childSize.
        if (!control) childSize = axis == 0 ? child->Width() : child->Height();
        pos += childSize + spacing;
    }
}

} // namespace Engine::UI
