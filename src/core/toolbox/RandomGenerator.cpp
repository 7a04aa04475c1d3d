#include "core/toolbox/RandomGenerator.h"

#include <cmath>

namespace VXToolbox {
namespace {
constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
constexpr std::uint64_t Stream = 1442695040888963407ULL;
} // namespace

RandomGenerator& RandomGenerator::Shared() {
    static RandomGenerator generator(0);
    return generator;
}

void RandomGenerator::InitState(std::int32_t seed) {
    // Deterministic draws re-seed with consecutive seeds, so the seed is mixed first (splitmix64):
    // neighbouring seeds must not give related first values.
    std::uint64_t z = static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    _state = 0;
    _increment = Stream | 1u;
    NextUInt();
    _state += z;
    NextUInt();
}

std::uint32_t RandomGenerator::NextUInt() {
    std::uint64_t old = _state;
    _state = old * Multiplier + _increment;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float RandomGenerator::Value() {
    // 24 random bits over 2^24 - 1 steps: every float of the grid is exact and both 0 and 1 occur.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float RandomGenerator::Range(float min, float max) {
    float t = Value();
    float result = min + (max - min) * t;
    // Rounding must not step outside the range.
    if (min <= max) {
        if (result < min) result = min;
        if (result > max) result = max;
    }
    return result;
}

std::int32_t RandomGenerator::Range(std::int32_t min, std::int32_t max) {
    if (max <= min) return min;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min));
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + Bounded(span));
}

std::uint32_t RandomGenerator::Bounded(std::uint32_t bound) {
    // Lemire's multiply-and-reject: no modulo bias, a fixed number of raw draws per outcome.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt()) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

Platform::Vector3 RandomGenerator::OnUnitSphere() {
    // Marsaglia's method: only arithmetic and sqrt, which are exact the same everywhere.
    while (true) {
        float a = Range(-1.0f, 1.0f);
        float b = Range(-1.0f, 1.0f);
        float s = a * a + b * b;
        if (s >= 1.0f || s == 0.0f) continue;
        float root = 2.0f * std::sqrt(1.0f - s);
        return {a * root, b * root, 1.0f - 2.0f * s};
    }
}

} // namespace VXToolbox
