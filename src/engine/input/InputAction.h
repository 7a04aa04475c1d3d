#pragma once
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/input/InputActionCallbackContext.h"
#include "engine/input/InputBinding.h"
#include "platform/Math.h"

namespace Engine {

class InputActionMap;
class InputControl;

// A named action of a map, driven by its bindings. Phases: a button goes started and performed
// when pressed and canceled when released; a value goes started when moved from rest, performed on
// every change and canceled back at rest; a pass-through is performed on every change and canceled
// when its control comes back to rest. The "Hold" interaction starts on the press, is performed
// once held for the hold time and is canceled on release.
class InputAction {
public:
    InputAction(InputActionMap* map, std::string name, std::string id, InputActionType type);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    InputActionType Type() const { return _type; }
    InputActionMap* ActionMap() const { return _map; }
    std::string expectedControlType;
    std::string interactions;
    bool initialStateCheck = false;

    // The bindings of this action in definition order (composite heads and parts included).
    std::vector<const InputBinding*> Bindings() const;
    // The controls the action's active bindings resolve to on the devices in use, in binding order.
    std::vector<InputControl*> Controls();

    bool Enabled() const { return _enabled; }
    void Enable();
    void Disable();
    InputActionPhase Phase() const { return _phase; }
    bool IsPressed() const;
    float ReadFloat() const { return _value.x; }
    Platform::Vector2 ReadVector2() const { return _value; }
    InputControl* ActiveControl() const { return _activeControl; }

    Event<const InputActionCallbackContext&> OnStarted;
    Event<const InputActionCallbackContext&> OnPerformed;
    Event<const InputActionCallbackContext&> OnCanceled;

    // The input system's use: re-reads the bound controls and moves the phase on.
    void Evaluate(double now);

private:
    struct Part {
        std::string name;
        std::vector<InputControl*> controls;
    };
    struct Entry {
        bool composite = false;
        std::string kind; // composite kind
        bool deadzone = false;
        InputControl* control = nullptr;
        std::vector<Part> parts;
        Platform::Vector2 last;
        bool stale = false; // actuated when enabled and not yet changed
    };
    struct Reading {
        Platform::Vector2 value;
        InputControl* control = nullptr;
    };
    void Resolve();
    Reading Read(const Entry& entry) const;
    void Raise(InputActionPhase phase, InputControl* control, Platform::Vector2 value, double now);
    void CancelIfActive(double now);
    float PressPoint() const;

    InputActionMap* _map;
    std::string _name;
    std::string _id;
    InputActionType _type;
    bool _hold = false;
    bool _enabled = false;
    InputActionPhase _phase = InputActionPhase::Disabled;
    Platform::Vector2 _value;
    InputControl* _activeControl = nullptr;
    int _activeEntry = -1;
    bool _activeLost = false;
    double _startTime = 0;
    std::vector<Entry> _entries;
    unsigned long long _resolvedFor = ~0ull;
};

} // namespace Engine
