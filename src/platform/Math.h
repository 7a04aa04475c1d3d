/*
 * Small value types for vectors, colours, rectangles and affine transforms, with the arithmetic
 * written inline. Operators return new values and leave their operands alone, apart from the
 * compound assignments. Matrix4x4 builds on Vector3: TRS makes a transform from position, angles
 * and scale, MultiplyPoint and MultiplyVector apply it, and Inverse undoes it.
 */
#pragma once
#include <cmath>

// Plain value types shared by the engine-free code and the engine.
namespace Platform {

// Shared so that sources compiled together do not each bring their own.
inline constexpr float Pi = 3.14159265358979f;
// 180 / Pi, so a half turn of Pi radians times this gives 180.
inline constexpr float RadToDeg = 57.29577951f; // degrees in a radian

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Compares the components exactly, with no tolerance, so two results that differ by rounding
    // are unequal.
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // A vector no longer than 1e-5 gives zero instead of a division by almost nothing, so callers
    // can get a result of length 0. Otherwise (3, 4) has length 5 and gives (0.6, 0.8).
    Vector2 Normalized() const {
        float l = Length();
        return l > 1e-5f ? *this / l : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    // t is not clamped: from 0 to 10, a t of 0.5 gives 5 and a t of 1.5 runs past the end to 15.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

struct Vector2Int {
    int x = 0, y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Vector2Int&) const = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 can be passed wherever a Vector3 is taken, landing on the z = 0
    // plane; XY goes back by dropping z.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const {
        float l = Length();
        return l > 1e-5f ? *this / l : Vector3{};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

// Colour with channels in [0, 1].
struct Color {
    // A default colour is opaque black, the same as Black(); full transparency has to be asked for
    // with Clear().
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Tints channel by channel, alpha included: White leaves a colour unchanged, and two alphas of
    // 0.5 give 0.25.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle: position is the lower-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, so a point on a shared edge is in both rectangles: (0, 0, 2,
    // 1) and (2, 0, 2, 1) both contain (2, 0.5). A negative width or height contains nothing.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

// Affine transform, row-major, last row (0 0 0 1). Rotations are Euler angles in degrees,
// applied about z, then x, then y; 2D code uses z for turning and x/y by 180 for flips.
struct Matrix4x4 {
    // Starts as the identity. Rotation and Inverse rely on this: they fill only the upper rows of
    // a fresh matrix and keep its last row of 0 0 0 1.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr Matrix4x4 Identity() { return {}; }

    // Points are columns on the right of the matrix, so the rightmost factor, z, acts first. With
    // z = 90 alone, m[0][1] is -1 and m[1][0] is 1, which takes (1, 0, 0) to (0, 1, 0), a
    // counter-clockwise turn.
    static Matrix4x4 Rotation(Vector3 eulerDegrees) {
        constexpr float toRad = 3.14159265358979f / 180.0f;
        float cx = std::cos(eulerDegrees.x * toRad), sx = std::sin(eulerDegrees.x * toRad);
        float cy = std::cos(eulerDegrees.y * toRad), sy = std::sin(eulerDegrees.y * toRad);
        float cz = std::cos(eulerDegrees.z * toRad), sz = std::sin(eulerDegrees.z * toRad);
        // Ry * Rx * Rz
        Matrix4x4 r;
        r.m[0][0] = cy * cz + sy * sx * sz;
        r.m[0][1] = -cy * sz + sy * sx * cz;
        r.m[0][2] = sy * cx;
        r.m[1][0] = cx * sz;
        r.m[1][1] = cx * cz;
        r.m[1][2] = -sx;
        r.m[2][0] = -sy * cz + cy * sx * sz;
        r.m[2][1] = sy * sz + cy * sx * cz;
        r.m[2][2] = cy * cx;
        return r;
    }

    // Translation * Rotation * Scale.
    static Matrix4x4 TRS(Vector3 position, Vector3 eulerDegrees, Vector3 scale) {
        Matrix4x4 r = Rotation(eulerDegrees);
        float s[3] = {scale.x, scale.y, scale.z};
        // Scaling the columns equals multiplying by the scale on the right, so it acts along the
        // object's own axes before the turn. With position (5, 0, 0), z = 90 and scale (2, 1, 1),
        // the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) r.m[row][col] *= s[col];
        r.m[0][3] = position.x;
        r.m[1][3] = position.y;
        r.m[2][3] = position.z;
        return r;
    }

    // The right operand acts first: (a * b) applied to a point equals a applied to the result of
    // b, so a parent goes on the left of its child.
    Matrix4x4 operator*(const Matrix4x4& o) const {
        Matrix4x4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float v = 0;
                for (int k = 0; k < 4; ++k) v += m[i][k] * o.m[k][j];
                r.m[i][j] = v;
            }
        return r;
    }

    // Takes the point's fourth coordinate as 1, so the translation is added. The last row is not
    // read and nothing is divided by it.
    Vector3 MultiplyPoint(Vector3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    // Leaves the translation out, for directions and offsets. Scale still applies, so a unit
    // vector may come back with another length.
    Vector3 MultiplyVector(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Vector3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
    // Columns 0 to 2 are where the unit x, y and z axes end up; in a TRS matrix their lengths are
    // the absolute scales. Column 3 is the translation, and c must stay within 0 to 3.
    Vector3 Column(int c) const { return {m[0][c], m[1][c], m[2][c]}; }

    // Determinant of the upper-left 3x3 part, expanded along its first row. For a TRS matrix it is
    // the product of the scales: (2, 3, 1) gives 6, and one negative scale makes it negative,
    // which marks a mirrored transform.
    float Determinant3() const {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    }

    // Inverse of an affine matrix; a singular one (a zero scale) gives the identity.
    Matrix4x4 Inverse() const {
        float det = Determinant3();
        // The cutoff applies to the product of the scales, not to each one: a uniform 0.01 gives
        // about 1e-6 and is inverted, while 0.00005 gives about 1.25e-13 and returns the identity.
        if (std::fabs(det) < 1e-12f) return Identity();
        float inv = 1.0f / det;
        Matrix4x4 r;
        // Cofactors divided by the determinant, with rows and columns swapped: the entry at row 0,
        // column 1 comes from the cofactor of row 1, column 0.
        r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
        r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
        r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
        r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
        r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
        r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
        r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
        r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
        r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
        // Undoing q = A * p + t gives p = A⁻¹ * q - A⁻¹ * t, so the new translation needs the
        // inverted 3x3 part finished first. With scale 2 and x translation 6 the inverse has 0.5
        // and -3: 1 goes to 8, and 8 * 0.5 - 3 is 1 again.
        Vector3 t = Translation();
        for (int i = 0; i < 3; ++i) r.m[i][3] = -(r.m[i][0] * t.x + r.m[i][1] * t.y + r.m[i][2] * t.z);
        return r;
    }
};

} // namespace Platform
