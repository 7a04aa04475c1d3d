#pragma once
#include <cstdint>

namespace QOVA {

// The kind of input the player is using.
enum class InputType : std::int32_t { MouseKeyboard = 0, Gamepad = 1, Touch = 2 };

} // namespace QOVA
