#include "engine/tween/Tween.h"

#include <cmath>

namespace Engine {
namespace {
int NextTweenId() {
    static int next = 0;
    return ++next;
}
} // namespace

Tween::Tween(float duration, Apply apply, Action begin)
    : _duration(duration > 0 ? duration : 0), _id(NextTweenId()), _apply(std::move(apply)), _begin(std::move(begin)) {}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    _ease = Ease::Curve;
    _curve = std::move(curve);
    return *this;
}

Tween& Tween::SetOvershoot(float overshoot) {
    _overshoot = overshoot;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    _loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    _loopType = type;
    return *this;
}

Tween& Tween::SetPingPong(int roundTrips) {
    return SetLoops(roundTrips < 0 ? -1 : roundTrips * 2 + 1, LoopType::Yoyo);
}

Tween& Tween::SetRealTime(bool realTime) {
    _realTime = realTime;
    return *this;
}

Tween& Tween::OnStart(Action action) {
    _onStart = std::move(action);
    return *this;
}

Tween& Tween::OnStep(Action action) {
    _onStep = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    _onComplete = std::move(action);
    return *this;
}

Tween& Tween::SetTarget(const void* target, std::function<bool()> alive) {
    _target = target;
    _alive = std::move(alive);
    return *this;
}

float Tween::TotalDuration() const {
    if (_loops < 0) return std::numeric_limits<float>::infinity();
    return _delay + _duration * static_cast<float>(_loops);
}

float Tween::EasedAt(float progress) const {
    if (_ease == Ease::Curve && _curve) return _curve->Evaluate(progress);
    return Easing::Evaluate(_ease, progress, _overshoot);
}

void Tween::Begin() {
    if (_begin) _begin();
}

void Tween::ApplyPass(float passTime, bool forward) {
    float progress = _duration > 0 ? passTime / _duration : 1;
    if (!forward) progress = 1 - progress;
    if (_apply) _apply(EasedAt(progress));
}

void Tween::Goto(float elapsed) {
    if (!IsActive()) return;
    _elapsed = elapsed < 0 ? 0 : elapsed;
    if (_elapsed < _delay) return;
    // Hold a reference: a callback may kill this tween and drop the manager's copy.
    auto self = shared_from_this();
    if (!_started) {
        _started = true;
        Begin();
        if (_onStart) _onStart();
        if (!IsActive()) return;
    }
    float local = _elapsed - _delay;
    bool finished = false;
    long pass = 0;
    float passTime = 0;
    if (_duration <= 0) {
        // A zero-length tween lands on its end at once, whatever its loops.
        finished = true;
        pass = _loops > 0 ? _loops - 1 : 0;
        passTime = 0;
    } else {
        pass = static_cast<long>(std::floor(local / _duration));
        passTime = local - static_cast<float>(pass) * _duration;
        if (_loops >= 0 && pass >= _loops) {
            pass = _loops - 1;
            passTime = _duration;
            finished = true;
        }
    }
    bool forward = !(_loopType == LoopType::Yoyo && (pass % 2) == 1);
    ApplyPass(_duration <= 0 ? 0 : passTime, forward);
    if (_onStep) _onStep();
    if (finished && IsActive()) {
        _complete = true;
        if (_onComplete) _onComplete();
    }
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete) {
        auto self = shared_from_this();
        if (IsInfinite()) {
            if (!_started) {
                _started = true;
                Begin();
            }
            ApplyPass(_duration, true);
            _complete = true;
            if (_onComplete) _onComplete();
        } else {
            Goto(TotalDuration());
        }
        return;
    }
    _killed = true;
}

} // namespace Engine
