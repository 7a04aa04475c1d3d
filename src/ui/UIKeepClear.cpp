/*
 * Fades an overlay out while it would cover something on the screen and back in when it would not.
 * Update looks only every few frames and keeps the answer in _givingWay, while the alpha moves
 * towards that answer on each Update through the canvas group that Awake finds or adds.
 */
#include "ui/UIKeepClear.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/UICoverage.h"

namespace QOVA {

void UIKeepClear::Awake() {
    _group = GetComponent<Engine::UI::CanvasGroup>();
    if (!_group) _group = GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
}

void UIKeepClear::OnEnable() {
    // Shown again whole: a look soon decides whether it must give way here.
    _givingWay = false;
    _framesToLook = 1;
    if (auto* group = _group.Get()) group->alpha = 1;
}

bool UIKeepClear::WouldCover() const {
    auto* rect = Engine::UI::RectTransform::Of(const_cast<Engine::GameObject*>(GetGameObject()));
    Engine::UI::Canvas* own = rect ? rect->RootCanvas() : nullptr;
    if (!own) return false;
    return UICoverage::CoveredArea(UICoverage::DrawnParts(*const_cast<Engine::GameObject*>(GetGameObject()), false),
                                   own->sortingOrder) > 0;
}

void UIKeepClear::Update() {
    if (--_framesToLook <= 0) {
        _framesToLook = std::max(1, framesBetweenLooks);
        const bool wanted = _holds > 0 || (keepShown && keepShown());
        // A hold or keepShown spares the search of the screen; either takes effect at the next
        // look, not at once.
        _givingWay = !wanted && WouldCover();
    }
    auto* group = _group.Get();
    if (!group) return;
    const float target = _givingWay ? 0.0f : 1.0f;
    // With 0.15 s and a frame of 0.03 s the step is 0.2, so a full fade takes five frames; a fade
    // time of 0 or less jumps in one.
    const float step = fadeSeconds > 0 ? Engine::Time::UnscaledDeltaTime() / fadeSeconds : 1.0f;
    group->alpha = group->alpha < target ? std::min(target, group->alpha + step) : std::max(target, group->alpha - step);
    // Follows the decision at once, without waiting for the fade to end.
    group->blocksRaycasts = !_givingWay;
}

} // namespace QOVA
