#pragma once

namespace QOVA::Model {

// The body the character rig draws.
enum class BodyType : int { Unknown = 0, Masculine = 1, Feminine = 2 };

} // namespace QOVA::Model
