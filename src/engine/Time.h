#pragma once

namespace Engine {

// Frame timing. Scaled time follows the time scale; unscaled (real) time and frame counts always go on.
// Fixed steps of FixedDeltaTime run 0..n times per frame as scaled time advances.
class Time {
public:
    // Scaled frame time (inside a fixed step: the fixed step length).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Seconds of scaled time since start; game time is the same sum of scaled frame times.
    static double ScaledTime();
    static double GameTime() { return ScaledTime(); }
    // Sum of unscaled frame times.
    static double UnscaledTime();
    // Wall-clock seconds since the engine started (in headless runs, the simulated frame time).
    static double RealTimeSinceStart();
    static long long FrameCount();

    static float TimeScale();
    // Negative scales are refused (0 is used).
    static void SetTimeScale(float scale);

    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static double FixedTime();
    static bool InFixedStep();
    // Longest frame time counted at once (a long stall does not run hundreds of fixed steps).
    static float MaximumDeltaTime();

    // Frame loop use.
    static void BeginFrame(double unscaledDelta, double realNow);
    // True while another fixed step is due this frame; consumes it.
    static bool NextFixedStep();
    static void EndFixedStep();
    static void Reset();
};

} // namespace Engine
