/*
 * Holds keys in time order and interpolates between them with cubic curves shaped by each key's
 * tangents. The constructor and AddKey both keep that order, and Evaluate depends on it for its
 * binary search. Reading from JSON works out tangents for keys that give none, so that plain pairs
 * join up as straight lines.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/ContentJson.h"

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Keys with equal times keep their given order, which makes a jump in value possible at one
    // moment.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Matching both inner tangents to the slope makes the cubic a straight line; from (0, 0) to
    // (2, 1) it is 0.5. Equal times would divide by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({{0, value, 0, 0}}); }

void AnimationCurve::AddKey(Keyframe key) {
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // Finds the first key after `time`. The two returns above ensure that this is neither the
    // first key nor past the end, so the key before it exists.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value; // stepped key
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    // Cubic Hermite weights. Tangents are per second while s runs from 0 to 1, hence the factor
    // dt. With flat keys (0, 0) and (2, 10), time 0.5 gives s = 0.25, h01 = 0.15625 and a value of
    // 1.5625.
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

// Writes `out` only on success. An empty list is accepted and evaluates to 0.
bool AnimationCurve::FromJson(const Platform::ContentJson& json, AnimationCurve& out) {
    if (!json.IsList()) return false;
    // Beyond this no key was authored; values are clamped before they become floats.
    constexpr float Limit = 1e6f;
    std::vector<Keyframe> keys;
    std::vector<bool> hasTangents;
    for (const auto& item : json.Items()) {
        Keyframe k;
        bool tangents = false;
        if (item.IsList() && item.Size() >= 2 && item.At(0).IsNumber() && item.At(1).IsNumber()) {
            item.At(0).Get(k.time, -Limit, Limit);
            item.At(1).Get(k.value, -Limit, Limit);
        } else if (item.IsRecord() && item["t"].IsNumber() && item["v"].IsNumber()) {
            item.Number("t", k.time, -Limit, Limit);
            item.Number("v", k.value, -Limit, Limit);
            if (item.Has("in") || item.Has("out")) {
                tangents = true;
                k.inTangent = 0;
                k.outTangent = 0;
                // A tangent of another kind than a number is logged and taken as flat.
                item.Number("in", k.inTangent, -Limit, Limit);
                item.Number("out", k.outTangent, -Limit, Limit);
            }
        } else {
            return false;
        }
        keys.push_back(k);
        hasTangents.push_back(tangents);
    }
    // Needs the neighbours, so it runs once all keys are read. For [0, 0], [0.5, 0.2], [1, 0.2]
    // the middle key gets 0.4 in and 0 out. Keys that gave either tangent are left as written.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (hasTangents[i]) continue;
        if (i > 0 && keys[i].time > keys[i - 1].time)
            keys[i].inTangent = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        if (i + 1 < keys.size() && keys[i + 1].time > keys[i].time)
            keys[i].outTangent = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    }
    out = AnimationCurve(std::move(keys));
    return true;
}

} // namespace Engine
