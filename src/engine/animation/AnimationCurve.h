#pragma once
#include <vector>

namespace Platform {
class ContentJson;
}

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// An authored curve: cubic Hermite segments between keyframes, held flat outside them.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float value);

    float Evaluate(float time) const;
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    float StartTime() const { return _keys.empty() ? 0 : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

    // [[t, v], ...] for straight segments, or [{"t":..,"v":..,"in":..,"out":..}, ...].
    // A missing tangent pair becomes the straight slope to the neighbours. Returns false on a bad form.
    static bool FromJson(const Platform::ContentJson& json, AnimationCurve& out);

private:
    std::vector<Keyframe> _keys;
};

} // namespace Engine
