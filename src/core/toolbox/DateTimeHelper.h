#pragma once
#include <cstdint>

#include "platform/DateTime.h"

namespace QOVA {

// Date-times to and from epoch milliseconds, as the online service sends them.
class DateTimeHelper {
public:
    // Whole seconds since 1970-01-01 (truncated toward zero) times 1000; the kind is ignored.
    static std::int64_t GetEpochTimestampFromDateTime(const Platform::DateTime& dateTime);
    // 1970-01-01 plus the milliseconds, of unspecified kind.
    static Platform::DateTime GetDateTimeFromEpochTimestamp(std::int64_t timestamp);
};

} // namespace QOVA
