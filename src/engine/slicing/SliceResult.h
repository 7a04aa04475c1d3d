#pragma once
#include <string>
#include <vector>

#include "engine/EngineMath.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"

namespace Engine {

// What a cut did to one shape. Pieces are listed in the order of their polygons; tell them
// apart by `tag` (the origin's tag, which every piece carries) and by push direction, not by order.
struct SliceResult {
    ObjectRef<GameObject> origin;
    std::string tag;
    std::vector<ObjectRef<GameObject>> pieces;     // empty for a test cut
    std::vector<std::vector<Vector2>> polygons;    // world space
    std::vector<Vector2> pushDirections;           // unit, away from the cut, one per polygon
    std::vector<std::vector<Vector2>> cutSegments; // the parts of the line inside the shape

    std::size_t PieceCount() const { return polygons.size(); }
    float Area(std::size_t index) const;
};

} // namespace Engine
