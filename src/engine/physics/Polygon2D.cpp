/*
 * Treats a point list as a closed outline whose last point joins the first. The measures walk it
 * edge by edge and sum in double to limit rounding, while the convexity test and the triangulation
 * rest on the sign of a corner's cross product. Triangulate works on indices into the caller's
 * list, so its triangles refer to the original points. No state is kept between calls.
 */
#include "engine/physics/Polygon2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {
// Twice the signed area of triangle a, b, c: positive for a left turn at b, negative for a right
// turn, zero on a line.
float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Needs a counter-clockwise triangle; a point on an edge counts as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
} // namespace

float Polygon2D::SignedArea(const std::vector<Vector2>& points) {
    double sum = 0;
    for (std::size_t i = 0, n = points.size(); i < n; ++i) {
        const Vector2& a = points[i];
        const Vector2& b = points[(i + 1) % n];
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return static_cast<float>(sum * 0.5);
}

float Polygon2D::Area(const std::vector<Vector2>& points) { return std::fabs(SignedArea(points)); }

// The loop's `area` is twice the signed area, hence the division by 3 rather than 6. The unit
// square from (0,0) sums area 2 and cx 3, and 3 / 6 gives 0.5. Clockwise outlines work too, as
// both signs cancel.
Vector2 Polygon2D::Centroid(const std::vector<Vector2>& points) {
    if (points.empty()) return {};
    double area = 0, cx = 0, cy = 0;
    for (std::size_t i = 0, n = points.size(); i < n; ++i) {
        const Vector2& a = points[i];
        const Vector2& b = points[(i + 1) % n];
        double cross = static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        area += cross;
        cx += (a.x + b.x) * cross;
        cy += (a.y + b.y) * cross;
    }
    // An outline without area would divide by almost zero, so the plain average of its points
    // stands in.
    if (std::fabs(area) < 1e-12) {
        Vector2 sum;
        for (const auto& p : points) sum += p;
        return sum / static_cast<float>(points.size());
    }
    return {static_cast<float>(cx / (3 * area)), static_cast<float>(cy / (3 * area))};
}

bool Polygon2D::Contains(const std::vector<Vector2>& points, Vector2 p) {
    bool inside = false;
    for (std::size_t i = 0, n = points.size(), j = n - 1; i < n; j = i++) {
        const Vector2& a = points[i];
        const Vector2& b = points[j];
        // Each edge crossed to the right of p flips the result. The strict comparison on both ends
        // counts a shared corner once and skips level edges, so the division never sees equal y
        // values.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

Rect Polygon2D::Bounds(const std::vector<Vector2>& points) {
    if (points.empty()) return {};
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (const auto& p : points) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Every corner must turn the same way, in either winding. Nearly flat corners are ignored, and an
// outline with nothing but flat corners is not convex.
bool Polygon2D::IsConvex(const std::vector<Vector2>& points) {
    std::size_t n = points.size();
    if (n < 3) return false;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float cross = Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
        if (std::fabs(cross) < 1e-9f) continue;
        int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

std::vector<std::array<int, 3>> Polygon2D::Triangulate(const std::vector<Vector2>& points) {
    std::vector<std::array<int, 3>> triangles;
    int n = static_cast<int>(points.size());
    if (n < 3) return triangles;
    std::vector<int> ring(n);
    for (int i = 0; i < n; ++i) ring[i] = i;
    // The ear test below reads a positive cross as a convex corner, which holds only for
    // counter-clockwise order.
    if (SignedArea(points) < 0) std::reverse(ring.begin(), ring.end());
    // Points on a straight run would never be an ear; they add nothing to the area either.
    for (std::size_t i = 0; ring.size() > 3 && i < ring.size();) {
        std::size_t m = ring.size();
        const Vector2 &a = points[ring[(i + m - 1) % m]], &b = points[ring[i]], &c = points[ring[(i + 1) % m]];
        if (std::fabs(Cross(a, b, c)) < 1e-9f)
            ring.erase(ring.begin() + static_cast<long>(i));
        else
            ++i;
    }
    int guard = 0;
    // Each pass cuts one ear and starts over, because removing a corner changes its neighbours.
    // The unit square gives {3,0,1}, then the remaining {1,2,3}.
    while (ring.size() > 3 && guard++ < n * n) {
        bool clipped = false;
        int m = static_cast<int>(ring.size());
        for (int i = 0; i < m; ++i) {
            int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            const Vector2 &a = points[ia], &b = points[ib], &c = points[ic];
            if (Cross(a, b, c) <= 0) continue; // reflex or flat corner
            bool blocked = false;
            // A corner is an ear only if no other remaining point lies in its triangle or on its
            // border.
            for (int other : ring)
                if (other != ia && other != ib && other != ic && InTriangle(points[other], a, b, c)) {
                    blocked = true;
                    break;
                }
            if (blocked) continue;
            triangles.push_back({ia, ib, ic});
            ring.erase(ring.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped) break; // not simple: keep what was found
    }
    // The last three points skip the ear search, so a flat or reversed remainder is dropped here.
    if (ring.size() == 3 && Cross(points[ring[0]], points[ring[1]], points[ring[2]]) > 0)
        triangles.push_back({ring[0], ring[1], ring[2]});
    return triangles;
}

} // namespace Engine
