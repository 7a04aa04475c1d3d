#pragma once
#include <chrono>
#include <cstdint>
#include <functional>

namespace Platform {

// Calendar clock readings in UTC and local time, to the millisecond.
struct ClockReading {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // The calendar's now: the system clock, or the source a test set so that its runs repeat.
    static TimePoint Now();
    // An empty source gives the system clock back.
    static void SetSource(std::function<TimePoint()> source);
    // Seconds of frames the engine has run in this process, never reset: a test's source can let
    // its calendar run with the game's own (in headless runs, simulated) time.
    static void AddFrameTime(double seconds);
    static double FrameTime();
    static ClockReading UtcNow();
    static ClockReading LocalNow();
    static ClockReading ToUtc(TimePoint t);
    static ClockReading ToLocal(TimePoint t);
};

} // namespace Platform
