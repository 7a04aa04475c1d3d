/*
 * Takes the time from Platform::Clock rather than asking std::chrono::system_clock here.
 */
#include "core/toolbox/GameTime.h"

#include "platform/Clock.h"

namespace QOVA::Model {

GameTime::DateTime GameTime::UtcNow() { return Platform::Clock::Now(); }

} // namespace QOVA::Model
