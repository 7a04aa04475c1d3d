/*
 * Sets the spacing of a horizontal row from its width and its number of active children. It
 * recalculates on enabling and whenever the size changes; after showing or hiding a child, call
 * UpdateSpacing directly.
 */
#include "ui/UIAdaptiveSpacingLayout.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace QOVA {

void UIAdaptiveSpacingLayout::OnEnable() {
    if (!_rectTransform) _rectTransform = Engine::UI::RectTransform::Of(GetGameObject());
    if (!_layoutGroup) _layoutGroup = GetComponent<Engine::UI::HorizontalLayoutGroup>();
    UpdateSpacing();
}

void UIAdaptiveSpacingLayout::Update() {
    auto* rect = _rectTransform.Get();
    if (rect && (rect->Size().x != _lastSize.x || rect->Size().y != _lastSize.y)) UpdateSpacing();
}

// With a width of 600, a child width of 128 and a maximum of 40, four children get (600 - 512) /
// 3, about 29, and six get -33.6. Fewer than two leave no gap to divide by, so the maximum is
// used.
void UIAdaptiveSpacingLayout::UpdateSpacing() {
    auto* rect = _rectTransform.Get();
    auto* group = _layoutGroup.Get();
    if (!rect || !group) return;
    _lastSize = rect->Size();
    int active = 0;
    Engine::Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i)
        if (t.GetChild(i)->GetGameObject()->ActiveSelf()) ++active;
    // May go below zero: the buttons then overlap rather than leave the row.
    group->spacing = active < 2 ? _maxSpacing
                                : std::min(_maxSpacing, (rect->Size().x - _childWidth * active) / (active - 1));
}

} // namespace QOVA
