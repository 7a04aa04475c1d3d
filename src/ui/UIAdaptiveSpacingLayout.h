#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace QOVA {

// Narrows a row's spacing so its buttons fit the row's width, up to a maximum spacing.
class UIAdaptiveSpacingLayout : public Engine::Component {
public:
    void Setup(float maxSpacing, float childWidth) {
        _maxSpacing = maxSpacing;
        _childWidth = childWidth;
    }
    void UpdateSpacing();

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::ObjectRef<Engine::UI::RectTransform> _rectTransform;
    Engine::ObjectRef<Engine::UI::HorizontalLayoutGroup> _layoutGroup;
    float _maxSpacing = 40;
    float _childWidth = 128;
    Platform::Vector2 _lastSize{-1, -1};
};

} // namespace QOVA
