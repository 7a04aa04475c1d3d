#pragma once
#include <chrono>

namespace QOVA::Model {

// The clock every real-time rule of the model reads (arrivals, cooldowns, daily rewards).
class GameTime {
public:
    using DateTime = std::chrono::system_clock::time_point;
    static DateTime UtcNow();
};

} // namespace QOVA::Model
