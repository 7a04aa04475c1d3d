/*
 * Builds a device's tree of controls and searches it. Derived devices fill the tree with the Add
 * methods, and the device owns it from then on, so the raw pointers handed out last as long as the
 * device. Lookups and resets walk the same tree that the input system compares before and after
 * each change.
 */
#include "engine/input/InputDevice.h"

#include "engine/input/InputControlPath.h"
#include <functional>

namespace Engine {

InputDevice::InputDevice(std::vector<std::string> layouts, std::string displayName)
    : _layouts(std::move(layouts)), _displayName(std::move(displayName)) {
    // Layout() returns the front element, so the list must hold at least one name.
    if (_layouts.empty()) _layouts.push_back("Device");
}

bool InputDevice::IsLayout(const std::string& layout) const {
    for (auto& l : _layouts)
        if (InputControlPath::NamesEqual(l, layout)) return true;
    return false;
}

// Walks one path segment per pass: "leftStick/up" finds "leftStick" among the top-level controls,
// then asks it for its child "up". The <= in the loop lets a trailing slash yield one last, empty
// segment, which is looked up like any other name.
InputControl* InputDevice::Control(const std::string& localPath) const {
    InputControl* current = nullptr;
    std::size_t start = 0;
    while (start <= localPath.size()) {
        std::size_t slash = localPath.find('/', start);
        std::string part = localPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!current) {
            for (auto& c : _controls)
                if (!current && InputControlPath::NamesEqual(c->Name(), part)) current = c.get();
        } else {
            current = current->Child(part);
        }
        if (!current) return nullptr;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return current;
}

std::vector<InputControl*> InputDevice::AllControls() const {
    std::vector<InputControl*> all;
    std::function<void(InputControl*)> visit = [&](InputControl* c) {
        all.push_back(c);
        for (auto& child : c->Children()) visit(child.get());
    };
    for (auto& c : _controls) visit(c.get());
    return all;
}

// Computed controls are skipped: they follow the stored ones back to zero.
void InputDevice::ResetState() {
    for (InputControl* c : AllControls())
        if (c->IsStored()) c->Store(Platform::Vector2{});
}

InputControl* InputDevice::AddControl(std::string name, InputControlKind kind, std::vector<std::string> usages) {
    _controls.push_back(std::make_unique<InputControl>(this, nullptr, std::move(name), kind, std::move(usages)));
    return _controls.back().get();
}

// The vector is stored and the children derive from it. AddDpad works the other way round: its
// vector is computed from the direction buttons.
InputControl* InputDevice::AddStick(std::string name) {
    InputControl* stick = AddControl(std::move(name), InputControlKind::Vector2);
    stick->AddChild("up", InputControlKind::Button)->SetSource(InputControl::Source::StickUp);
    stick->AddChild("down", InputControlKind::Button)->SetSource(InputControl::Source::StickDown);
    stick->AddChild("left", InputControlKind::Button)->SetSource(InputControl::Source::StickLeft);
    stick->AddChild("right", InputControlKind::Button)->SetSource(InputControl::Source::StickRight);
    stick->AddChild("x", InputControlKind::Axis)->SetSource(InputControl::Source::StickX);
    stick->AddChild("y", InputControlKind::Axis)->SetSource(InputControl::Source::StickY);
    return stick;
}

InputControl* InputDevice::AddDpad(std::string name) {
    InputControl* dpad = AddControl(std::move(name), InputControlKind::Vector2);
    dpad->SetSource(InputControl::Source::DpadVector);
    for (const char* dir : {"up", "down", "left", "right"}) dpad->AddChild(dir, InputControlKind::Button);
    return dpad;
}

} // namespace Engine
