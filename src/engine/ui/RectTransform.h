#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/EngineMath.h"
#include "engine/tween/TweenTargets.h"

namespace Engine::UI {

class Canvas;

enum class RectAxis { Horizontal = 0, Vertical = 1 };

// An interface rectangle: anchors in the parent rectangle (0..1), a pivot (0..1 over its own
// size), the pivot's offset from the anchors and the size beyond the anchors' span. It places
// its object's transform in the parent rectangle's space; without a parent rectangle (a canvas
// root) the transform stays where it is put. Units are canvas units (reference pixels).
// The anchored position and the transform's local position are one place: moving the transform
// by any route (a tween, a helper, re-parenting that keeps the world place) moves the anchored
// position with it, so the next layout keeps the move.
class RectTransform : public Component,
                      public ITweenAnchoredPositionTarget,
                      public ITweenSizeTarget,
                      public ITransformObserver {
public:
    ~RectTransform() override;

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 OffsetMin() const { return _anchoredPosition - Vector2(_sizeDelta.x * _pivot.x, _sizeDelta.y * _pivot.y); }
    Vector2 OffsetMax() const {
        return _anchoredPosition + Vector2(_sizeDelta.x * (1 - _pivot.x), _sizeDelta.y * (1 - _pivot.y));
    }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Fills the parent (anchors 0..1, no offsets).
    void Stretch();

    // Local rectangle around the pivot.
    Rect GetRect() const;
    Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // Gives the rectangle that size along the axis, keeping its anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    void SetSize(Vector2 size);
    // New anchors, with offsets changed so the rectangle stays where it is.
    void SetAnchorsKeepingPlace(Vector2 min, Vector2 max);
    void SetPivotKeepingPlace(Vector2 pivot);

    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    Vector3 WorldCenter() const;
    // The screen rectangle it covers (pixels, origin lower-left), through its canvas.
    Rect ScreenRect() const;
    // A screen point (pixels, origin lower-left) in this rectangle's local space; false when the
    // point is not on the canvas plane (no canvas).
    bool ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen) const;
    bool ContainsLocalPoint(Vector2 local) const { return GetRect().Contains(local); }

    RectTransform* ParentRect() const;
    Canvas* GetCanvas() const;  // the nearest canvas up the tree (nested canvases included)
    Canvas* RootCanvas() const; // the top-most canvas

    // Places the transform from the anchors, then every child rectangle.
    void Refresh();

    Vector2 TweenAnchoredPosition() const override { return _anchoredPosition; }
    void SetTweenAnchoredPosition(Vector2 position) override { SetAnchoredPosition(position); }
    Vector2 TweenSize() const override { return _sizeDelta; }
    void SetTweenSize(Vector2 size) override { SetSizeDelta(size); }

    // The object's rectangle, added when missing.
    static RectTransform* Of(GameObject* object);

    void OnLocalPositionChanged() override;
    void OnParentChanged() override { Refresh(); }

private:
    // Where a zero anchored position puts the pivot, in the parent rectangle's space.
    Vector2 AnchorReference(const RectTransform& parent) const;
    Vector2 AnchorReference(Vector2 parentPivot, Vector2 parentSize) const;
    Vector2 SizeIn(Vector2 parentSize) const;
    void Place(Vector2 parentPivot, Vector2 parentSize);
    void RefreshIn(const RectTransform* parent, Vector2 parentSize);
    bool _placing = false;
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
};

} // namespace Engine::UI
