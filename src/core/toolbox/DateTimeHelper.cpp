#include "core/toolbox/DateTimeHelper.h"

namespace QOVA {

std::int64_t DateTimeHelper::GetEpochTimestampFromDateTime(Platform::Clock::TimePoint dateTime) {
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch());
    return static_cast<std::int64_t>(seconds.count()) * 1000;
}

Platform::Clock::TimePoint DateTimeHelper::GetDateTimeFromEpochTimestamp(std::int64_t timestamp) {
    return Platform::Clock::TimePoint(
        std::chrono::duration_cast<Platform::Clock::TimePoint::duration>(std::chrono::milliseconds(timestamp)));
}

} // namespace QOVA
