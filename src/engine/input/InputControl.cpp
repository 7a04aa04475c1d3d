/*
 * Reads a control's value, either from what was stored in it or by computing it from its parent,
 * its children or a mirrored control at the moment of the read. ReadFloat and ReadVector2 call
 * each other for some sources, and Magnitude and IsPressed build on them, so a stored change shows
 * up at once in the controls derived from it. Press and release frames are not derived: they hold
 * what NotePressChange last recorded.
 */
#include "engine/input/InputControl.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSettings.h"

namespace Engine {

InputSettings& InputSettings::Current() {
    static InputSettings settings;
    return settings;
}

InputControl::InputControl(InputDevice* device, InputControl* parent, std::string name, InputControlKind kind,
                           std::vector<std::string> usages)
    : _device(device), _parent(parent), _name(std::move(name)), _kind(kind), _usages(std::move(usages)) {}

std::string InputControl::LocalPath() const { return _parent ? _parent->LocalPath() + "/" + _name : _name; }

std::string InputControl::Path() const {
    return "/" + (_device ? _device->Layout() : std::string()) + "/" + LocalPath();
}

InputControl* InputControl::Child(const std::string& name) const {
    for (auto& child : _children)
        if (InputControlPath::NamesEqual(child->_name, name)) return child.get();
    return nullptr;
}

bool InputControl::HasUsage(const std::string& usage) const {
    return std::any_of(_usages.begin(), _usages.end(),
                       [&](const std::string& u) { return InputControlPath::NamesEqual(u, usage); });
}

InputControl* InputControl::AddChild(std::string name, InputControlKind kind, std::vector<std::string> usages) {
    _children.push_back(std::make_unique<InputControl>(_device, this, std::move(name), kind, std::move(usages)));
    return _children.back().get();
}

// The stick sources read the parent, so a control given one must have a parent. Directions keep
// one half of an axis: with the stick at (0.3, -0.8), up reads 0, down 0.8, left 0 and right 0.3,
// while the y axis reads -0.8.
float InputControl::ReadFloat() const {
    switch (_source) {
    case Source::Stored:
        return _kind == InputControlKind::Vector2 ? ReadVector2().Length() : _value.x;
    case Source::StickUp:
        return std::max(0.0f, _parent->ReadVector2().y);
    case Source::StickDown:
        return std::max(0.0f, -_parent->ReadVector2().y);
    case Source::StickLeft:
        return std::max(0.0f, -_parent->ReadVector2().x);
    case Source::StickRight:
        return std::max(0.0f, _parent->ReadVector2().x);
    case Source::StickX:
        return _parent->ReadVector2().x;
    case Source::StickY:
        return _parent->ReadVector2().y;
    case Source::Mirror:
        return _mirror ? _mirror->ReadFloat() : 0.0f;
    case Source::DpadVector:
        return ReadVector2().Length();
    }
    return 0;
}

Platform::Vector2 InputControl::ReadVector2() const {
    switch (_source) {
    case Source::Stored:
        return _kind == InputControlKind::Vector2 ? _value : Platform::Vector2{_value.x, 0};
    case Source::Mirror:
        return _mirror ? _mirror->ReadVector2() : Platform::Vector2{};
    case Source::DpadVector: {
        auto read = [&](const char* name) {
            InputControl* c = Child(name);
            return c && c->IsPressed() ? 1.0f : 0.0f;
        };
        // Opposite buttons held together cancel to 0. Right and up give (1, 1), which is scaled
        // back to length 1 so that a diagonal isn't stronger than a single direction.
        Platform::Vector2 v{read("right") - read("left"), read("up") - read("down")};
        return v.Normalized();
    }
    // The remaining sources are single numbers, carried in x. ReadFloat answers them from the
    // parent, so the two reads don't call each other endlessly.
    default:
        return {ReadFloat(), 0};
    }
}

float InputControl::Magnitude() const {
    if (_kind == InputControlKind::Vector2) return ReadVector2().Length();
    return std::fabs(ReadFloat());
}

// Going by magnitude, an axis pushed to -1 is as pressed as one at 1.
bool InputControl::IsPressed() const { return Magnitude() >= InputSettings::Current().defaultButtonPressPoint; }

// -1 means no press was recorded yet, and the first test keeps it from matching a frame count.
bool InputControl::WasPressedThisFrame() const { return _pressFrame >= 0 && _pressFrame == Time::FrameCount(); }
bool InputControl::WasReleasedThisFrame() const { return _releaseFrame >= 0 && _releaseFrame == Time::FrameCount(); }

void InputControl::NotePressChange(bool pressed, long long frame) {
    if (pressed)
        _pressFrame = frame;
    else
        _releaseFrame = frame;
}

} // namespace Engine
