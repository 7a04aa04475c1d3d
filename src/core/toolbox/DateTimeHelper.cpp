#include "core/toolbox/DateTimeHelper.h"

namespace QOVA {

std::int64_t DateTimeHelper::GetEpochTimestampFromDateTime(const Platform::DateTime& dateTime) {
    // Integer division truncates toward zero, also before 1970.
    std::int64_t seconds = (dateTime.Ticks() - Platform::DateTime::UnixEpochTicks) / Platform::TimeSpan::TicksPerSecond;
    return seconds * 1000;
}

Platform::DateTime DateTimeHelper::GetDateTimeFromEpochTimestamp(std::int64_t timestamp) {
    // A peer's time stamp can be anything; it is held to the calendar's span (year 1 to 9999) before
    // it is scaled, so the sum cannot overflow.
    constexpr std::int64_t ticksPerMs = Platform::TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t earliest = -Platform::DateTime::UnixEpochTicks / ticksPerMs;
    constexpr std::int64_t latest = (Platform::DateTime::MaxTicks - Platform::DateTime::UnixEpochTicks) / ticksPerMs;
    const std::int64_t held = timestamp < earliest ? earliest : timestamp > latest ? latest : timestamp;
    return Platform::DateTime(Platform::DateTime::UnixEpochTicks + held * ticksPerMs);
}

} // namespace QOVA
