#pragma once
#include "core/toolbox/GameTime.h"
#include "platform/DateTime.h"

namespace QOVA::Model {

// The game clock as the calendar date-time the saved records hold.
struct ProgressionClock {
    static Platform::DateTime UtcNow() { return Platform::DateTime::FromTimePoint(GameTime::UtcNow()); }
};

} // namespace QOVA::Model
