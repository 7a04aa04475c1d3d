#pragma once
#include <functional>

namespace QOVA {

// The short form of a timed call: an action after seconds of scaled time (held while the game is
// paused), and stopping every pending call of the shared runner.
class DelayedCall {
public:
    static void AfterSeconds(float seconds, std::function<void()> action);
    static void StopAllCalls();
};

} // namespace QOVA
