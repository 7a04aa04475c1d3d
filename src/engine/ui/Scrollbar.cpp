/*
 * Turns pointer positions, navigation moves and button clicks into a value from 0 to 1, and shows
 * it by placing the handle's anchors along the track. Value changes go through Set, which clamps,
 * snaps, redraws and then notifies. Pointer input is first converted by PointerValue, using the
 * grab offset stored when the press began.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::SetSize(float size) {
    _size = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::Set(float value, bool notify) {
    float v = std::clamp(value, 0.0f, 1.0f);
    // With 5 steps the positions are 0, 0.25, 0.5, 0.75 and 1, so 0.6 becomes round(2.4) / 4 =
    // 0.5. A single step would divide by zero.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    // Compared after snapping, so a drag that stays within one position raises no event.
    if (v == _value) return;
    _value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(_value);
}

void Scrollbar::Step(int sign) {
    // With snapping on, a step is one whole position: from 0 with 3 positions, adding 0.1 would
    // round back to 0.
    float step = numberOfSteps > 1 ? 1.0f / (numberOfSteps - 1) : stepSize;
    SetValue(_value + (sign > 0 ? step : -step));
}

void Scrollbar::SetSteppers(Button* decrease, Button* increase) {
    // The listeners test this reference on each click, because a button can outlive the scrollbar.
    ObjectRef<Scrollbar> self(this);
    if (decrease)
        decrease->onClick.AddListener([self] {
            if (self) self->Step(-1);
        });
    if (increase)
        increase->onClick.AddListener([self] {
            if (self) self->Step(1);
        });
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    float v = Reversed() ? 1 - _value : _value;
    // The start only runs from 0 to 1 - _size, which keeps the handle on the track: value 0.5 and
    // size 0.2 give anchors 0.4 and 0.6.
    float start = v * (1 - _size), end = start + _size;
    Vector2 min = handle->AnchorMin(), max = handle->AnchorMax();
    if (Horizontal()) {
        min.x = start;
        max.x = end;
    } else {
        min.y = start;
        max.y = end;
    }
    handle->SetAnchors(min, max);
}

float Scrollbar::PointerValue(const PointerEventData& data, float grabOffset) const {
    RectTransform* handle = handleRect.Get();
    RectTransform* track = handle && handle->ParentRect() ? handle->ParentRect() : GetComponent<RectTransform>();
    if (!track) return _value;
    Vector2 local;
    if (!track->ScreenPointToLocalPoint(data.position, local)) return _value;
    Platform::Rect r = track->GetRect();
    float length = Horizontal() ? r.width : r.height;
    float free = length * (1 - _size);
    // A handle that fills the track has no room to move, and the division below would be by zero.
    if (free <= 0) return _value;
    // On a track 200 long with size 0.2, the handle is 40 and the free room 160; a pointer 100
    // from the start gives (100 - 20) / 160 = 0.5.
    float handleStart = (Horizontal() ? local.x - r.x : local.y - r.y) - grabOffset - length * _size / 2;
    float v = std::clamp(handleStart / free, 0.0f, 1.0f);
    return Reversed() ? 1 - v : v;
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    _grabOffset = 0;
    RectTransform* handle = handleRect.Get();
    if (handle && handle->ContainsScreenPoint(data.position)) {
        // Keep the point grabbed under the pointer.
        Vector2 local;
        handle->ScreenPointToLocalPoint(data.position, local);
        Platform::Rect hr = handle->GetRect();
        _grabOffset = Horizontal() ? local.x - hr.Center().x : local.y - hr.Center().y;
        return;
    }
    // A press beside the handle centres it on the pointer, as far as the track allows.
    SetValue(PointerValue(data, 0));
}

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (!IsInteractable() || data.button != PointerButton::Left) return;
    SetValue(PointerValue(data, _grabOffset));
}

void Scrollbar::OnMove(AxisEventData& data) {
    bool horizontalMove = data.moveDir == MoveDirection::Left || data.moveDir == MoveDirection::Right;
    if (IsInteractable() && horizontalMove == Horizontal() && navigation.mode != NavigationMode::Explicit) {
        bool increase = data.moveDir == MoveDirection::Right || data.moveDir == MoveDirection::Up;
        // With TopToBottom, Down raises the value.
        if (Reversed()) increase = !increase;
        Step(increase ? 1 : -1);
        data.used = true;
        return;
    }
    Selectable::OnMove(data);
}

} // namespace Engine::UI
