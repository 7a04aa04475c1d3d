#pragma once
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "engine/animation/AnimationCurve.h"
#include "engine/tween/Easing.h"

namespace Engine {

enum class LoopType { Restart, Yoyo };

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

// One running interpolation. A tween waits out its delay, then captures its start values
// (so "from the current value" means the value when it starts), then plays its loops.
// The setters chain: Tweens::Scale(obj, to, 0.3f)->SetEase(Ease::OutBack).OnComplete(done);
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Action = std::function<void()>;
    // Applies the eased progress (0 at the start value, 1 at the end value; Back curves leave [0, 1]).
    using Apply = std::function<void(float eased)>;

    Tween(float duration, Apply apply, Action begin = {});
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    int Id() const { return _id; }

    Tween& SetEase(Ease ease);
    Tween& SetEase(AnimationCurve curve);
    Tween& SetOvershoot(float overshoot);
    Tween& SetDelay(float seconds);
    // `count` plays in all (-1: without end); Yoyo plays every second pass backwards.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // There, then `roundTrips` times back and forth, ending at the end value (-1: without end).
    Tween& SetPingPong(int roundTrips);
    // Runs on unscaled time, so it keeps going while the time scale is 0.
    Tween& SetRealTime(bool realTime = true);
    Tween& OnStart(Action action);
    Tween& OnStep(Action action);
    Tween& OnComplete(Action action);
    // What kill-by-target matches; `alive` tells whether the target still exists (a dead target
    // ends the tween quietly, without its completion).
    Tween& SetTarget(const void* target, std::function<bool()> alive = {});

    const void* Target() const { return _target; }
    Ease GetEase() const { return _ease; }
    float Duration() const { return _duration; }
    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    LoopType GetLoopType() const { return _loopType; }
    bool IsRealTime() const { return _realTime; }
    bool IsStarted() const { return _started; }
    bool IsComplete() const { return _complete; }
    bool IsKilled() const { return _killed; }
    bool IsActive() const { return !_complete && !_killed; }
    bool IsInfinite() const { return _loops < 0; }
    float Elapsed() const { return _elapsed; }
    // Delay plus every pass; infinity when it loops without end.
    float TotalDuration() const;

    // Jumps to `elapsed` seconds since the tween was created (delay included), applying the
    // value there; reaching the end completes it.
    void Goto(float elapsed);
    void Advance(float delta) { Goto(_elapsed + delta); }
    // Ends it; with `complete` it first jumps to its end value and runs its completion.
    void Kill(bool complete = false);
    bool TargetAlive() const { return !_alive || _alive(); }

protected:
    // One pass of `passTime` seconds into the pass, played forwards or backwards.
    virtual void ApplyPass(float passTime, bool forward);
    virtual void Begin();
    float EasedAt(float progress) const;
    // The pass being applied (0 first); ApplyPass may read it.
    long CurrentPass() const { return _pass; }
    // True while a sequence plays this tween backwards as part of a backward pass of its own.
    bool PlayingBack() const { return _back; }
    // For a sequence that plays this tween again: it may complete once more.
    virtual void Rewind() { _complete = false; }
    // Back to its start value, when it has started.
    virtual void ShowStart();

    float _duration = 0;

private:
    friend class TweenManager;
    friend class TweenSequence;
    struct Point {
        long pass = 0;
        float passTime = 0;
        bool forward = true;
        bool finished = false;
    };
    Point PointAt(float elapsed) const;
    // The value at `elapsed` without starting or completing it; nothing before it started.
    void ShowAt(float elapsed, bool back);
    int _id = 0;
    Apply _apply;
    Action _begin;
    Action _onStart, _onStep, _onComplete;
    Ease _ease = Ease::Linear;
    std::optional<AnimationCurve> _curve;
    float _overshoot = Easing::DefaultOvershoot;
    float _delay = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _realTime = false;
    const void* _target = nullptr;
    std::function<bool()> _alive;
    float _elapsed = 0;
    long _pass = 0;
    bool _back = false;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
    bool _owned = false; // played by a sequence, not by the manager
};

} // namespace Engine
