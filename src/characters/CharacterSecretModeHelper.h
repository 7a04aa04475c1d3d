#pragma once
#include <functional>

#include "characters/CharacterSecretMode.h"

namespace QOVA {

// The game-wide look mode. Not saved: the root sets None once the data is ready.
class CharacterSecretModeHelper {
public:
    static CharacterSecretMode SecretMode;

    // Stores the mode, unlocks its achievement, sets up every active scene character again and
    // routes the voices for it.
    static void SetSecretMode(CharacterSecretMode secretMode);
    // The voices' routing; the shell fills it (this library cannot reach the shell's audio).
    static std::function<void(CharacterSecretMode)>& VoiceRouter();
    // "#achievement32".."#achievement34" for the three modes, empty for None.
    static const char* AchievementKey(CharacterSecretMode mode);
};

} // namespace QOVA
