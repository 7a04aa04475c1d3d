/*
 * Keeps the seeds behind the game's random draws and sends each draw to the shared generator. A
 * deterministic draw moves the event count on by one and re-seeds that generator before drawing,
 * while an ordinary draw just continues from wherever the generator stands. Named streams are
 * separate generators with their own seed, so they never touch the shared sequence. SeedFreshStart
 * resets both sides from one base seed; ResetSeed alone leaves the streams as they are.
 */
#include "core/toolbox/RandomToolbox.h"

#include <map>
#include <string>

#include "core/toolbox/RandomGenerator.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace VXToolbox {
namespace {
std::int32_t g_baseSeed = 0;
std::int32_t g_eventCount = 0;
std::int32_t g_fixedClockSeed = 0;
// Kept so that a stream first asked for after ReseedStreams starts from the same seed as the ones
// that already existed.
std::int32_t g_streamSeed = 0;
// A map keeps its entries in place, so callers may hold on to a stream.
std::map<std::string, RandomGenerator, std::less<>>& Streams() {
    // std::less<> lets Stream look up a string_view without building a string.
    static std::map<std::string, RandomGenerator, std::less<>> streams;
    return streams;
}

// The stream's own seed: the start's seed mixed with the purpose's name (FNV-1a), the same everywhere.
std::int32_t StreamSeed(std::int32_t seed, std::string_view purpose) {
    std::uint32_t hash = 2166136261u;
    // The cast to unsigned char gives bytes above 127 the same hash whether char is signed or not.
    for (char c : purpose) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<std::int32_t>(hash ^ (static_cast<std::uint32_t>(seed) * 2654435761u));
}

RandomGenerator& Generator() { return RandomGenerator::Shared(); }

std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    // Adds as unsigned because signed overflow is undefined: 2147483647 + 1 becomes -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
} // namespace

std::int32_t RandomToolbox::BaseSeed() { return g_baseSeed; }
void RandomToolbox::SetBaseSeed(std::int32_t seed) { g_baseSeed = seed; }
std::int32_t RandomToolbox::DeterministicEventCount() { return g_eventCount; }
// Does not re-seed by itself. With base seed 100 and the count set to 5, the next deterministic
// draw counts first and so uses seed 106.
void RandomToolbox::SetDeterministicEventCount(std::int32_t count) { g_eventCount = count; }
std::int32_t RandomToolbox::CurrentSeed() { return WrappingAdd(g_baseSeed, g_eventCount); }

std::int32_t RandomToolbox::ClockSeed(int hours, int minutes, int seconds, int milliseconds) {
    return milliseconds + seconds * 1000 + minutes * 60000 + hours * 6000000;
}

// A forced seed wins over the fixed one, and the fixed one over the clock; values below 1 count as
// not given.
std::int32_t RandomToolbox::ResetSeed(std::int32_t forceSeed, std::int32_t forceEventCount) {
    std::int32_t seed = forceSeed;
    if (seed < 1 && g_fixedClockSeed > 0) seed = g_fixedClockSeed;
    if (seed < 1) {
        // The one place a seed comes from the clock: a fresh game differs from the last.
        auto now = Platform::Clock::LocalNow();
        seed = ClockSeed(now.hour, now.minute, now.second, now.millisecond);
    }
    g_baseSeed = seed;
    g_eventCount = forceEventCount;
    // Must follow both assignments above, since CurrentSeed reads them.
    Generator().InitState(CurrentSeed());
    Platform::Log::Message("Reset Random Seed (" + std::to_string(seed) + ")");
    return seed;
}

void RandomToolbox::SetFixedClockSeed(std::int32_t seed) { g_fixedClockSeed = seed; }

RandomGenerator& RandomToolbox::Stream(std::string_view purpose) {
    auto& streams = Streams();
    auto it = streams.find(purpose);
    if (it == streams.end())
        it = streams.emplace(std::string(purpose), RandomGenerator(StreamSeed(g_streamSeed, purpose))).first;
    // Streams are never erased, so the reference stays valid and later calls with the same purpose
    // continue where the last draw stopped.
    return it->second;
}

void RandomToolbox::ReseedStreams(std::int32_t seed) {
    g_streamSeed = seed;
    // Re-seeds in place, so references handed out by Stream stay valid and restart too.
    for (auto& [purpose, generator] : Streams()) generator.InitState(StreamSeed(seed, purpose));
}

std::int32_t RandomToolbox::SeedFreshStart(std::int32_t forceSeed) {
    const std::int32_t seed = ResetSeed(forceSeed, 0);
    ReseedStreams(seed);
    return seed;
}

void RandomToolbox::IncrementDeterministicEventCount(bool isDeterministic) {
    if (!isDeterministic) return;
    // Counting comes before seeding: after a reset to base seed 100 and count 0, the first
    // deterministic draw uses seed 101.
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
    // The event counts even when the range is empty and nothing is drawn, so later deterministic
    // draws keep their seeds.
    IncrementDeterministicEventCount(isDeterministic);
    return Generator().Range(min, max);
}

std::int32_t RandomToolbox::Next(std::int32_t max, bool isDeterministic) { return Range(0, max, isDeterministic); }
float RandomToolbox::Next(float max, bool isDeterministic) { return Range(0.0f, max, isDeterministic); }

// Value never returns exactly 0.5, because its grid has an odd number of steps; both answers are
// equally likely.
bool RandomToolbox::RandomBool(bool isDeterministic) { return Value(isDeterministic) > 0.5f; }

bool RandomToolbox::ProbabilityCheck(std::int32_t number, std::int32_t total, bool isDeterministic) {
    // For 1 in 4 the draw is 0, 1, 2 or 3 and only 0 passes.
    return Range(0, total, isDeterministic) < number;
}

bool RandomToolbox::ProbabilityCheck(float number, float total, bool isDeterministic) {
    return Range(0.0f, total, isDeterministic) < number;
}

Platform::Vector3 RandomToolbox::Vector3(bool isDeterministic) {
    // Each component is a draw of its own, so a deterministic call uses up three events, in the
    // order x, y, z.
    float x = Range(-1.0f, 1.0f, isDeterministic);
    float y = Range(-1.0f, 1.0f, isDeterministic);
    float z = Range(-1.0f, 1.0f, isDeterministic);
    Platform::Vector3 v{x, y, z};
    float length = v.Length();
    // A vector too short to give a reliable direction is not divided by its length.
    return length > 0.00001f ? v / length : Platform::Vector3{};
}

Platform::Vector2 RandomToolbox::Vector2(bool isDeterministic) {
    float x = Range(-1.0f, 1.0f, isDeterministic);
    float y = Range(-1.0f, 1.0f, isDeterministic);
    // Two draws, so a deterministic call uses up two events.
    Platform::Vector2 v{x, y};
    float length = v.Length();
    return length > 0.00001f ? v / length : Platform::Vector2{};
}

} // namespace VXToolbox
