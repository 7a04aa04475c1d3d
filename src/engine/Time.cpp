#include "engine/Time.h"

#include <algorithm>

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
TimeState g;
constexpr float kMaximumDelta = 1.0f / 3.0f;
} // namespace

float Time::DeltaTime() { return g.inFixed ? g.fixedDelta : static_cast<float>(g.delta); }
float Time::UnscaledDeltaTime() { return static_cast<float>(g.unscaledDelta); }
double Time::ScaledTime() { return g.inFixed ? g.fixedTime : g.scaledTime; }
double Time::UnscaledTime() { return g.unscaledTime; }
double Time::RealTimeSinceStart() { return g.realNow; }
long long Time::FrameCount() { return g.frameCount; }
float Time::TimeScale() { return g.timeScale; }

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0)) {
        Platform::Log::Warning("Time scale must not be negative; using 0.");
        scale = 0;
    }
    g.timeScale = scale;
}

float Time::FixedDeltaTime() { return g.fixedDelta; }
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0.0001f) g.fixedDelta = seconds;
}
double Time::FixedTime() { return g.fixedTime; }
bool Time::InFixedStep() { return g.inFixed; }
float Time::MaximumDeltaTime() { return kMaximumDelta; }

void Time::BeginFrame(double unscaledDelta, double realNow) {
    unscaledDelta = std::clamp(unscaledDelta, 0.0, static_cast<double>(kMaximumDelta));
    g.unscaledDelta = unscaledDelta;
    g.delta = unscaledDelta * g.timeScale;
    g.unscaledTime += unscaledDelta;
    g.scaledTime += g.delta;
    g.realNow = realNow;
    g.fixedAccumulator += g.delta;
    ++g.frameCount;
}

bool Time::NextFixedStep() {
    // A small tolerance keeps float drift from skipping a step that is due.
    if (g.fixedAccumulator + 1e-9 < g.fixedDelta) return false;
    g.fixedAccumulator -= g.fixedDelta;
    g.fixedTime += g.fixedDelta;
    g.inFixed = true;
    return true;
}

void Time::EndFixedStep() { g.inFixed = false; }

void Time::Reset() { g = TimeState{}; }

} // namespace Engine
