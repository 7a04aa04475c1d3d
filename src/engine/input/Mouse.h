#pragma once
#include "engine/input/InputDevice.h"

namespace Engine {

// "position" (screen pixels from the bottom-left), "delta", "scroll", "leftButton",
// "rightButton", "middleButton" and "press" (the left button, as pointers name it).
class Mouse : public InputDevice {
public:
    explicit Mouse(std::string displayName = "Mouse");
    InputControl& Position() const { return *_position; }
    InputControl& LeftButton() const { return *_left; }
    InputControl& RightButton() const { return *_right; }
    InputControl& MiddleButton() const { return *_middle; }
    InputControl& Scroll() const { return *_scroll; }
    static Mouse* Current();

private:
    InputControl* _position;
    InputControl* _left;
    InputControl* _right;
    InputControl* _middle;
    InputControl* _scroll;
};

} // namespace Engine
