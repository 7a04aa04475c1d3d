/*
 * Turns elapsed time into passes and eased values. Goto is the central path: it waits out the
 * delay, starts the tween once, applies the value at that time and completes it at the end.
 * Advance and a completing Kill lead into it, while ShowAt and ShowStart only redisplay a tween
 * that has started. _complete and _killed both end activity, and callbacks may set them midway, so
 * they are tested again after callbacks.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
int NextTweenId() {
    static int next = 0;
    return ++next;
}
} // namespace

// The comparison also turns a NaN duration into 0, since NaN > 0 is false.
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

// An odd number of passes makes the last one run forwards: 1 round trip gives 3 passes, there,
// back and there again.
Tween& Tween::SetPingPong(int roundTrips) { return SetLoops(roundTrips < 0 ? -1 : roundTrips * 2 + 1, LoopType::Yoyo); }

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
    // The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5.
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

Tween::Point Tween::PointAt(float elapsed) const {
    Point at;
    float local = std::max(0.0f, elapsed - _delay);
    if (_duration <= 0) {
        // A zero-length tween lands on its end at once, whatever its loops.
        at.finished = true;
        at.pass = _loops > 0 ? _loops - 1 : 0;
    } else {
        // With delay 0.5, duration 2 and 3 loops, elapsed 3.5 gives local 3, so pass 1 at 1
        // second, which Yoyo plays backwards. Elapsed 6.5 gives pass 3, which is pulled back to
        // the end of pass 2 and marked finished.
        at.pass = static_cast<long>(std::floor(local / _duration));
        at.passTime = local - static_cast<float>(at.pass) * _duration;
        if (_loops >= 0 && at.pass >= _loops) {
            at.pass = _loops - 1;
            at.passTime = _duration;
            at.finished = true;
        }
    }
    at.forward = !(_loopType == LoopType::Yoyo && (at.pass % 2) == 1);
    return at;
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
    Point at = PointAt(_elapsed);
    // Set before ApplyPass, because overrides may read CurrentPass and PlayingBack.
    _pass = at.pass;
    _back = false;
    ApplyPass(at.passTime, at.forward);
    if (_onStep) _onStep();
    if (at.finished && IsActive()) {
        // Marked before the callback runs, so a Kill or Goto made inside it returns at once
        // instead of completing the tween twice.
        _complete = true;
        if (_onComplete) _onComplete();
    }
}

void Tween::ShowAt(float elapsed, bool back) {
    if (!_started || _killed) return;
    auto self = shared_from_this();
    _elapsed = elapsed < 0 ? 0 : elapsed;
    Point at = PointAt(_elapsed);
    _pass = at.pass;
    _back = back;
    ApplyPass(at.passTime, at.forward);
    _back = false;
    if (_onStep) _onStep();
}

void Tween::ShowStart() {
    if (!_started || _killed) return;
    _pass = 0;
    ApplyPass(0, true);
    if (_onStep) _onStep();
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete) {
        auto self = shared_from_this();
        // An endless tween has an infinite total duration, so there is no end to jump to. The end
        // of a forward pass stands in for it, and neither OnStart nor OnStep is called on this
        // path.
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
