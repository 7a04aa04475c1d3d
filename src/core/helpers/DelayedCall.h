#pragma once
#include <functional>

#include "engine/Routine.h"

namespace QOVA {

// The short form of a timed call: an action after seconds of scaled time (held while the game is
// paused), and stopping every pending call of the shared runner.
class DelayedCall {
public:
    static void AfterSeconds(float seconds, std::function<void()> action);
    static void StopAllCalls();
};

namespace DelayedRoutines {
// Waits the scaled seconds, then acts; run it as a component's routine, which stops with it.
Engine::Routine AfterSeconds(float seconds, std::function<void()> action);
} // namespace DelayedRoutines

} // namespace QOVA
