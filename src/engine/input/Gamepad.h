#pragma once
#include <vector>

#include "engine/input/InputDevice.h"

namespace Engine {

// Gamepad families, from SDL's controller type.
enum class GamepadFamily { Generic, Xbox, PlayStation, SwitchPro };

// Face buttons by position ("buttonSouth" carries the usage Submit, "buttonEast" Cancel),
// shoulders, triggers, "start", "select", stick presses, "dpad", "leftStick", "rightStick";
// PlayStation pads add "touchpadButton". Layouts: "DualShockGamepad", "XInputController" or
// "SwitchProControllerHID", then "Gamepad".
class Gamepad : public InputDevice {
public:
    explicit Gamepad(GamepadFamily family = GamepadFamily::Generic, std::string displayName = {});
    GamepadFamily Family() const { return _family; }

    InputControl& ButtonSouth() const { return *Control("buttonSouth"); }
    InputControl& ButtonEast() const { return *Control("buttonEast"); }
    InputControl& ButtonWest() const { return *Control("buttonWest"); }
    InputControl& ButtonNorth() const { return *Control("buttonNorth"); }
    InputControl& LeftShoulder() const { return *Control("leftShoulder"); }
    InputControl& RightShoulder() const { return *Control("rightShoulder"); }
    InputControl& StartButton() const { return *Control("start"); }
    InputControl& SelectButton() const { return *Control("select"); }
    InputControl& LeftStick() const { return *Control("leftStick"); }
    InputControl& RightStick() const { return *Control("rightStick"); }
    InputControl& Dpad() const { return *Control("dpad"); }

    // The gamepad used last (or connected last), or null.
    static Gamepad* Current();
    static std::vector<Gamepad*> All();

    // SDL's controller index, or -1 for a virtual pad (the input system's use).
    int SdlInstanceId() const { return _sdlInstanceId; }

private:
    friend class InputSystem;
    GamepadFamily _family;
    int _sdlInstanceId = -1;
};

} // namespace Engine
