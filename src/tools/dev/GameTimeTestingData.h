#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/DateTime.h"
#include "platform/EnumInfo.h"
#include "tools/dev/OrvaDebugTestingData.h"

namespace QOVA::Tools {

// The game clock's override: a fixed date or Unix time, frozen or running on from when it was set.
class GameTimeTestingData : public OrvaDebugTestingData<GameTimeTestingData> {
public:
    QOVA_NESTED_ENUM(DateMode, Date = 0, Timestamp = 1)

    bool _overrideDate = false;
    DateMode _mode = DateMode::Date;
    bool _continueTicking = false;
    int _year = 0;
    int _month = 0;
    int _day = 0;
    std::int64_t _timestamp = 0;

    // The game clock's UTC now: the system's, unless the override is enabled and set.
    Platform::DateTime UtcNow();

    // Where the system's time comes from; tests step it by hand.
    using SystemClock = std::function<Platform::DateTime()>;
    static void SetSystemClock(SystemClock clock);

    const std::optional<Platform::DateTime>& OverrideBaseTime() const { return _overrideBaseTime; }

private:
    static Platform::DateTime SystemUtcNow();
    // The override's target, or none (logged) when the date or timestamp is out of range.
    std::optional<Platform::DateTime> Target() const;

    std::optional<Platform::DateTime> _overrideBaseTime;
    Platform::DateTime _overrideAppliedAt;
    static inline SystemClock _systemClock;
};

} // namespace QOVA::Tools
