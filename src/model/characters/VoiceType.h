#pragma once

namespace QOVA::Model {

// Which voice recordings and text variants a character uses.
enum class VoiceType : int { Normal = 0, Posh = 1, Earthy = 2, Trendy = 3, Nerdy = 4 };

} // namespace QOVA::Model
