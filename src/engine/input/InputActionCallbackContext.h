#pragma once
#include "platform/Math.h"

namespace Engine {

class InputAction;
class InputControl;
class InputDevice;

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// What an action's started, performed and canceled notifications carry.
struct InputActionCallbackContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    InputControl* control = nullptr; // the control that caused it (may be null on a cancel by disabling)
    Platform::Vector2 value;
    double time = 0;

    InputDevice* Device() const;
    Platform::Vector2 ReadVector2() const { return value; }
    float ReadFloat() const { return value.x; }
    bool Started() const { return phase == InputActionPhase::Started; }
    bool Performed() const { return phase == InputActionPhase::Performed; }
    bool Canceled() const { return phase == InputActionPhase::Canceled; }
};

} // namespace Engine
