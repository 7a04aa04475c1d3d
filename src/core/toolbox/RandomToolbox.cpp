#include "core/toolbox/RandomToolbox.h"

#include <string>

#include "core/toolbox/RandomGenerator.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace VXToolbox {
namespace {
std::int32_t g_baseSeed = 0;
std::int32_t g_eventCount = 0;

RandomGenerator& Generator() { return RandomGenerator::Shared(); }

std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
} // namespace

std::int32_t RandomToolbox::BaseSeed() { return g_baseSeed; }
void RandomToolbox::SetBaseSeed(std::int32_t seed) { g_baseSeed = seed; }
std::int32_t RandomToolbox::DeterministicEventCount() { return g_eventCount; }
void RandomToolbox::SetDeterministicEventCount(std::int32_t count) { g_eventCount = count; }
std::int32_t RandomToolbox::CurrentSeed() { return WrappingAdd(g_baseSeed, g_eventCount); }

std::int32_t RandomToolbox::ClockSeed(int hours, int minutes, int seconds, int milliseconds) {
    return milliseconds + seconds * 1000 + minutes * 60000 + hours * 6000000;
}

std::int32_t RandomToolbox::ResetSeed(std::int32_t forceSeed, std::int32_t forceEventCount) {
    std::int32_t seed = forceSeed;
    if (seed < 1) {
        auto now = Platform::Clock::LocalNow();
        seed = ClockSeed(now.hour, now.minute, now.second, now.millisecond);
    }
    g_baseSeed = seed;
    g_eventCount = forceEventCount;
    Generator().InitState(CurrentSeed());
    Platform::Log::Message("Reset Random Seed (" + std::to_string(seed) + ")");
    return seed;
}

void RandomToolbox::IncrementDeterministicEventCount(bool isDeterministic) {
    if (!isDeterministic) return;
    g_eventCount = WrappingAdd(g_eventCount, 1);
    Generator().InitState(CurrentSeed());
}

float RandomToolbox::Value(bool isDeterministic) {
    IncrementDeterministicEventCount(isDeterministic);
    return Generator().Value();
}

Platform::Vector3 RandomToolbox::onUnitSphere(bool isDeterministic) {
    IncrementDeterministicEventCount(isDeterministic);
    return Generator().OnUnitSphere();
}

float RandomToolbox::NormalRange(bool isDeterministic) { return Range(-1.0f, 1.0f, isDeterministic); }

float RandomToolbox::Range(float min, float max, bool isDeterministic) {
    IncrementDeterministicEventCount(isDeterministic);
    return Generator().Range(min, max);
}

std::int32_t RandomToolbox::Range(std::int32_t min, std::int32_t max, bool isDeterministic) {
    IncrementDeterministicEventCount(isDeterministic);
    return Generator().Range(min, max);
}

std::int32_t RandomToolbox::Next(std::int32_t max, bool isDeterministic) { return Range(0, max, isDeterministic); }
float RandomToolbox::Next(float max, bool isDeterministic) { return Range(0.0f, max, isDeterministic); }

bool RandomToolbox::RandomBool(bool isDeterministic) { return Value(isDeterministic) > 0.5f; }

bool RandomToolbox::ProbabilityCheck(std::int32_t number, std::int32_t total, bool isDeterministic) {
    return Range(0, total, isDeterministic) < number;
}

bool RandomToolbox::ProbabilityCheck(float number, float total, bool isDeterministic) {
    return Range(0.0f, total, isDeterministic) < number;
}

Platform::Vector3 RandomToolbox::Vector3(bool isDeterministic) {
    float x = Range(-1.0f, 1.0f, isDeterministic);
    float y = Range(-1.0f, 1.0f, isDeterministic);
    float z = Range(-1.0f, 1.0f, isDeterministic);
    Platform::Vector3 v{x, y, z};
    float length = v.Length();
    return length > 0.00001f ? v / length : Platform::Vector3{};
}

Platform::Vector2 RandomToolbox::Vector2(bool isDeterministic) {
    float x = Range(-1.0f, 1.0f, isDeterministic);
    float y = Range(-1.0f, 1.0f, isDeterministic);
    Platform::Vector2 v{x, y};
    float length = v.Length();
    return length > 0.00001f ? v / length : Platform::Vector2{};
}

} // namespace VXToolbox
