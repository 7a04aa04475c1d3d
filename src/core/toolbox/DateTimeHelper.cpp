#include "core/toolbox/DateTimeHelper.h"

namespace QOVA {

std::int64_t DateTimeHelper::GetEpochTimestampFromDateTime(const Platform::DateTime& dateTime) {
    // Integer division truncates toward zero, also before 1970.
    std::int64_t seconds = (dateTime.Ticks() - Platform::DateTime::UnixEpochTicks) / Platform::TimeSpan::TicksPerSecond;
    return seconds * 1000;
}

Platform::DateTime DateTimeHelper::GetDateTimeFromEpochTimestamp(std::int64_t timestamp) {
    return Platform::DateTime(Platform::DateTime::UnixEpochTicks + timestamp * Platform::TimeSpan::TicksPerMillisecond);
}

} // namespace QOVA
