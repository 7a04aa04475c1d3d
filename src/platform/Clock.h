#pragma once
#include <chrono>
#include <cstdint>

namespace Platform {

// Calendar clock readings in UTC and local time, to the millisecond.
struct ClockReading {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    static ClockReading UtcNow();
    static ClockReading LocalNow();
    static ClockReading ToUtc(TimePoint t);
    static ClockReading ToLocal(TimePoint t);
};

} // namespace Platform
