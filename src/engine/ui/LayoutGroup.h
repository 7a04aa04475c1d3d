#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine::UI {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

// Where children sit when they do not fill the group: row (upper, middle, lower) times column.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Base of the groups that place their active child rectangles; it is also a layout element
// reporting the size its children need.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float MinWidth() const override { return _total[0].min; }
    float PreferredWidth() const override { return _total[0].preferred; }
    float FlexibleWidth() const override { return _total[0].flexible; }
    float MinHeight() const override { return _total[1].min; }
    float PreferredHeight() const override { return _total[1].preferred; }
    float FlexibleHeight() const override { return _total[1].flexible; }

    void CalculateLayoutInputHorizontal() override;

protected:
    struct Totals {
        float min = 0, preferred = 0, flexible = 0;
    };
    RectTransform* Rectangle() const;
    // Active child rectangles that take part in layout, in sibling order.
    const std::vector<RectTransform*>& Children() const { return _children; }
    void SetTotals(int axis, float min, float preferred, float flexible) { _total[axis] = {min, preferred, flexible}; }
    // Offset from the start edge that aligns `required` (without padding) in the group.
    float StartOffset(int axis, float required) const;
    float AlignmentOnAxis(int axis) const;
    // Places a child along an axis from the group's left (axis 0) or top (axis 1) edge.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxisKeepSize(RectTransform* child, int axis, float pos);

private:
    std::vector<RectTransform*> _children;
    Totals _total[2];
};

} // namespace Engine::UI
