#pragma once
#include "engine/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine::UI {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Sizes its own rectangle to what its layout elements ask for.
class ContentSizeFitter : public Component, public ILayoutController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool IsSelfController() const override { return true; }

private:
    void Fit(int axis);
};

} // namespace Engine::UI
