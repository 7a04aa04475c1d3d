/*
 * Moves its object back and forth between two local positions, a full round trip taking twice the
 * duration.
 */
#include "minigames/prizes/SplitTheBillCoinDropper.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace QOVA {

void SplitTheBillCoinDropper::Start() {
    GetGameObject()->GetTransform().SetLocalPosition(_from);
    _canMove = true;
    _elapsedTime = 0;
}

void SplitTheBillCoinDropper::Update() {
    if (!_canMove || _duration <= 0) return;
    _elapsedTime += Engine::Time::DeltaTime();
    // There and back: 0 to 1 over one duration, back to 0 over the next.
    const float t = std::fmod(_elapsedTime / _duration, 2.0f);
    // With a duration of 2 and 3 seconds elapsed, t is 1.5 and u is 0.5: halfway back.
    const float u = t <= 1 ? t : 2 - t;
    // The clamp keeps an overshooting curve between the two ends.
    const float eased = std::clamp(_easingCurve.Evaluate(u), 0.0f, 1.0f);
    GetGameObject()->GetTransform().SetLocalPosition(_from + (_to - _from) * eased);
}

} // namespace QOVA
