#pragma once
#include <cmath>

#include "platform/Math.h"

namespace Engine {

// 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Translation(Platform::Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    // Scale, then rotate (degrees, counter-clockwise), then move.
    static Affine2D TRS(Platform::Vector2 position, float rotationDegrees, Platform::Vector2 scale) {
        float r = rotationDegrees * 3.14159265358979f / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
    }
    Platform::Vector2 Apply(Platform::Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Platform::Vector2 ApplyVector(Platform::Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // (this * o) applies o first.
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    Affine2D Inverse() const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

// The smallest axis-aligned rectangle around the points added to it.
class BoundsBuilder {
public:
    void Add(Platform::Vector2 p) {
        if (_empty) {
            _minX = _maxX = p.x;
            _minY = _maxY = p.y;
            _empty = false;
            return;
        }
        _minX = p.x < _minX ? p.x : _minX;
        _minY = p.y < _minY ? p.y : _minY;
        _maxX = p.x > _maxX ? p.x : _maxX;
        _maxY = p.y > _maxY ? p.y : _maxY;
    }
    bool Empty() const { return _empty; }
    Platform::Rect Result() const { return {_minX, _minY, _maxX - _minX, _maxY - _minY}; }

private:
    bool _empty = true;
    float _minX = 0, _minY = 0, _maxX = 0, _maxY = 0;
};

} // namespace Engine
