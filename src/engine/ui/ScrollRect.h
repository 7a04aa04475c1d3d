#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIListeners.h"

namespace Engine::UI {

class RectTransform;
class Scrollbar;

// Moves its content inside its viewport by dragging (when drag is on) and by the wheel, kept
// inside the viewport. Normalised positions run 0..1: 0 is the left and the bottom.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    ObjectRef<RectTransform> content;
    // The visible area (the scroll view's own rectangle when left empty).
    ObjectRef<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    bool dragEnabled = true;
    // Canvas units per wheel notch.
    float scrollSensitivity = 20;
    ObjectRef<Scrollbar> horizontalScrollbar;
    ObjectRef<Scrollbar> verticalScrollbar;
    Listeners<Vector2> onValueChanged;

    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() const { return Normalized(0); }
    float VerticalNormalizedPosition() const { return Normalized(1); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
    // Stops a drag in progress.
    void StopMovement() { _dragging = false; }

    // The wheel handler; derived views may change the event before calling this one.
    void OnScroll(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    RectTransform* View() const;
    Platform::Rect ContentBounds() const; // in the viewport's space
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value);
    // Moves the content, then keeps it inside the viewport.
    void MoveContentTo(Vector2 anchored);
    Vector2 ClampOffset() const;
    void SyncScrollbars();
    Vector2 _pointerStart, _contentStart;
    bool _dragging = false;
    Vector2 _lastNormalized{-1, -1};
    bool _syncing = false;
};

} // namespace Engine::UI
