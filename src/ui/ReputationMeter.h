#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "model/progression/Reputation.h"
#include "ui/ReputationSegment.h"

namespace QOVA {

// The half-dial reputation gauge: a pin turning from 0 to 180 degrees over 0..100 points, one lit
// segment per tier and a fill showing how far the value lies within its tier.
class ReputationMeter : public Engine::Component {
public:
    static constexpr float MaxAngle = 180;

    float animationTime = 1;
    float minFillValue = 0.02f;
    Engine::ObjectRef<Engine::UI::RectTransform> pinTransform;
    Engine::ObjectRef<Engine::UI::Image> fillImage;
    // One per tier, Poor first.
    std::vector<Engine::ObjectRef<ReputationSegment>> segments;

    void SetNormalizedReputation(float n);
    static float GetPinAngleFromNormalizedReputation(float n);
    void SetPinAngle(float angle);
    float GetSignedZAngle() const;
    float GetNormalizedReputationFromPinRotation() const;
    static Model::Reputation GetReputationFromNormalizedPoints(float n);
    void UpdateSegments(float n);
    void UpdateFill(float n);
    void AnimateNormalizedReputation(float from, float to, std::function<void()> onUpdate,
                                     std::function<void()> onComplete);
    void OnReputationChanged(Model::Reputation fromReputation, Model::Reputation toReputation);

private:
    Model::Reputation _previousReputation = Model::Reputation::Poor;
};

} // namespace QOVA
