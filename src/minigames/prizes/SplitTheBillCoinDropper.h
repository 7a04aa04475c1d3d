#pragma once
#include "engine/Component.h"
#include "engine/animation/AnimationCurve.h"
#include "platform/Math.h"

namespace QOVA {

// Slides the coin dropper from one end of the board to the other and back while it may move.
class SplitTheBillCoinDropper : public Engine::Component {
public:
    void SetEnds(Platform::Vector3 from, Platform::Vector3 to) {
        _from = from;
        _to = to;
    }
    float Duration() const { return _duration; }
    void SetDuration(float duration) { _duration = duration; }
    bool CanMove() const { return _canMove; }
    void SetCanMove(bool canMove) { _canMove = canMove; }
    void SetEasingCurve(Engine::AnimationCurve curve) { _easingCurve = std::move(curve); }

protected:
    void Start() override;
    void Update() override;

private:
    Platform::Vector3 _from, _to;
    float _duration = 1;
    Engine::AnimationCurve _easingCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _elapsedTime = 0;
    bool _canMove = false;
};

} // namespace QOVA
