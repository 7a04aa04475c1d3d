#pragma once

namespace Engine::UI {

class RectTransform;

// The layout pass over a subtree: sizes asked bottom-up and set top-down, widths before
// heights (a wrapped text's height depends on the width it was given).
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

} // namespace Engine::UI
