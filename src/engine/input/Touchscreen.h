#pragma once
#include "engine/input/InputDevice.h"

namespace Engine {

// Up to MaxTouches fingers as "touch0".."touch9", each with "press" and "position", and the
// primary touch (the first finger down, until it lifts) as "primaryTouch"; "press" and
// "position" at the top follow the primary touch.
class Touchscreen : public InputDevice {
public:
    static constexpr int MaxTouches = 10;
    explicit Touchscreen(std::string displayName = "Touchscreen");

    InputControl& PrimaryTouchPress() const { return *_primaryPress; }
    InputControl& PrimaryTouchPosition() const { return *_primaryPosition; }
    InputControl* Touch(int index) const;
    // The finger holding the primary touch, or -1.
    int PrimaryFinger() const { return _primaryFinger; }
    static Touchscreen* Current();
    // Stores one finger's state and moves the primary touch with it (the input system's use).
    void ApplyTouch(int finger, bool down, Platform::Vector2 position);

private:
    friend class InputSystem;
    InputControl* _primaryPress;
    InputControl* _primaryPosition;
    int _primaryFinger = -1;
};

} // namespace Engine
