/*
 * Builds a gamepad device with a fixed set of named controls, the same for each family except for
 * one extra PlayStation button. The family also picks the layout names and the fallback display
 * name, both handed to the InputDevice base before any control is added. Lookups of connected pads
 * are left to the input system.
 */
#include "engine/input/Gamepad.h"

#include "engine/input/InputSystem.h"

namespace Engine {

namespace {
// The family's own layout comes first and the shared "Gamepad" last, so bindings can address one
// family or all pads. Generic leaves the switch and gets just the shared one.
std::vector<std::string> LayoutsFor(GamepadFamily family) {
    switch (family) {
    case GamepadFamily::Xbox:
        return {"XInputController", "Gamepad"};
    case GamepadFamily::PlayStation:
        return {"DualShockGamepad", "Gamepad"};
    case GamepadFamily::SwitchPro:
        return {"SwitchProControllerHID", "Gamepad"};
    case GamepadFamily::Generic:
        break;
    }
    return {"Gamepad"};
}
const char* DefaultName(GamepadFamily family) {
    switch (family) {
    case GamepadFamily::Xbox:
        return "Xbox Controller";
    case GamepadFamily::PlayStation:
        return "PlayStation Controller";
    case GamepadFamily::SwitchPro:
        return "Switch Pro Controller";
    case GamepadFamily::Generic:
        break;
    }
    return "Gamepad";
}
} // namespace

// An empty display name falls back to the family's default; a given one is kept as it is.
Gamepad::Gamepad(GamepadFamily family, std::string displayName)
    : InputDevice(LayoutsFor(family), displayName.empty() ? DefaultName(family) : std::move(displayName)),
      _family(family) {
    // The control names must stay equal to those the accessors in the header look up, since these
    // dereference the result. The lists in braces are usages, further names for the control's
    // role.
    AddControl("buttonSouth", InputControlKind::Button, {"PrimaryAction", "Submit"});
    AddControl("buttonEast", InputControlKind::Button, {"Back", "Cancel"});
    AddControl("buttonWest", InputControlKind::Button, {"SecondaryAction"});
    AddControl("buttonNorth", InputControlKind::Button);
    AddControl("leftShoulder", InputControlKind::Button);
    AddControl("rightShoulder", InputControlKind::Button);
    AddControl("leftTrigger", InputControlKind::Button);
    AddControl("rightTrigger", InputControlKind::Button);
    AddControl("start", InputControlKind::Button, {"Menu"});
    AddControl("select", InputControlKind::Button);
    AddControl("leftStickPress", InputControlKind::Button);
    AddControl("rightStickPress", InputControlKind::Button);
    AddDpad("dpad");
    AddStick("leftStick");
    AddStick("rightStick");
    // Code that asks for this control must allow for pads of other families, which do not have it.
    if (family == GamepadFamily::PlayStation) AddControl("touchpadButton", InputControlKind::Button);
}

Gamepad* Gamepad::Current() { return InputSystem::CurrentDevice<Gamepad>(); }

std::vector<Gamepad*> Gamepad::All() { return InputSystem::DevicesOfType<Gamepad>(); }

} // namespace Engine
