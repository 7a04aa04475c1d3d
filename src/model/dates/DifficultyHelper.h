#pragma once
#include <string>

#include "model/dates/Difficulty.h"

namespace QOVA::Model {

// The shown name of a difficulty.
class DifficultyHelper {
public:
    static std::string GetStringForDifficulty(Difficulty difficulty);
};

} // namespace QOVA::Model
