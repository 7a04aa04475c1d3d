/*
 * Maps pointer positions and navigation moves to a value between two limits, and places the fill
 * and handle anchors to match. Pointer input becomes a 0..1 fraction of the drag area, then a
 * value in the slider's own units; Set clamps, rounds, redraws and notifies listeners when asked.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The limits are public fields that may have changed since the value was stored, so it is
    // clamped again, without an event.
    Set(_value, false);
    UpdateVisuals();
}

// Also holds when the limits are swapped: from 10 to 0, a value of 4 gives (4 - 10) / (0 - 10) =
// 0.6.
float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) { SetValue(minValue + (maxValue - minValue) * value); }

void Slider::Set(float value, bool notify) {
    // std::clamp needs its lower bound first, while minValue may be the larger one.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    float v = std::clamp(value, lo, hi);
    if (wholeNumbers) v = std::round(v);
    if (v == _value) {
        // The same value can belong at another place after a change of limits or direction, so the
        // anchors are refreshed anyway.
        UpdateVisuals();
        return;
    }
    _value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(_value);
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    int axis = Horizontal() ? 0 : 1;
    // Works on a copy and replaces one coordinate, leaving the anchors across the axis as they
    // were.
    auto along = [&](Vector2 v, float value) {
        if (axis == 0)
            v.x = value;
        else
            v.y = value;
        return v;
    };
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min = fill->AnchorMin(), max = fill->AnchorMax();
        // A reversed fill grows from the far end: at 0.3 it spans 0.7 to 1, with the handle at
        // 0.7.
        if (Reversed())
            fill->SetAnchors(along(min, 1 - n), along(max, 1));
        else
            fill->SetAnchors(along(min, 0), along(max, n));
    }
    if (RectTransform* handle = handleRect.Get()) {
        float at = Reversed() ? 1 - n : n;
        handle->SetAnchors(along(handle->AnchorMin(), at), along(handle->AnchorMax(), at));
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    if (!IsInteractable() || data.button != PointerButton::Left) return;
    // The area the handle moves in: its parent, else the fill's parent, else the slider.
    RectTransform* area = GetComponent<RectTransform>();
    if (RectTransform* h = handleRect.Get(); h && h->ParentRect())
        area = h->ParentRect();
    else if (RectTransform* f = fillRect.Get(); f && f->ParentRect())
        area = f->ParentRect();
    if (!area) return;
    Vector2 local;
    if (!area->ScreenPointToLocalPoint(data.position, local)) return;
    Platform::Rect r = area->GetRect();
    // A pointer 50 into a width of 200 gives 0.25: with limits 0 and 10 that sets 2.5, or 7.5 when
    // reversed.
    float t = Horizontal() ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                           : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // Moves the value at the press itself, before any drag.
    UpdateDrag(data);
}

void Slider::OnMove(AxisEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(data);
        return;
    }
    // With swapped limits the continuous step is negative, so an increase still heads for
    // maxValue.
    float step = wholeNumbers ? 1 : (maxValue - minValue) * 0.1f;
    bool horizontalMove = data.moveDir == MoveDirection::Left || data.moveDir == MoveDirection::Right;
    if (horizontalMove == Horizontal() && navigation.mode != NavigationMode::Explicit) {
        bool increase = data.moveDir == MoveDirection::Right || data.moveDir == MoveDirection::Up;
        if (Reversed()) increase = !increase;
        SetValue(_value + (increase ? step : -step));
        data.used = true;
        return;
    }
    Selectable::OnMove(data);
}

} // namespace Engine::UI
