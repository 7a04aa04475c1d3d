#pragma once

namespace Engine {

// Defaults of the input-action system that bindings use when they give no parameters.
struct InputSettings {
    // Stick dead zone: lengths below the lower bound read as zero, above the upper bound as one.
    float defaultDeadzoneMin = 0.125f;
    float defaultDeadzoneMax = 0.925f;
    // Actuation at which a button counts as pressed.
    float defaultButtonPressPoint = 0.5f;
    // Seconds a "Hold" must last before it is performed.
    float defaultHoldTime = 0.4f;

    // The settings in use by the whole input system.
    static InputSettings& Current();
};

} // namespace Engine
