#pragma once
#include "platform/EnumInfo.h"

namespace QOVA {

// The game-wide look mode of every character on screen.
QOVA_ENUM(CharacterSecretMode, None = 0, BigHead = 1, Alien = 2, Elf = 3)

} // namespace QOVA
