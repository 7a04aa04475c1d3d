#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIListeners.h"

namespace Engine::UI {

class RectTransform;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A handle of `size` (0..1 of the track) at `value` (0..1); dragged, stepped by its buttons or
// by navigation along its axis.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    ObjectRef<RectTransform> handleRect;
    ScrollbarDirection direction = ScrollbarDirection::BottomToTop;
    // 0 or 1: continuous; otherwise the value snaps to that many positions.
    int numberOfSteps = 0;
    // How far a stepper or a navigation step moves it.
    float stepSize = 0.1f;
    Listeners<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float Size() const { return _size; }
    void SetSize(float size);
    // Moves by stepSize towards 1 (positive) or 0.
    void Step(int sign);
    // Buttons that step it when clicked.
    void SetSteppers(Button* decrease, Button* increase);

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnMove(AxisEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    bool Horizontal() const {
        return direction == ScrollbarDirection::LeftToRight || direction == ScrollbarDirection::RightToLeft;
    }
    bool Reversed() const {
        return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
    }
    float PointerValue(const PointerEventData& data, float grabOffset) const;
    float _value = 0;
    float _size = 0.2f;
    float _grabOffset = 0;
};

} // namespace Engine::UI
