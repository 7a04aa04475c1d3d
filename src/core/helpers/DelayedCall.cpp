/*
 * Delays an action in two ways: through the shared TimedCallRunner, which StopAllCalls stops, or
 * as a routine outside that runner, which it leaves alone.
 */
#include "core/helpers/DelayedCall.h"

#include "core/helpers/TimedCallRunner.h"
#include "engine/Wait.h"

namespace QOVA {

void DelayedCall::AfterSeconds(float seconds, std::function<void()> action) {
    TimedCallRunner::StartAfterSeconds(seconds, std::move(action));
}

void DelayedCall::StopAllCalls() { TimedCallRunner::StopAll(); }

Engine::Routine DelayedRoutines::AfterSeconds(float seconds, std::function<void()> action) {
    co_await Engine::Wait::Seconds(seconds);
    action();
}

} // namespace QOVA
