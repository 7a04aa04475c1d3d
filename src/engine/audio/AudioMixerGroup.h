#pragma once
#include <string>

namespace Engine {

// An effect a bus (or one sound) can be routed through: a pitch factor applied when a sound
// starts and an optional low-pass filter.
struct AudioMixerGroup {
    std::string name;
    float pitch = 1.0f;
    float lowPassHz = 0.0f; // 0: no filter
};

} // namespace Engine
