#pragma once

namespace QOVA::Model {

// Which layer a body accessory is worn on.
enum class BodyAccessoryLayer : int { None = 0, Skin = 1, Inner = 2, Outer = 3 };

} // namespace QOVA::Model
