#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/tween/Easing.h"
#include "engine/ui/RectTransform.h"

namespace QOVA {

// A burst of small sparkles flying out from a counter when a reward lands on it.
class SparkleEffect : public Engine::Component {
public:
    std::vector<Engine::ObjectRef<Engine::UI::RectTransform>> sparkles;
    float minDuration = 0.4f, maxDuration = 0.8f;
    float minDistance = 50, maxDistance = 100;
    Engine::Ease moveEase = Engine::Ease::OutQuad;
    Engine::Ease scaleEase = Engine::Ease::OutBack;
    Engine::Ease fadeEase = Engine::Ease::InQuad;

    // Puts every sparkle at rest: centred, shrunk to nothing, transparent.
    void ResetSparkles();
    void Play();

protected:
    void Awake() override { ResetSparkles(); }
};

} // namespace QOVA
