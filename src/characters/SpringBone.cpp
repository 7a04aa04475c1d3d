#include "characters/SpringBone.h"

#include <cmath>

#include "engine/GameObject.h"

namespace QOVA {

namespace {
constexpr float kDegrees = 180.0f / 3.14159265358979f;

Platform::Vector3 Direction(Platform::Vector3 from, Platform::Vector3 to) {
    auto d = to - from;
    return d.Length() <= 1e-5f ? Platform::Vector3{} : d.Normalized();
}
} // namespace

void SpringBone::Bind(const SpringBoneSettings& settings) {
    _stiffness = settings.Stiffness;
    _gravity = settings.Gravity;
    InitializeSpring();
}

void SpringBone::CacheLocalRotationAsDefault() { _originalLocalAngles = GetTransform().LocalEulerAngles(); }

void SpringBone::InitializeSpring() {
    CacheLocalRotationAsDefault();
    GetTransform().SetLocalEulerAngles(_originalLocalAngles);
    _currentTipPoint = GetTipPosition();
}

void SpringBone::ResetSpring(bool reInitialize) {
    GetTransform().SetLocalEulerAngles(_originalLocalAngles);
    if (reInitialize) InitializeSpring();
}

void SpringBone::CacheCurrentTipPosition() { _currentTipPoint = GetTipPosition(); }

float SpringBone::GetSpringLength() const { return _springLength * 0.6f * GetTransform().LossyScale().Length(); }

// The transform's right already follows a mirroring scale, which is the flipped axis wanted here.
Platform::Vector3 SpringBone::TransformAxis() const { return GetTransform().Right(); }

Platform::Vector3 SpringBone::GetTipPosition() const {
    return GetTransform().Position() + TransformAxis() * GetSpringLength();
}

void SpringBone::UpdateSpring(float deltaTime) {
    auto& t = GetTransform();
    t.SetLocalEulerAngles(_originalLocalAngles);
    auto p = t.Position();
    auto tip = _currentTipPoint;
    auto lossy = t.LossyScale();
    bool mirrored = lossy.x < 0;
    if (mirrored != _isFlipped) {
        // Mirroring jumps the rest tip to the other side: ease most of the way there without turning.
        _isFlipped = mirrored;
        tip = tip + (GetTipPosition() - tip) * 0.8f;
        _currentTipPoint = tip;
        return;
    }
    // The rest axis in world space; the transform's mirroring flips it as a mirrored rig needs.
    auto force = t.TransformVector(_axis).Normalized() * _stiffness;
    float s = std::fabs(lossy.x);
    auto t1 = tip + (force - Platform::Vector3(0, _gravity, 0)) * (deltaTime * s);
    auto t2 = p + Direction(p, t1) * GetSpringLength();

    // Turn so that the bone's axis points at the new tip; the local angle is found in the parent's
    // space so mirrored parents turn the right way.
    auto target = Direction(p, t2);
    if (target.Length() > 0) {
        auto* parent = t.Parent();
        auto local = parent ? parent->InverseTransformVector(target) : target;
        auto euler = _originalLocalAngles;
        euler.z = std::atan2(local.y, local.x) * kDegrees;
        t.SetLocalEulerAngles(euler);
    }
    _currentTipPoint = t2;
}

} // namespace QOVA
