/*
 * Shows a reputation between 0 and 1 as a pin angle, a lit tier segment and a fill amount.
 * SetNormalizedReputation sets all three at once, while AnimateNormalizedReputation tweens the pin
 * angle and derives the other two from it at each step. Tiers come from Model::Player by way of
 * whole points, and segment i stands for tier i + 1.
 */
#include "ui/ReputationMeter.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "model/progression/Player.h"

namespace QOVA {

namespace {
constexpr int TierCount = 5;
}

void ReputationMeter::SetNormalizedReputation(float n) {
    SetPinAngle(GetPinAngleFromNormalizedReputation(n));
    UpdateSegments(n);
    UpdateFill(n);
}

float ReputationMeter::GetPinAngleFromNormalizedReputation(float n) { return std::clamp(n, 0.0f, 1.0f) * MaxAngle; }

void ReputationMeter::SetPinAngle(float angle) {
    // Clockwise as reputation rises.
    if (pinTransform) pinTransform->GetTransform().SetLocalEulerAngles({0, 0, -std::clamp(angle, 0.0f, MaxAngle)});
}

float ReputationMeter::GetSignedZAngle() const {
    if (!pinTransform) return 0;
    // Brings the angle into the range above -180 up to 180: a pin turned by -30 may be read as
    // 330, and both come out as -30.
    float z = std::fmod(pinTransform->GetTransform().LocalEulerAngles().z, 360.0f);
    if (z < 0) z += 360;
    return z > 180 ? z - 360 : z;
}

float ReputationMeter::GetNormalizedReputationFromPinRotation() const {
    // The pin turns in the negative direction, so the sign is dropped before scaling.
    return std::min(std::abs(GetSignedZAngle()) / MaxAngle, 1.0f);
}

Model::Reputation ReputationMeter::GetReputationFromNormalizedPoints(float n) {
    // Rounds down to whole points: 0.456 becomes 45.
    return Model::Player::GetReputationFromPoints(static_cast<int>(std::floor(n * 100)));
}

void ReputationMeter::UpdateSegments(float n) {
    int tier = static_cast<int>(GetReputationFromNormalizedPoints(n));
    for (std::size_t i = 0; i < segments.size(); ++i) {
        ReputationSegment* segment = segments[i].Get();
        if (!segment) continue;
        bool on = tier == static_cast<int>(i) + 1;
        segment->SetOn(on);
        // The fill takes the colour of the lit segment; if none is lit it keeps its colour.
        if (on && fillImage) fillImage->SetColor(segment->Color());
    }
}

void ReputationMeter::UpdateFill(float n) {
    n = std::clamp(n, 0.0f, 1.0f);
    // Each tier covers 20 points. In tier 3 the range is 40 to 60, so n = 0.55 fills three
    // quarters.
    const int width = 100 / TierCount;
    int tier = static_cast<int>(GetReputationFromNormalizedPoints(n));
    float lower = static_cast<float>((tier - 1) * width), upper = static_cast<float>(tier * width);
    float f = lower == upper ? 0 : std::clamp((n * 100 - lower) / (upper - lower), 0.0f, 1.0f);
    // The lower limit keeps a little of the fill visible at the very start of a tier.
    if (fillImage) fillImage->SetFillAmount(std::max(f, minFillValue));
}

void ReputationMeter::AnimateNormalizedReputation(float from, float to, std::function<void()> onUpdate,
                                                  std::function<void()> onComplete) {
    float a = GetPinAngleFromNormalizedReputation(from), b = GetPinAngleFromNormalizedReputation(to);
    SetPinAngle(a);
    // Read back from the pin just placed, so the first step compares with the starting tier.
    _previousReputation = GetReputationFromNormalizedPoints(GetNormalizedReputationFromPinRotation());
    auto tween = Engine::ObjectTweens::Value(GetGameObject(), a, b, animationTime, [this, onUpdate](float v) {
        SetPinAngle(v);
        float n = std::clamp(v / MaxAngle, 0.0f, 1.0f);
        UpdateSegments(n);
        UpdateFill(n);
        Model::Reputation now = GetReputationFromNormalizedPoints(n);
        // Runs after UpdateSegments, so the fill already has the new tier's colour when
        // OnReputationChanged copies it.
        if (now != _previousReputation) OnReputationChanged(_previousReputation, now);
        _previousReputation = now;
        if (onUpdate) onUpdate();
    });
    tween->SetEase(Engine::Ease::Linear);
    if (onComplete) tween->OnComplete(std::move(onComplete));
    if (pinTransform)
        Engine::ObjectTweens::Scale(pinTransform->GetGameObject(), {1.05f, 1.05f, 1}, animationTime / 6)
            ->SetLoops(6, Engine::LoopType::Yoyo);
}

void ReputationMeter::OnReputationChanged(Model::Reputation fromReputation, Model::Reputation toReputation) {
    // Only a drop in tier fades the fill in, from clear to opaque over 0.4 seconds; a rise does
    // nothing here.
    if (!fillImage || toReputation >= fromReputation) return;
    Engine::UI::Image* fill = fillImage.Get();
    Platform::Color color = fill->GetColor();
    Engine::ObjectTweens::Value(fill->GetGameObject(), 0.0f, 1.0f, 0.4f, [fill, color](float alpha) {
        Platform::Color c = color;
        c.a = alpha;
        fill->SetColor(c);
    });
}

} // namespace QOVA
