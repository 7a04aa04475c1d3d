#pragma once
#include <cstdint>

#include "platform/Clock.h"

namespace QOVA {

// Date-times to and from epoch milliseconds, as the online service sends them.
class DateTimeHelper {
public:
    // Whole seconds since 1970-01-01 (truncated toward zero) times 1000; no time-zone conversion.
    static std::int64_t GetEpochTimestampFromDateTime(Platform::Clock::TimePoint dateTime);
    static Platform::Clock::TimePoint GetDateTimeFromEpochTimestamp(std::int64_t timestamp);
};

} // namespace QOVA
