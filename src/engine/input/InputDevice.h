#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputControl.h"

namespace Engine {

// A keyboard, mouse, touch screen or gamepad: a named layout (with the layouts it derives from,
// most specific first, such as "DualShockGamepad", "Gamepad") and its tree of controls.
// Devices are owned by the input system; virtual ones are made by tests.
class InputDevice {
public:
    InputDevice(std::vector<std::string> layouts, std::string displayName);
    virtual ~InputDevice() = default;
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    int DeviceId() const { return _deviceId; }
    // The most specific layout name.
    const std::string& Layout() const { return _layouts.front(); }
    const std::vector<std::string>& Layouts() const { return _layouts; }
    // Whether the device has this layout or derives from it (ignoring case).
    bool IsLayout(const std::string& layout) const;
    const std::string& DisplayName() const { return _displayName; }
    bool Enabled() const { return _enabled; }
    bool IsVirtual() const { return _virtual; }

    // A control by its path below the device ("leftStick/up"), ignoring case; null when absent.
    InputControl* Control(const std::string& localPath) const;
    // Every control, top-level ones in order, each followed by its children.
    std::vector<InputControl*> AllControls() const;
    const std::vector<std::unique_ptr<InputControl>>& Controls() const { return _controls; }
    // Back to rest: every stored value zero.
    void ResetState();

protected:
    InputControl* AddControl(std::string name, InputControlKind kind, std::vector<std::string> usages = {});
    // A stick or d-pad with up, down, left and right (and x, y for a stick).
    InputControl* AddStick(std::string name);
    InputControl* AddDpad(std::string name);

private:
    friend class InputSystem;
    std::vector<std::string> _layouts;
    std::string _displayName;
    std::vector<std::unique_ptr<InputControl>> _controls;
    int _deviceId = 0;
    bool _enabled = true;
    bool _virtual = true;
};

} // namespace Engine
