#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "platform/Math.h"

namespace QOVA {

// Narrows or widens each iris by where its pupil sits, so a sideways look reads as turned.
class IrisScaler : public Engine::Component {
public:
    // Element 0 the front eye, element 1 the back eye.
    void SetTransforms(std::array<Engine::Transform*, 2> pivots, std::array<Engine::Transform*, 2> irises) {
        _eyePivotTransforms = pivots;
        _eyeScaleTransforms = irises;
    }
    void SetTuning(Platform::Vector2 frontBorders, Platform::Vector2 backBorders, Platform::Vector2 frontMinMaxScale,
                   Platform::Vector2 backMinMaxScale) {
        _frontBorders = frontBorders;
        _backBorders = backBorders;
        _frontMinMaxScale = frontMinMaxScale;
        _backMinMaxScale = backMinMaxScale;
    }
    void Apply();

protected:
    void LateUpdate() override { Apply(); }

private:
    std::array<Engine::Transform*, 2> _eyePivotTransforms{};
    std::array<Engine::Transform*, 2> _eyeScaleTransforms{};
    Platform::Vector2 _frontBorders{0, 0}, _backBorders{0, 0};
    Platform::Vector2 _frontMinMaxScale{1, 1}, _backMinMaxScale{1, 1};
};

} // namespace QOVA
