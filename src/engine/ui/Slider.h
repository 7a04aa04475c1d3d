/*
 * Declares a selectable control whose presses, drags and moves along its axis all end in one
 * private setter, which stores the value and updates the anchors.
 */
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIListeners.h"

namespace Engine::UI {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between limits set by dragging in its area or by navigation along its axis; the fill
// and the handle follow the value through their anchors.
class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    ObjectRef<RectTransform> fillRect;
    ObjectRef<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    // The two limits may be in either order. Changing them leaves the value alone until the next
    // set or enable.
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Listeners<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value) { Set(value, true); }
    // Clamps and redraws like SetValue but raises no event, which lets a listener write a value
    // back without being called again.
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override { UpdateDrag(data); }
    void OnDrag(PointerEventData& data) override { UpdateDrag(data); }
    void OnMove(AxisEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    bool Horizontal() const {
        return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    }
    // True when the value grows towards lower anchor coordinates; anchors run upwards, so
    // TopToBottom counts.
    bool Reversed() const {
        return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    }
    // In the units of the limits, not 0..1; written only by Set.
    float _value = 0;
};

} // namespace Engine::UI
