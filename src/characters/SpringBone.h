#pragma once
#include "characters/SpringBoneSettings.h"
#include "engine/Component.h"

namespace QOVA {

// One bone of a skinned sprite that swings: its tip lags behind, is pulled back toward the rest
// direction and down by gravity, and the bone turns to point at it.
class SpringBone : public Engine::Component {
public:
    explicit SpringBone(Platform::Vector3 axis = {1, 0, 0}) : _axis(axis) {}

    void Bind(const SpringBoneSettings& settings);
    void InitializeSpring();
    void ResetSpring(bool reInitialize);
    void CacheCurrentTipPosition();
    void CacheLocalRotationAsDefault();
    void SetSpringLength(float length) { _springLength = length; }
    float GetSpringLength() const;
    Platform::Vector3 GetTipPosition() const;
    Platform::Vector3 TransformAxis() const;
    void UpdateSpring(float deltaTime);

    Platform::Vector3 CurrentTipPoint() const { return _currentTipPoint; }
    Platform::Vector3 OriginalLocalAngles() const { return _originalLocalAngles; }
    float Stiffness() const { return _stiffness; }
    float Gravity() const { return _gravity; }

protected:
    void OnEnable() override { CacheCurrentTipPosition(); }

private:
    float _stiffness = 0;
    float _gravity = 0;
    Platform::Vector3 _axis{1, 0, 0};
    Platform::Vector3 _currentTipPoint;
    float _springLength = 1;
    Platform::Vector3 _originalLocalAngles;
    bool _isFlipped = false;
};

} // namespace QOVA
