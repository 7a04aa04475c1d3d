#pragma once

namespace Engine::UI {

class RectTransform;

// Reads the sizes an object's layout elements report: per value, the highest priority element
// with an opinion wins (several of equal priority: the largest). Min and preferred are 0
// without one; preferred is never below min.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
};

} // namespace Engine::UI
