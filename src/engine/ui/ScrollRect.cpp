/*
 * Scrolls by moving the content's anchored position and measuring the outcome in the viewport's
 * local space. Wheel, drag and the normalized setters all end in MoveContentTo, which places the
 * content, pulls it back within its limits and updates the scrollbars. LateUpdate repeats the
 * limit and the update, so changes of size from elsewhere are picked up as well. The scrollbars
 * feed their values back through listeners added in Start, and _syncing stops the bars' own
 * updates from coming round again as scroll requests.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace Engine::UI {

// Without a separate viewport, the scroll area's own rectangle is the window.
RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

// Takes all four corners, so scaled or rotated content yields the upright box around it. The
// result is empty when content or viewport is missing.
Platform::Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return {};
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (Vector3 corner : c->GetWorldCorners()) {
        Vector3 p = v->GetTransform().InverseTransformPoint(corner);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The correction to add to the content's position, zero when it is within limits. With a view from
// 0 to 100 and content 300 wide, content at 20..320 gives -20, at -250..50 gives 50, and at
// -100..200 gives 0. An axis that is switched off is not corrected.
Vector2 ScrollRect::ClampOffset() const {
    RectTransform* v = View();
    if (!content.Get() || !v) return {};
    Platform::Rect view = v->GetRect(), bounds = ContentBounds();
    Vector2 offset;
    if (horizontal) {
        if (bounds.width <= view.width)
            offset.x = view.xMin() - bounds.xMin(); // short content sits at the left
        else if (bounds.xMin() > view.xMin())
            offset.x = view.xMin() - bounds.xMin();
        else if (bounds.xMax() < view.xMax())
            offset.x = view.xMax() - bounds.xMax();
    }
    if (vertical) {
        if (bounds.height <= view.height)
            offset.y = view.yMax() - bounds.yMax(); // and at the top
        else if (bounds.yMin() > view.yMin())
            offset.y = view.yMin() - bounds.yMin();
        else if (bounds.yMax() < view.yMax())
            offset.y = view.yMax() - bounds.yMax();
    }
    return offset;
}

void ScrollRect::MoveContentTo(Vector2 anchored) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 current = c->AnchoredPosition();
    if (!horizontal) anchored.x = current.x;
    if (!vertical) anchored.y = current.y;
    // The content has to be moved first, because ClampOffset measures where it really is.
    c->SetAnchoredPosition(anchored);
    // The offset is in the viewport's units; the content's parent is normally the viewport.
    Vector2 offset = ClampOffset();
    if (offset.x != 0 || offset.y != 0) c->SetAnchoredPosition(anchored + offset);
    SyncScrollbars();
}

// The share of the hidden length that lies before the view's left or lower edge: 0 is left or
// bottom, 1 is right or top. A view from 0 to 100 over content from -50 to 250 hides 200, so the
// value is 50 / 200 = 0.25.
float ScrollRect::Normalized(int axis) const {
    RectTransform* v = View();
    if (!content.Get() || !v) return 0;
    Platform::Rect view = v->GetRect(), bounds = ContentBounds();
    float viewMin = axis == 0 ? view.xMin() : view.yMin();
    float contentMin = axis == 0 ? bounds.xMin() : bounds.yMin();
    float hidden = (axis == 0 ? bounds.width - view.width : bounds.height - view.height);
    // Content that fits has nothing to divide by. At rest it reports 0 across and 1 up, matching
    // the left and top places ClampOffset gives it.
    if (hidden <= 0) return viewMin > contentMin + 1e-3f ? 1.0f : (axis == 0 ? 0.0f : 1.0f);
    return std::clamp((viewMin - contentMin) / hidden, 0.0f, 1.0f);
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return;
    Platform::Rect view = v->GetRect(), bounds = ContentBounds();
    float hidden = axis == 0 ? bounds.width - view.width : bounds.height - view.height;
    if (hidden <= 0) return;
    float viewMin = axis == 0 ? view.xMin() : view.yMin();
    float contentMin = axis == 0 ? bounds.xMin() : bounds.yMin();
    // The inverse of Normalized. In the same example, 0.75 wants the content's edge at 0 - 0.75 *
    // 200 = -150; it is at -50, so it moves by -100.
    float delta = (viewMin - std::clamp(value, 0.0f, 1.0f) * hidden) - contentMin;
    Vector2 p = c->AnchoredPosition();
    if (axis == 0)
        p.x += delta;
    else
        p.y += delta;
    // MoveContentTo puts a switched-off axis back to its current place, which would cancel this
    // move, so both are on for the call and restored after it.
    bool keepH = horizontal, keepV = vertical;
    // Setting a position by code works on either axis.
    horizontal = vertical = true;
    MoveContentTo(p);
    horizontal = keepH;
    vertical = keepV;
}

// Each axis is a separate move, so listeners can hear two changes.
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content.Get()) return;
    Vector2 delta = data.scrollDelta;
    // Wheel up shows what is above: the content moves down.
    delta.y = -delta.y;
    // With one axis in use, the stronger wheel direction drives it: a delta of (3, 1) scrolls a
    // vertical list by 3, taken from x.
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    MoveContentTo(content->AnchoredPosition() + delta * scrollSensitivity);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!dragEnabled || data.button != PointerButton::Left || !content.Get()) return;
    RectTransform* v = View();
    // Without a start point in the viewport's space there is nothing to measure from, so the drag
    // does not begin.
    if (!v || !v->ScreenPointToLocalPoint(data.position, _pointerStart)) return;
    _contentStart = content->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging || !dragEnabled || !content.Get()) return;
    Vector2 local;
    if (!View()->ScreenPointToLocalPoint(data.position, local)) return;
    // Measured from where the drag began, not from the last event. A pointer going from 10 to 40
    // takes content from -100 to -70, and movement past a limit does not pile up.
    MoveContentTo(_contentStart + (local - _pointerStart));
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::Start() {
    // The listeners may outlive this component, so they test the reference before using it.
    ObjectRef<ScrollRect> self(this);
    if (Scrollbar* h = horizontalScrollbar.Get())
        h->onValueChanged.AddListener([self](float v) {
            if (self && !self->_syncing) self->SetHorizontalNormalizedPosition(v);
        });
    if (Scrollbar* s = verticalScrollbar.Get())
        s->onValueChanged.AddListener([self](float v) {
            if (self && !self->_syncing) self->SetVerticalNormalizedPosition(v);
        });
}

void ScrollRect::LateUpdate() {
    if (!content.Get()) return;
    // During a drag OnDrag does the limiting itself.
    if (!_dragging) {
        Vector2 offset = ClampOffset();
        if (offset.x != 0 || offset.y != 0) content->SetAnchoredPosition(content->AnchoredPosition() + offset);
    }
    SyncScrollbars();
}

void ScrollRect::SyncScrollbars() {
    RectTransform* v = View();
    if (!v || !content.Get()) return;
    Platform::Rect view = v->GetRect(), bounds = ContentBounds();
    _syncing = true;
    if (Scrollbar* h = horizontalScrollbar.Get()) {
        // The handle shows the visible share: a view of 100 over content of 400 gives 0.25, and
        // content without width gives a full bar.
        h->SetSize(bounds.width > 0 ? std::clamp(view.width / bounds.width, 0.0f, 1.0f) : 1);
        h->SetValueWithoutNotify(HorizontalNormalizedPosition());
    }
    if (Scrollbar* s = verticalScrollbar.Get()) {
        s->SetSize(bounds.height > 0 ? std::clamp(view.height / bounds.height, 0.0f, 1.0f) : 1);
        s->SetValueWithoutNotify(VerticalNormalizedPosition());
    }
    _syncing = false;
    Vector2 now = NormalizedPosition();
    if (now != _lastNormalized) {
        // Normalized values lie in 0 to 1, so a negative x marks that no position was recorded
        // yet; that first one is stored without an event. The new value is stored before the
        // event, so a listener that scrolls again is compared with the current position.
        bool first = _lastNormalized.x < 0;
        _lastNormalized = now;
        if (!first) onValueChanged.Invoke(now);
    }
}

} // namespace Engine::UI
