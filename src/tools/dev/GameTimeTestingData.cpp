/*
 * Supplies the game clock's UTC time, either the system's or one derived from a chosen date or
 * timestamp. UtcNow asks Target for the chosen moment and falls back to SystemUtcNow when the
 * override is off or the target is invalid.
 */
#include "tools/dev/GameTimeTestingData.h"

#include <string>

#include "platform/Log.h"

namespace QOVA::Tools {

void GameTimeTestingData::SetSystemClock(SystemClock clock) { _systemClock = std::move(clock); }

Platform::DateTime GameTimeTestingData::SystemUtcNow() {
    return _systemClock ? _systemClock() : Platform::DateTime::UtcNow();
}

std::optional<Platform::DateTime> GameTimeTestingData::Target() const {
    using Platform::DateTime;
    std::string problem;
    if (_mode == DateMode::Timestamp) {
        // Unix seconds that fit the calendar (years 1 to 9999).
        constexpr std::int64_t minSeconds = -DateTime::UnixEpochTicks / Platform::TimeSpan::TicksPerSecond;
        constexpr std::int64_t maxSeconds =
            (DateTime::MaxTicks - DateTime::UnixEpochTicks) / Platform::TimeSpan::TicksPerSecond;
        // The range is checked before the multiplication, so the product in ticks cannot overflow.
        // A timestamp of 0 gives the Unix epoch itself.
        if (_timestamp >= minSeconds && _timestamp <= maxSeconds)
            return DateTime::UnixEpoch().AddTicks(_timestamp * Platform::TimeSpan::TicksPerSecond);
        problem = "the timestamp " + std::to_string(_timestamp) + " is out of range";
    } else {
        if (DateTime::IsValidDate(_year, _month, _day))
            return DateTime(_year, _month, _day, 0, 0, 0, 0, Platform::DateTimeKind::Utc);
        problem = "there is no date " + std::to_string(_year) + "-" + std::to_string(_month) + "-" +
                  std::to_string(_day);
    }
    Platform::Log::Error("Invalid date/timestamp in GameTimeTestingData: " + problem);
    return std::nullopt;
}

Platform::DateTime GameTimeTestingData::UtcNow() {
    if (_enabled && _overrideDate) {
        if (auto target = Target()) {
            if (!_continueTicking) return *target;
            // The start of the count is taken anew only when the target changes. With a target of
            // midnight set when the system reads 10:00, a call at 10:05 returns 00:05.
            if (!_overrideBaseTime || *_overrideBaseTime != *target) {
                _overrideBaseTime = *target;
                _overrideAppliedAt = SystemUtcNow();
            }
            return target->Add(SystemUtcNow() - _overrideAppliedAt);
        }
    }
    // Forgetting the base makes the same target start from its beginning when the override is
    // switched on again.
    _overrideBaseTime.reset();
    return SystemUtcNow();
}

} // namespace QOVA::Tools
