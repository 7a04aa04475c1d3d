#pragma once
#include <vector>

#include "characters/CustomizationType.h"
#include "engine/Component.h"
#include "engine/Transform.h"

namespace QOVA {

// One proportion of the rig (body, ears, eyes, nose...): a normalized value 0..1 becomes a local
// scale between the limits on a group of transforms, plus extra scales that sprites add.
class ScaleCustomizer : public Engine::Component {
public:
    // Applies the starting value at once.
    void Setup(CustomizationTypePtr type, std::vector<Engine::Transform*> transforms, float normalizedScale = 0.5f,
               Platform::Vector2 minScale = {0.9f, 1.0f}, Platform::Vector2 maxScale = {1.1f, 1.0f});

    const CustomizationTypePtr& GetCustomizationType() const { return _customizationType; }
    float NormalizedScale() const { return _normalizedScale; }

    void SetScale(float normalizedScale);
    void AddBaseScale(Platform::Vector2 scale);
    void RemoveBaseScale(Platform::Vector2 scale);
    // The scale from the normalized value alone.
    Platform::Vector3 GetCurrentScale() const;
    void SetLocalScaleOnAllTransforms(Platform::Vector3 scale);

private:
    CustomizationTypePtr _customizationType;
    std::vector<Engine::Transform*> _transforms;
    float _normalizedScale = 0.5f;
    Platform::Vector2 _minScale{0.9f, 1.0f};
    Platform::Vector2 _maxScale{1.1f, 1.0f};
    float _previousNormalizedScale = 0.5f;
    Platform::Vector3 _addedBaseScale;
    Platform::Vector3 _modifiedScale;
};

} // namespace QOVA
