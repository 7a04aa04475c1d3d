/*
 * Measures a piece from its polygon, giving 0 for an index past the last one.
 */
#include "engine/slicing/SliceResult.h"

#include "engine/physics/Polygon2D.h"

namespace Engine {

float SliceResult::Area(std::size_t index) const {
    return index < polygons.size() ? Polygon2D::Area(polygons[index]) : 0.0f;
}

} // namespace Engine
