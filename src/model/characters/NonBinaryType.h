#pragma once

namespace QOVA::Model {

// How a non-binary character presents; None for everyone else.
enum class NonBinaryType : int { None = 0, Masculine = 1, Feminine = 2, Unisex = 3 };

} // namespace QOVA::Model
