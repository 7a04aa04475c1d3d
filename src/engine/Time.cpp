/*
 * BeginFrame advances the clocks once a frame and feeds scaled time into an accumulator. The loop
 * then calls NextFixedStep until it returns false, and EndFixedStep must follow before frame code
 * reads the time, because DeltaTime and ScaledTime give fixed-step values while inFixed is set.
 */
#include "engine/Time.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/Log.h"

namespace Engine {
namespace {
struct TimeState {
    double delta = 0, unscaledDelta = 0;
    double scaledTime = 0, unscaledTime = 0, realNow = 0;
    long long frameCount = 0;
    float timeScale = 1;
    float fixedDelta = 0.02f;
    double fixedTime = 0;
    double fixedAccumulator = 0;
    bool inFixed = false;
};
TimeState timeState;
constexpr float kMaximumDelta = 1.0f / 3.0f;
} // namespace

float Time::DeltaTime() { return timeState.inFixed ? timeState.fixedDelta : static_cast<float>(timeState.delta); }
float Time::UnscaledDeltaTime() { return static_cast<float>(timeState.unscaledDelta); }
double Time::ScaledTime() { return timeState.inFixed ? timeState.fixedTime : timeState.scaledTime; }
double Time::UnscaledTime() { return timeState.unscaledTime; }
double Time::RealTimeSinceStart() { return timeState.realNow; }
long long Time::FrameCount() { return timeState.frameCount; }
float Time::TimeScale() { return timeState.timeScale; }

void Time::SetTimeScale(float scale) {
    // Written as a negated test so that NaN, which fails every comparison, also becomes 0.
    if (!(scale >= 0)) {
        Platform::Log::Warning("Time scale must not be negative; using 0.");
        scale = 0;
    }
    timeState.timeScale = scale;
}

float Time::FixedDeltaTime() { return timeState.fixedDelta; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative, tiny and NaN lengths are ignored, since the fixed-step loop ends only if
    // each step takes something from the accumulator.
    if (seconds > 0.0001f) timeState.fixedDelta = seconds;
}
double Time::FixedTime() { return timeState.fixedTime; }
bool Time::InFixedStep() { return timeState.inFixed; }
float Time::MaximumDeltaTime() { return kMaximumDelta; }

void Time::BeginFrame(double unscaledDelta, double realNow) {
    // A stall of 2 seconds counts as 1/3: at scale 1, with steps of 0.02 and an empty accumulator,
    // that is 16 steps. realNow is not limited.
    unscaledDelta = std::clamp(unscaledDelta, 0.0, static_cast<double>(kMaximumDelta));
    timeState.unscaledDelta = unscaledDelta;
    timeState.delta = unscaledDelta * timeState.timeScale;
    timeState.unscaledTime += unscaledDelta;
    timeState.scaledTime += timeState.delta;
    timeState.realNow = realNow;
    // At time scale 0 nothing is added, so fixed steps stop along with scaled time.
    timeState.fixedAccumulator += timeState.delta;
    ++timeState.frameCount;
    Platform::Clock::AddFrameTime(unscaledDelta);
}

bool Time::NextFixedStep() {
    // A small tolerance keeps float drift from skipping a step that is due.
    if (timeState.fixedAccumulator + 1e-9 < timeState.fixedDelta) return false;
    // The remainder carries over to later frames: 0.05 with steps of 0.02 gives two steps and
    // leaves 0.01.
    timeState.fixedAccumulator -= timeState.fixedDelta;
    timeState.fixedTime += timeState.fixedDelta;
    timeState.inFixed = true;
    return true;
}

void Time::EndFixedStep() { timeState.inFixed = false; }

void Time::Reset() { timeState = TimeState{}; }

} // namespace Engine
