#pragma once
#include <chrono>

#include "core/toolbox/GameTime.h"
#include "platform/DateTime.h"

namespace QOVA::Model {

// The game clock as the calendar date-time the saved records hold.
struct ProgressionClock {
    static Platform::DateTime ToDateTime(GameTime::DateTime time) {
        auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                         time.time_since_epoch())
                         .count();
        return Platform::DateTime(Platform::DateTime::UnixEpochTicks + ticks, Platform::DateTimeKind::Utc);
    }
    static Platform::DateTime UtcNow() { return ToDateTime(GameTime::UtcNow()); }
};

} // namespace QOVA::Model
