/*
 * Computes an object's local position from its anchors, pivot and offsets, and carries the result
 * down through the child rectangles. The setters store their values and then call Refresh, which
 * measures the parent once and walks down with RefreshIn and Place. In the other direction,
 * OnLocalPositionChanged turns an outside move of the transform back into an anchored position,
 * and the _placing flag keeps the two directions apart. Sizes are not stored: they are worked out
 * on demand from the chain of parents.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine::UI {

void RectTransform::SetAnchorMin(Vector2 v) {
    _anchorMin = v;
    Refresh();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    _anchorMax = v;
    Refresh();
}
// Both anchors change before the one refresh, so children are not placed for a half-changed
// rectangle.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}
void RectTransform::SetPivot(Vector2 v) {
    _pivot = v;
    Refresh();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    _anchoredPosition = v;
    Refresh();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    _sizeDelta = v;
    Refresh();
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += Vector2(offset.x * (1 - _pivot.x), offset.y * (1 - _pivot.y));
    Refresh();
}

// The mirror case: the pivot moves by its own share of the growth, so with pivot 0 the anchored
// position does not change.
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Vector2(offset.x * _pivot.x, offset.y * _pivot.y);
    Refresh();
}

void RectTransform::Stretch() {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _anchoredPosition = {};
    _sizeDelta = {};
    Refresh();
}

// Looks at the direct parent only; a plain object in between cuts the link to a rectangle further
// up.
RectTransform* RectTransform::ParentRect() const {
    Transform* parent = GetTransform().Parent();
    return parent ? parent->GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

// Climbs parent by parent up to the root. Without a parent rectangle the parent size counts as
// zero, which leaves the size delta as the whole size.
Vector2 RectTransform::Size() const {
    RectTransform* parent = ParentRect();
    return SizeIn(parent ? parent->Size() : Vector2{});
}

// In a parent 800 wide, anchors 0.25 to 0.75 span 400, and a size delta of 20 makes the width 420.
Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    return {parentSize.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
            parentSize.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
}

Rect RectTransform::GetRect() const {
    Vector2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// Solves SizeIn for the size delta: anchors 0 to 1 in a parent 800 wide, asked for 600, give a
// delta of -200.
void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    RectTransform* parent = ParentRect();
    Vector2 parentSize = parent ? parent->Size() : Vector2{};
    if (axis == RectAxis::Horizontal)
        _sizeDelta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    else
        _sizeDelta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
    Refresh();
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeWithCurrentAnchors(RectAxis::Horizontal, size.x);
    SetSizeWithCurrentAnchors(RectAxis::Vertical, size.y);
}

void RectTransform::SetAnchorsKeepingPlace(Vector2 min, Vector2 max) {
    RectTransform* parent = ParentRect();
    Rect pr = parent ? parent->GetRect() : Rect{};
    Vector2 ps(pr.width, pr.height);
    // Corners in the parent's rectangle space before the change.
    Vector2 lo(ps.x * _anchorMin.x, ps.y * _anchorMin.y), hi(ps.x * _anchorMax.x, ps.y * _anchorMax.y);
    // Measured from the parent's lower-left corner. In a parent 400 wide, a centred rectangle 100
    // wide has corners at 150 and 250. With new anchors 0 and 1 the offsets become 150 and -150,
    // so the size delta is -300 and the width is still 100.
    Vector2 cornerMin = lo + OffsetMin(), cornerMax = hi + OffsetMax();
    _anchorMin = min;
    _anchorMax = max;
    Vector2 newLo(ps.x * min.x, ps.y * min.y), newHi(ps.x * max.x, ps.y * max.y);
    Vector2 offMin = cornerMin - newLo, offMax = cornerMax - newHi;
    _sizeDelta = offMax - offMin;
    _anchoredPosition = offMin + Vector2(_sizeDelta.x * _pivot.x, _sizeDelta.y * _pivot.y);
    Refresh();
}

void RectTransform::SetPivotKeepingPlace(Vector2 pivot) {
    Vector2 size = Size();
    Vector2 delta = pivot - _pivot;
    _anchoredPosition += Vector2(delta.x * size.x, delta.y * size.y);
    _pivot = pivot;
    Refresh();
}

RectTransform::~RectTransform() {
    // The transform must not go on notifying a destroyed rectangle.
    if (GameObject* go = GetGameObject()) go->GetTransform().ClearObserver(this);
}

Vector2 RectTransform::AnchorReference(const RectTransform& parent) const {
    return AnchorReference(parent._pivot, parent.Size());
}

// The pivot also picks the point between the two anchors. For a parent 400 wide with pivot 0.5,
// both anchors at 1 give x = 200, while anchors 0 to 1 with this pivot at 0.5 give 0.
Vector2 RectTransform::AnchorReference(Vector2 parentPivot, Vector2 parentSize) const {
    Rect pr{-parentPivot.x * parentSize.x, -parentPivot.y * parentSize.y, parentSize.x, parentSize.y};
    return {pr.x + pr.width * (_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x),
            pr.y + pr.height * (_anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y)};
}

void RectTransform::OnLocalPositionChanged() {
    // Place is moving the transform from the anchored position itself; deriving that value back
    // would let rounding creep into it.
    if (_placing) return;
    if (RectTransform* parent = ParentRect())
        _anchoredPosition = GetTransform().LocalPosition().XY() - AnchorReference(*parent);
}

void RectTransform::Place(Vector2 parentPivot, Vector2 parentSize) {
    Vector3 p = GetTransform().LocalPosition();
    Vector2 target = AnchorReference(parentPivot, parentSize) + _anchoredPosition;
    // An unchanged place sets nothing on the transform. Depth is not part of the layout, so z is
    // carried over below.
    if (p.x == target.x && p.y == target.y) return;
    _placing = true;
    GetTransform().SetLocalPosition({target.x, target.y, p.z});
    _placing = false;
}

void RectTransform::Refresh() {
    // Values set before the component has an object are just stored.
    if (!GetGameObject()) return;
    RectTransform* parent = ParentRect();
    RefreshIn(parent, parent ? parent->Size() : Vector2{});
}

// The parent's size is handed down rather than asked for again at every level, which walked up
// to the canvas for each rectangle of the tree. Nothing in the walk changes a size.
void RectTransform::RefreshIn(const RectTransform* parent, Vector2 parentSize) {
    // A root rectangle is not moved, but its children are still placed.
    if (parent) Place(parent->_pivot, parentSize);
    Transform& t = GetTransform();
    int count = t.ChildCount();
    if (count == 0) return;
    // Children hang from the object's first rectangle, which is this one but for odd objects with two.
    const RectTransform* holder = this;
    Vector2 size = SizeIn(parentSize);
    if (RectTransform* first = GetGameObject()->GetComponent<RectTransform>(); first != this) {
        holder = first;
        size = first->Size();
    }
    // A child without a rectangle ends the walk on its branch, matching ParentRect, which does not
    // look past such an object either.
    for (int i = 0; i < t.ChildCount(); ++i)
        if (auto* child = t.GetChild(i)->GetGameObject()->GetComponent<RectTransform>())
            child->RefreshIn(holder, size);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = GetRect();
    const Transform& t = GetTransform();
    return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0}),
            t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0})};
}

Vector3 RectTransform::WorldCenter() const {
    auto c = GetWorldCorners();
    // The mean of two opposite corners, which holds under rotation and scale too.
    return (c[0] + c[2]) * 0.5f;
}

Rect RectTransform::ScreenRect() const {
    Canvas* canvas = RootCanvas();
    auto corners = GetWorldCorners();
    // The limits start inside out so that the first corner sets all four. For a rotated rectangle
    // the result is the upright box around it.
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (auto& c : corners) {
        Vector2 s = canvas ? canvas->WorldToScreen(c) : c.XY();
        minX = std::min(minX, s.x);
        minY = std::min(minY, s.y);
        maxX = std::max(maxX, s.x);
        maxY = std::max(maxY, s.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// On failure the output is left untouched.
bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const {
    Canvas* canvas = RootCanvas();
    if (!canvas) return false;
    Vector3 world = canvas->ScreenToWorld(screen);
    local = GetTransform().InverseTransformPoint(world).XY();
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screen, local) && ContainsLocalPoint(local);
}

Canvas* RectTransform::GetCanvas() const { return GetGameObject()->GetComponentInParent<Canvas>(); }

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    // The last canvas in the list wins, so this depends on the list running from the object
    // upwards.
    for (Canvas* c : GetGameObject()->GetComponentsInParent<Canvas>()) found = c;
    return found;
}

RectTransform* RectTransform::Of(GameObject* object) {
    if (!object) return nullptr;
    if (auto* r = object->GetComponent<RectTransform>()) return r;
    return object->AddComponent<RectTransform>();
}

} // namespace Engine::UI
