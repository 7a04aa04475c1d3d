#pragma once
#include <cstdint>

#include "platform/EnumInfo.h"

namespace VXToolbox {

// How a value exactly between two whole numbers is rounded.
QOVA_ENUM(MidpointRounding, ToEven = 0, AwayFromZero = 1)

class MathToolbox {
public:
    static float PositiveOrNegativeAngle(float angle) { return angle > 180.0f ? angle - 360.0f : angle; }
    static bool IsOdd(std::int32_t n) { return (n & 1) != 0; }

    // Rounds to a whole number with the given midpoint rule.
    static double Round(double value, MidpointRounding mode);
    static float Round(float value, MidpointRounding mode);

    static std::int32_t RoundToNearestMultipleOfFactor(float value, std::int32_t factor,
                                                       MidpointRounding roundingMode = MidpointRounding::ToEven);
    static float RoundToNearestMultipleOfFactor(float value, float factor,
                                                MidpointRounding roundingMode = MidpointRounding::ToEven);
    // The rounding mode is accepted for symmetry and not used.
    static float FloorToNearestMultipleOfFactor(float value, float factor,
                                                MidpointRounding roundingMode = MidpointRounding::ToEven);

    static bool Approximately(float a, float b, float maxDifference = 0.001f) {
        float d = a - b;
        return (d < 0 ? -d : d) <= maxDifference;
    }
};

} // namespace VXToolbox
