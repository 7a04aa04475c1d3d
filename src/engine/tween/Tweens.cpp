/*
 * Builds tweens out of plain values and hands them to the shared manager. A private template wraps
 * the caller's callback in a function that blends between two ends; the public overloads pick the
 * type and pass the result to Start, which sets the target and registers the tween. Settings the
 * caller chains afterwards therefore reach a tween the manager already holds.
 */
#include "engine/tween/Tweens.h"

#include <memory>

namespace Engine {

using Platform::Color;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// Progress outside 0 to 1 carries on past the ends: from 0 to 10 at 1.1 gives 11.
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
Color LerpUnclamped(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

template <typename T>
TweenPtr MakeValue(T from, T to, float seconds, Tweens::Step<T> step) {
    return std::make_shared<Tween>(seconds, [from, to, step = std::move(step)](float e) {
        if (step) step(LerpUnclamped(from, to, e));
    });
}

template <typename T>
TweenPtr MakeFromCurrent(std::function<T()> get, T to, float seconds, Tweens::Step<T> set) {
    // Both functions below share this one value: the second stores what `get` reads, the first
    // blends from it. Without a `get` it stays a value-initialised T.
    auto from = std::make_shared<T>();
    return std::make_shared<Tween>(
        seconds,
        [from, to, set = std::move(set)](float e) {
            if (set) set(LerpUnclamped(*from, to, e));
        },
        [from, get = std::move(get)] {
            if (get) *from = get();
        });
}

} // namespace

TweenPtr Tweens::Start(TweenPtr tween, const void* target) {
    // A null target leaves the tween's own target as it was.
    if (target) tween->SetTarget(target);
    TweenManager::Instance().Add(tween);
    return tween;
}

TweenPtr Tweens::Value(const void* target, float from, float to, float seconds, Step<float> step) {
    return Start(MakeValue(from, to, seconds, std::move(step)), target);
}
TweenPtr Tweens::Value(const void* target, Vector2 from, Vector2 to, float seconds, Step<Vector2> step) {
    return Start(MakeValue(from, to, seconds, std::move(step)), target);
}
TweenPtr Tweens::Value(const void* target, Vector3 from, Vector3 to, float seconds, Step<Vector3> step) {
    return Start(MakeValue(from, to, seconds, std::move(step)), target);
}
TweenPtr Tweens::Value(const void* target, Color from, Color to, float seconds, Step<Color> step) {
    return Start(MakeValue(from, to, seconds, std::move(step)), target);
}

TweenPtr Tweens::Path(const void* target, std::vector<Vector3> points, float seconds, Step<Vector3> step) {
    auto path = std::make_shared<TweenPath>(std::move(points));
    auto tween = std::make_shared<Tween>(seconds, [path, step = std::move(step)](float e) {
        // Evaluate holds the end points for progress outside 0 to 1, so unlike a plain value a
        // path does not overshoot.
        if (step) step(path->Evaluate(e));
    });
    return Start(tween, target);
}

TweenPtr Tweens::FromCurrent(const void* target, std::function<float()> get, float to, float seconds, Step<float> set) {
    return Start(MakeFromCurrent(std::move(get), to, seconds, std::move(set)), target);
}
TweenPtr Tweens::FromCurrent(const void* target, std::function<Vector3()> get, Vector3 to, float seconds,
                             Step<Vector3> set) {
    return Start(MakeFromCurrent(std::move(get), to, seconds, std::move(set)), target);
}
TweenPtr Tweens::FromCurrent(const void* target, std::function<Color()> get, Color to, float seconds, Step<Color> set) {
    return Start(MakeFromCurrent(std::move(get), to, seconds, std::move(set)), target);
}

TweenPtr Tweens::DelayedCall(float seconds, std::function<void()> action) {
    // A tween of no length that applies nothing: its delay is the wait and its completion runs the
    // action.
    auto tween = std::make_shared<Tween>(0.0f, Tween::Apply{});
    tween->SetDelay(seconds).OnComplete(std::move(action));
    return Start(tween, nullptr);
}

TweenSequencePtr Tweens::Sequence() {
    auto sequence = std::make_shared<TweenSequence>();
    // Registered while still empty and without a target; it takes the target of the first placed
    // tween that has one.
    TweenManager::Instance().Add(sequence);
    return sequence;
}

} // namespace Engine
