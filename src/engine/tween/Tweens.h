#pragma once
#include <functional>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenSequence.h"
#include "platform/Math.h"

namespace Engine {

// The tweening library's entry points over plain values. Each starts a tween on the shared
// manager and returns it for chaining. `target` is what kill-by-target and is-tweening match
// (usually the owning scene object); it may be null.
class Tweens {
public:
    template <typename T>
    using Step = std::function<void(const T&)>;

    static TweenPtr Value(const void* target, float from, float to, float seconds, Step<float> step);
    static TweenPtr Value(const void* target, Platform::Vector2 from, Platform::Vector2 to, float seconds,
                          Step<Platform::Vector2> step);
    static TweenPtr Value(const void* target, Platform::Vector3 from, Platform::Vector3 to, float seconds,
                          Step<Platform::Vector3> step);
    static TweenPtr Value(const void* target, Platform::Color from, Platform::Color to, float seconds,
                          Step<Platform::Color> step);
    // Along a curve through the points.
    static TweenPtr Path(const void* target, std::vector<Platform::Vector3> points, float seconds,
                         Step<Platform::Vector3> step);
    // From whatever `get` reads when the tween starts (after its delay) to `to`.
    static TweenPtr FromCurrent(const void* target, std::function<float()> get, float to, float seconds,
                                Step<float> set);
    static TweenPtr FromCurrent(const void* target, std::function<Platform::Vector3()> get, Platform::Vector3 to,
                                float seconds, Step<Platform::Vector3> set);
    static TweenPtr FromCurrent(const void* target, std::function<Platform::Color()> get, Platform::Color to,
                                float seconds, Step<Platform::Color> set);

    // Runs `action` after `seconds` (scaled time unless the tween is set to real time).
    static TweenPtr DelayedCall(float seconds, std::function<void()> action);
    static TweenSequencePtr Sequence();

    static int Kill(int id, bool complete = false) { return TweenManager::Instance().Kill(id, complete); }
    static int Kill(const void* target, bool complete = false) {
        return TweenManager::Instance().KillTarget(target, complete);
    }
    static int Kill(const void* target, int id, bool complete = false) {
        return TweenManager::Instance().KillTarget(target, id, complete);
    }
    static bool IsTweening(int id) { return TweenManager::Instance().IsTweening(id); }
    static bool IsTweening(const void* target) { return TweenManager::Instance().IsTweening(target); }

    static TweenPtr Start(TweenPtr tween, const void* target);
};

} // namespace Engine
