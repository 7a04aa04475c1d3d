/*
 * Maps linear progress to eased progress with one switch over the ease, after clamping the input
 * to [0, 1]. The bounce cases share one helper, which they mirror or squeeze into half the range.
 * No state is kept between calls, so equal arguments give equal results.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineMath.h"

namespace Engine {
namespace {

// Four parabolas that meet at height 1. n is d squared, so the first arc reaches 1 exactly at t =
// 1 / d; the second dips to 0.75 at t = 1.5 / d and is back at 1 at 2 / d. Changing one constant
// alone breaks these joins.
float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

} // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float s = overshoot;
    switch (ease) {
    case Ease::Linear:
    case Ease::Curve:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InExpo:
        // The formula gives 2^-10, about 0.001, at t = 0, so the start is pinned to exactly 0.
        return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InBack:
        return (s + 1) * t * t * t - s * t * t;
    case Ease::OutBack: {
        float u = t - 1;
        return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
        float k = s * 1.525f;
        // The halves join at 0.5 whatever k is: at t = 0.5 the second gives (1 * (-(k + 1) + k) +
        // 2) / 2 = 0.5.
        return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((k + 1) * 2 * t - k)) / 2
                        : (std::pow(2 * t - 2, 2.0f) * ((k + 1) * (t * 2 - 2) + k) + 2) / 2;
    }
    case Ease::InBounce:
        return 1 - BounceOut(1 - t);
    case Ease::OutBounce:
        return BounceOut(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
    }
    return t;
}

} // namespace Engine
