#pragma once
#include "minigames/frame/IMiniGameParams.h"
#include "platform/EnumInfo.h"

namespace QOVA {

QOVA_ENUM(WheelOfMisfortuneDifficulty, NoFail = 0, Level1 = 1, Level2 = 2, Level3 = 3, Level4 = 4)
QOVA_ENUM(WheelOfMisfortuneMiniGameResult, Fail = 0, Success = 1, Bonus = 2, Jackpot = 3)

// The wheel reads its own level; the difficulty is carried for the frame only.
struct WheelOfMisfortuneMiniGameParams : IMiniGameParams {
    WheelOfMisfortuneDifficulty WheelDifficulty = WheelOfMisfortuneDifficulty::Level1;
};

} // namespace QOVA
