#pragma once
#include <cstdint>

#include "platform/Math.h"

namespace VXToolbox {

// The game's seedable generator (PCG32) and its mappings to ranges, all in our own integer and
// float arithmetic so that a seed gives the same draws on every build and platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::int32_t seed = 0) { InitState(seed); }

    // The one generator of the process: RandomToolbox, the story engine and cosmetic effects share it.
    static RandomGenerator& Shared();

    void InitState(std::int32_t seed);

    std::uint32_t NextUInt();
    // [0, 1], both ends included.
    float Value();
    // [min, max], both ends included.
    float Range(float min, float max);
    // [min, max), max excluded; min when max <= min.
    std::int32_t Range(std::int32_t min, std::int32_t max);
    // A uniformly distributed point on the unit sphere.
    Platform::Vector3 OnUnitSphere();

private:
    // Unbiased integer in [0, bound), bound > 0.
    std::uint32_t Bounded(std::uint32_t bound);

    std::uint64_t _state = 0;
    std::uint64_t _increment = 0;
};

} // namespace VXToolbox
