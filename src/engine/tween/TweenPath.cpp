/*
 * Turns a list of points into running length fractions once, so that Evaluate can find the segment
 * for a parameter by binary search and blend the four points around it.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace Engine {

using Platform::Vector3;

TweenPath::TweenPath(std::vector<Vector3> points) : _points(std::move(points)) {
    _cumulative.assign(_points.size(), 0);
    float total = 0;
    for (size_t i = 1; i < _points.size(); ++i) {
        total += Vector3::Distance(_points[i - 1], _points[i]);
        _cumulative[i] = total;
    }
    // Points that all coincide give a total of 0; the fractions are then spaced evenly by index,
    // which avoids a division by zero.
    for (size_t i = 1; i < _points.size(); ++i)
        _cumulative[i] = total > 0 ? _cumulative[i] / total : static_cast<float>(i) / (_points.size() - 1);
}

Vector3 TweenPath::Evaluate(float t) const {
    if (_points.empty()) return {};
    if (_points.size() == 1 || t <= 0) return _points.front();
    if (t >= 1) return _points.back();
    // The last entry not above t starts the segment: with fractions {0, 0.25, 1} and t = 0.5, seg
    // is 1 and u is 0.25 / 0.75.
    size_t seg = std::upper_bound(_cumulative.begin(), _cumulative.end(), t) - _cumulative.begin() - 1;
    seg = std::min(seg, _points.size() - 2);
    float span = _cumulative[seg + 1] - _cumulative[seg];
    float u = span > 0 ? (t - _cumulative[seg]) / span : 0;
    const Vector3& p1 = _points[seg];
    const Vector3& p2 = _points[seg + 1];
    // End segments mirror their neighbour so the curve starts and ends on its points.
    Vector3 p0 = seg > 0 ? _points[seg - 1] : p1 * 2 - p2 * 1;
    Vector3 p3 = seg + 2 < _points.size() ? _points[seg + 2] : p2 * 2 - p1 * 1;
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

} // namespace Engine
