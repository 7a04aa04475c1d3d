#pragma once

namespace QOVA {

// Makes a machine with a mouse behave, in a few places, as if it had touch input only.
struct SimulateTouchOnlyInput {
    static inline bool Enabled = false;
};

} // namespace QOVA
