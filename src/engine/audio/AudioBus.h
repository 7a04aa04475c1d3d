#pragma once
#include <string>

namespace Engine {

// A bus: every sound of the groups assigned to it follows its volume, pause and mute.
// The authored volume is what the game scales by the player's settings.
struct AudioBus {
    std::string name;
    float authoredVolume = 1.0f;
    float volume = 1.0f;
    bool paused = false;
    bool muted = false;
    std::string mixerGroup; // empty: none
};

} // namespace Engine
