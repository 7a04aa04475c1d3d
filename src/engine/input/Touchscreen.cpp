/*
 * Lays out one primary touch and a fixed row of finger controls, which ApplyTouch then fills
 * finger by finger. The top-level press and position mirror the primary touch, so storing into
 * that one drives them too.
 */
#include "engine/input/Touchscreen.h"

#include "engine/input/InputSystem.h"

namespace Engine {

Touchscreen::Touchscreen(std::string displayName) : InputDevice({"Touchscreen", "Pointer"}, std::move(displayName)) {
    InputControl* primary = AddControl("primaryTouch", InputControlKind::Vector2);
    _primaryPress = primary->AddChild("press", InputControlKind::Button);
    _primaryPosition = primary->AddChild("position", InputControlKind::Vector2);
    primary->SetSource(InputControl::Source::Mirror, _primaryPosition);
    AddControl("press", InputControlKind::Button, {"PrimaryAction"})
        ->SetSource(InputControl::Source::Mirror, _primaryPress);
    AddControl("position", InputControlKind::Vector2, {"Point"})
        ->SetSource(InputControl::Source::Mirror, _primaryPosition);
    for (int i = 0; i < MaxTouches; ++i) {
        InputControl* touch = AddControl("touch" + std::to_string(i), InputControlKind::Vector2);
        touch->AddChild("press", InputControlKind::Button);
        InputControl* position = touch->AddChild("position", InputControlKind::Vector2);
        touch->SetSource(InputControl::Source::Mirror, position);
    }
}

InputControl* Touchscreen::Touch(int index) const {
    // ApplyTouch relies on this null to skip the per-finger controls for an index outside 0 to 9.
    if (index < 0 || index >= MaxTouches) return nullptr;
    return Control("touch" + std::to_string(index));
}

void Touchscreen::ApplyTouch(int finger, bool down, Platform::Vector2 position) {
    if (InputControl* touch = Touch(finger)) {
        touch->Child("press")->Store(down ? 1.0f : 0.0f);
        touch->Child("position")->Store(position);
    }
    // A finger claims the primary touch only while nobody holds it. With 0 and 1 down, lifting 0
    // frees it, and 1 takes over at its next call with down true.
    if (down && _primaryFinger < 0) _primaryFinger = finger;
    if (_primaryFinger == finger) {
        _primaryPress->Store(down ? 1.0f : 0.0f);
        _primaryPosition->Store(position);
        // Given up after the stores above, so the release still reaches the primary controls.
        if (!down) _primaryFinger = -1;
    }
}

Touchscreen* Touchscreen::Current() { return InputSystem::CurrentDevice<Touchscreen>(); }

} // namespace Engine
