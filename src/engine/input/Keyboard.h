#pragma once
#include "engine/input/InputDevice.h"

namespace Engine {

// Keys named as control paths name them: "a".."z", "digit0".."digit9", "escape", "enter", "space",
// "tab", "backspace", "upArrow", "downArrow", "leftArrow", "rightArrow", "leftShift", "f1"...
class Keyboard : public InputDevice {
public:
    explicit Keyboard(std::string displayName = "Keyboard");
    InputControl* Key(const std::string& name) const { return Control(name); }
    // The key an SDL scan code stands for, or "" when the keyboard has no such key.
    static std::string KeyNameForScancode(int scancode);
    static Keyboard* Current();
};

} // namespace Engine
