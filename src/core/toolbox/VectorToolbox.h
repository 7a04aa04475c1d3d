/*
 * Builds a new vector or colour from an existing one with a single component replaced (Rep) or
 * increased (Add), and draws random values between the two components of a pair. Arguments are
 * taken by value, so the caller's object stays as it was and the result must be used.
 */
#pragma once
#include "core/toolbox/RandomToolbox.h"
#include "platform/Math.h"

namespace VXToolbox {

// Changed copies of vectors and colours, and range draws over a pair of numbers.
class VectorToolbox {
public:
    // The overloads for two and three components share their names; the argument type selects one.
    static Platform::Vector2 RepX(Platform::Vector2 v, float x) { return {x, v.y}; }
    static Platform::Vector2 RepY(Platform::Vector2 v, float y) { return {v.x, y}; }
    static Platform::Vector2 AddX(Platform::Vector2 v, float x) { return {v.x + x, v.y}; }
    static Platform::Vector2 AddY(Platform::Vector2 v, float y) { return {v.x, v.y + y}; }

    static Platform::Vector3 RepX(Platform::Vector3 v, float x) { return {x, v.y, v.z}; }
    static Platform::Vector3 RepY(Platform::Vector3 v, float y) { return {v.x, y, v.z}; }
    static Platform::Vector3 RepZ(Platform::Vector3 v, float z) { return {v.x, v.y, z}; }
    static Platform::Vector3 AddX(Platform::Vector3 v, float x) { return {v.x + x, v.y, v.z}; }
    static Platform::Vector3 AddY(Platform::Vector3 v, float y) { return {v.x, v.y + y, v.z}; }
    static Platform::Vector3 AddZ(Platform::Vector3 v, float z) { return {v.x, v.y, v.z + z}; }

    // Colour components are stored as given, with no clamping here.
    static Platform::Color RepR(Platform::Color c, float r) { return {r, c.g, c.b, c.a}; }
    static Platform::Color RepG(Platform::Color c, float g) { return {c.r, g, c.b, c.a}; }
    static Platform::Color RepB(Platform::Color c, float b) { return {c.r, c.g, b, c.a}; }
    static Platform::Color RepA(Platform::Color c, float a) { return {c.r, c.g, c.b, a}; }

    // A float in [x, y].
    static float RandomBetweenXAndY(Platform::Vector2 range, bool isDeterministic = false) {
        // The pair is passed on in order, x as the lower end and y as the upper; nothing here
        // swaps them.
        return RandomToolbox::Range(range.x, range.y, isDeterministic);
    }
    // An integer in [x, y).
    static int RandomBetweenXAndY(Platform::Vector2Int range, bool isDeterministic = false) {
        // The upper end is excluded, so {2, 5} can give 2, 3 or 4.
        return RandomToolbox::Range(range.x, range.y, isDeterministic);
    }
};

} // namespace VXToolbox
