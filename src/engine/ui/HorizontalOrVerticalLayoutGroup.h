#pragma once
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

// Children in a row or a column with spacing; optionally their sizes controlled by the group
// (min, preferred, then flexible share of the rest) and stretched to fill.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetChildren(0); }
    void SetLayoutVertical() override { SetChildren(1); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    void CalcAlongAxis(int axis);
    void SetChildren(int axis);
    void ChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
    bool _vertical;
};

} // namespace Engine::UI
