#pragma once
#include "model/dates/Difficulty.h"

namespace QOVA {

// What every mini-game's parameter record carries.
struct IMiniGameParams {
    virtual ~IMiniGameParams() = default;
    Model::Difficulty Difficulty = Model::Difficulty::Unknown;
};

} // namespace QOVA
