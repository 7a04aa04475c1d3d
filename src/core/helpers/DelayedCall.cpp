#include "core/helpers/DelayedCall.h"

#include "core/helpers/TimedCallRunner.h"

namespace QOVA {

void DelayedCall::AfterSeconds(float seconds, std::function<void()> action) {
    TimedCallRunner::StartAfterSeconds(seconds, std::move(action));
}

void DelayedCall::StopAllCalls() { TimedCallRunner::StopAll(); }

} // namespace QOVA
