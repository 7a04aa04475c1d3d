#pragma once
#include <vector>

#include "engine/EngineMath.h"
#include "engine/slicing/SliceResult.h"

namespace Engine {

class Transform;

// Cuts the enabled sliceable shapes that a straight segment crosses from side to side. A shape
// is crossed when the segment splits it into two or more pieces: a segment that misses it, ends
// inside it or runs along its edge cuts nothing.
class Slicer2D {
public:
    // What a cut would give, without touching any object.
    static std::vector<SliceResult> TestCut(Vector2 start, Vector2 end);
    // Cuts every crossed shape into piece objects (the origin's parent, placement, layer, tag,
    // mesh look and body type, each with a polygon collider and a sliceable shape). The origin is
    // destroyed, or, with keepSources, switched off so that it can serve as a template again.
    static std::vector<SliceResult> Cut(Vector2 start, Vector2 end, bool keepSources = false);
    // A whole copy of a shape's object under `parent` (the origin's parent when none): what a
    // piece gets, with the origin's full outline, mesh and mass, and its children that only draw.
    static GameObject* Copy(GameObject* origin, Transform* parent = nullptr);
    // The origins of some results (skipping those that are gone).
    static std::vector<GameObject*> Origins(const std::vector<SliceResult>& results);

    // Pushes each piece of a result along its push direction (an impulse of `strength`).
    static void PushApart(const SliceResult& result, float strength);

    // Polygon helpers for callers: the area of an outline, the first outline of an object's
    // polygon collider (local space; empty without one) and its conversion to world space.
    static float PolygonArea(const std::vector<Vector2>& points);
    static std::vector<Vector2> FirstPolygon(const GameObject* object);
    static std::vector<Vector2> ToWorld(const std::vector<Vector2>& local, const Transform& transform);

    // The pieces of one outline cut by a segment (fewer than two: not crossed), and the parts of
    // the segment inside it.
    static std::vector<std::vector<Vector2>> Split(const std::vector<Vector2>& polygon, Vector2 start, Vector2 end);
    static std::vector<std::vector<Vector2>> InsideSegments(const std::vector<Vector2>& polygon, Vector2 start,
                                                            Vector2 end);
    static Vector2 PushDirection(const std::vector<Vector2>& piece, Vector2 start, Vector2 end);
};

} // namespace Engine
