#pragma once
#include <string>
#include <vector>

#include "engine/audio/SoundHandle.h"

namespace QOVA {

// The music the game may not stream: the office music and every venue's theme. The player's
// licensed-music setting mutes them in place, so they keep playing silently.
class LicensedMusicMuter {
public:
    static const std::vector<std::string>& LicensedMusicGroups();

    // Groups the audio manager does not know are skipped.
    static void Mute();
    static void Unmute();
    // Starts the group as the music and mutes or unmutes it by the current settings.
    static Engine::SoundHandle PlayLicensedMusic(const std::string& groupName);
};

} // namespace QOVA
