#pragma once
#include <functional>

#include "platform/DateTime.h"

namespace QOVA {

// The system UTC clock the online caches and the letters throttle read; tests put their own in.
class OnlineClock {
public:
    using Source = std::function<Platform::DateTime()>;

    static Platform::DateTime UtcNow();
    // An empty source puts the system clock back.
    static void SetSource(Source source);
};

} // namespace QOVA
