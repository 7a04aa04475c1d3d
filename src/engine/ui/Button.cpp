/*
 * Sends left clicks and submits alike through Press, which counts an accepted press before it runs
 * the listeners, so a listener reading Presses() already sees its own.
 */
#include "engine/ui/Button.h"

namespace Engine::UI {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    ++_presses;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    Press();
}

void Button::OnSubmit() { Press(); }

void Button::OnCancel() { onCancel.Invoke(); }

void Button::OnSelect() {
    Selectable::OnSelect();
    onSelect.Invoke();
}

void Button::OnDeselect() {
    Selectable::OnDeselect();
    onDeselect.Invoke();
}

} // namespace Engine::UI
