#pragma once
#include <array>
#include <vector>

#include "engine/EngineMath.h"

namespace Engine {

// Plain polygon geometry shared by colliders, slicing and meshes.
class Polygon2D {
public:
    // Positive for counter-clockwise outlines.
    static float SignedArea(const std::vector<Vector2>& points);
    static float Area(const std::vector<Vector2>& points);
    static Vector2 Centroid(const std::vector<Vector2>& points);
    static bool Contains(const std::vector<Vector2>& points, Vector2 p);
    static Rect Bounds(const std::vector<Vector2>& points);
    static bool IsConvex(const std::vector<Vector2>& points);
    // Ear clipping of a simple polygon; triangles as index triples, counter-clockwise.
    static std::vector<std::array<int, 3>> Triangulate(const std::vector<Vector2>& points);
};

} // namespace Engine
