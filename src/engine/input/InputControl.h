#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace Engine {

class InputDevice;

enum class InputControlKind { Button, Axis, Vector2 };

// One control of a device: a button, an axis or a 2D value, possibly with child controls
// ("leftStick/up"). Leaf controls hold their value; some are computed from others (a stick's
// directions from the stick, the d-pad's vector from its four buttons, a mouse's press from its
// left button).
class InputControl {
public:
    enum class Source { Stored, StickUp, StickDown, StickLeft, StickRight, StickX, StickY, DpadVector, Mirror };

    InputControl(InputDevice* device, InputControl* parent, std::string name, InputControlKind kind,
                 std::vector<std::string> usages = {});
    InputControl(const InputControl&) = delete;
    InputControl& operator=(const InputControl&) = delete;

    const std::string& Name() const { return _name; }
    // "/Gamepad/leftStick/up": the device's layout, then the control names from the device down.
    std::string Path() const;
    // The control names below the device: "leftStick/up".
    std::string LocalPath() const;
    InputDevice* Device() const { return _device; }
    InputControl* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<InputControl>>& Children() const { return _children; }
    // A direct child by name (ignoring case), or null.
    InputControl* Child(const std::string& name) const;
    const std::vector<std::string>& Usages() const { return _usages; }
    bool HasUsage(const std::string& usage) const;

    InputControlKind Kind() const { return _kind; }
    bool IsButton() const { return _kind == InputControlKind::Button; }

    float ReadFloat() const;
    Platform::Vector2 ReadVector2() const;
    // How far the control is moved from rest (a button's value, an axis' absolute value, a vector's length).
    float Magnitude() const;
    bool IsPressed() const;
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;

    // Device building and state changes (the input system's use).
    InputControl* AddChild(std::string name, InputControlKind kind, std::vector<std::string> usages = {});
    void SetSource(Source source, InputControl* mirror = nullptr) {
        _source = source;
        _mirror = mirror;
    }
    bool IsStored() const { return _source == Source::Stored; }
    void Store(float value) { _value = {value, 0}; }
    void Store(Platform::Vector2 value) { _value = value; }
    void NotePressChange(bool pressed, long long frame);

private:
    InputDevice* _device;
    InputControl* _parent;
    std::string _name;
    InputControlKind _kind;
    std::vector<std::string> _usages;
    std::vector<std::unique_ptr<InputControl>> _children;
    Source _source = Source::Stored;
    InputControl* _mirror = nullptr;
    Platform::Vector2 _value;
    long long _pressFrame = -1;
    long long _releaseFrame = -1;
};

} // namespace Engine
