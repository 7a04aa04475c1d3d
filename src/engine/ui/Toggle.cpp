/*
 * Flips an on/off state by click or submit, shows it by enabling a graphic, and keeps a group
 * informed so that it can coordinate its members.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/ToggleGroup.h"

namespace Engine::UI {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->Unregister(this);
    _group = group;
    if (group) {
        group->Register(this);
        // Joining while on is reported to the group with notify off.
        if (_isOn) group->NotifyToggleOn(this, false);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) return;
    ToggleGroup* group = _group.Get();
    // The last one on in a group that must keep one stays on.
    if (!on && group && !group->allowSwitchOff && IsActiveAndEnabled()) {
        bool otherOn = false;
        for (Toggle* t : group->Toggles())
            if (t != this && t->IsOn()) otherOn = true;
        if (!otherOn) return;
    }
    _isOn = on;
    // _isOn is already set, so the group sees the new state, and it is told before this toggle's
    // own listeners run.
    if (on && group) group->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    OnSubmit();
}

void Toggle::OnSubmit() {
    // Checked here because a submit can arrive without a click.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

} // namespace Engine::UI
