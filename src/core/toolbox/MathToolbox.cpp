/*
 * Rounds numbers to whole values or to multiples of a factor. The multiple-of-factor methods
 * divide, round or floor the quotient and multiply back, and a factor of 0 gives 0 instead of a
 * division by zero.
 */
#include "core/toolbox/MathToolbox.h"

#include <cmath>

namespace VXToolbox {

double MathToolbox::Round(double value, MidpointRounding mode) {
    double low = std::floor(value);
    double diff = value - low;
    if (diff < 0.5) return low;
    if (diff > 0.5) return low + 1.0;
    // Only exact halves get here, and low is the neighbour further down: 2.5 gives 3 and -2.5
    // gives -3. ToEven below gives 2 and -2.
    if (mode == MidpointRounding::AwayFromZero) return value < 0 ? low : low + 1.0;
    return std::fmod(low, 2.0) == 0.0 ? low : low + 1.0;
}

float MathToolbox::Round(float value, MidpointRounding mode) {
    return static_cast<float>(Round(static_cast<double>(value), mode));
}

std::int32_t MathToolbox::RoundToNearestMultipleOfFactor(float value, std::int32_t factor,
                                                         MidpointRounding roundingMode) {
    if (factor == 0) return 0;
    float quotient = value / static_cast<float>(factor);
    auto rounded = static_cast<std::int32_t>(Round(static_cast<double>(quotient), roundingMode));
    return rounded * factor;
}

float MathToolbox::RoundToNearestMultipleOfFactor(float value, float factor, MidpointRounding roundingMode) {
    if (factor == 0.0f) return 0.0f;
    return Round(value / factor, roundingMode) * factor;
}

float MathToolbox::FloorToNearestMultipleOfFactor(float value, float factor, MidpointRounding) {
    if (factor == 0.0f) return 0.0f;
    // Floors towards negative infinity: -1 with factor 4 gives -4.
    return std::floor(value / factor) * factor;
}

} // namespace VXToolbox
