/*
 * Creates the mouse's controls in the constructor and keeps pointers to those that the accessors
 * hand out; Current asks the input system for the device.
 */
#include "engine/input/Mouse.h"

#include "engine/input/InputSystem.h"

namespace Engine {

Mouse::Mouse(std::string displayName) : InputDevice({"Mouse", "Pointer"}, std::move(displayName)) {
    _position = AddControl("position", InputControlKind::Vector2, {"Point"});
    AddControl("delta", InputControlKind::Vector2);
    _scroll = AddControl("scroll", InputControlKind::Vector2, {"ScrollHorizontal"});
    _left = AddControl("leftButton", InputControlKind::Button, {"PrimaryAction"});
    _right = AddControl("rightButton", InputControlKind::Button, {"SecondaryAction"});
    _middle = AddControl("middleButton", InputControlKind::Button);
    // Takes its value from the left button, so _left has to exist before this line.
    AddControl("press", InputControlKind::Button)->SetSource(InputControl::Source::Mirror, _left);
}

Mouse* Mouse::Current() { return InputSystem::CurrentDevice<Mouse>(); }

} // namespace Engine
