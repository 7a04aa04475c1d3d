#pragma once
#include <vector>

#include "platform/Math.h"

namespace Engine {

// A smooth curve through every point (Catmull-Rom), travelled at an even pace: the parameter
// is spread over the segments by their lengths.
class TweenPath {
public:
    TweenPath() = default;
    explicit TweenPath(std::vector<Platform::Vector3> points);

    Platform::Vector3 Evaluate(float t) const;
    const std::vector<Platform::Vector3>& Points() const { return _points; }
    bool Empty() const { return _points.empty(); }

private:
    std::vector<Platform::Vector3> _points;
    std::vector<float> _cumulative; // path length at each point, normalised to end at 1
};

} // namespace Engine
