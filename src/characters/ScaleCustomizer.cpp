/*
 * Maps a 0..1 value to a scale between two limits and writes it, plus the extras that sprites add,
 * to a group of transforms. The two parts are stored apart, so changing one keeps the other.
 */
#include "characters/ScaleCustomizer.h"

#include <algorithm>

namespace QOVA {

void ScaleCustomizer::Setup(CustomizationTypePtr type, std::vector<Engine::Transform*> transforms,
                            float normalizedScale, Platform::Vector2 minScale, Platform::Vector2 maxScale) {
    _customizationType = std::move(type);
    _transforms = std::move(transforms);
    _minScale = minScale;
    _maxScale = maxScale;
    // Runs last because it reads the limits and transforms stored above.
    SetScale(normalizedScale);
}

void ScaleCustomizer::SetScale(float normalizedScale) {
    float n = std::clamp(normalizedScale, 0.0f, 1.0f);
    _normalizedScale = n;
    // With x limits 0.9 and 1.1, a value of 0.75 gives 0.9 + 0.75 * 0.2 = 1.05.
    auto xy = Platform::Vector2::Lerp(_minScale, _maxScale, n);
    _modifiedScale = {xy.x, xy.y, 1};
    SetLocalScaleOnAllTransforms(_modifiedScale + _addedBaseScale);
    _previousNormalizedScale = n;
}

void ScaleCustomizer::AddBaseScale(Platform::Vector2 scale) {
    _addedBaseScale.x += scale.x;
    _addedBaseScale.y += scale.y;
    SetLocalScaleOnAllTransforms(_modifiedScale + _addedBaseScale);
}

// Must be given the same amount that was added, since no list of extras is kept.
void ScaleCustomizer::RemoveBaseScale(Platform::Vector2 scale) {
    _addedBaseScale.x -= scale.x;
    _addedBaseScale.y -= scale.y;
    SetLocalScaleOnAllTransforms(_modifiedScale + _addedBaseScale);
}

Platform::Vector3 ScaleCustomizer::GetCurrentScale() const {
    auto xy = Platform::Vector2::Lerp(_minScale, _maxScale, std::clamp(_normalizedScale, 0.0f, 1.0f));
    return {xy.x, xy.y, 1};
}

void ScaleCustomizer::SetLocalScaleOnAllTransforms(Platform::Vector3 scale) {
    for (auto* transform : _transforms)
        if (transform) transform->SetLocalScale(scale);
}

} // namespace QOVA
