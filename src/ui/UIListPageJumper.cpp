/*
 * Turns a sideways move on a list item into a jump over several of its active siblings and selects
 * the control found there. OnMove filters the direction, and Jump walks through the parent's
 * children.
 */
#include "ui/UIListPageJumper.h"

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"

namespace QOVA {

void UIListPageJumper::OnMove(Engine::UI::AxisEventData& data) {
    using Engine::UI::MoveDirection;
    if (data.moveDir != MoveDirection::Left && data.moveDir != MoveDirection::Right) return;
    Jump(data.moveDir == MoveDirection::Right ? 1 : -1);
    // Set whether or not Jump found somewhere to go.
    data.used = true;
}

bool UIListPageJumper::Jump(int direction) {
    Engine::Transform* parent = GetTransform().Parent();
    if (!parent || _jumpAmount <= 0 || direction == 0) return false;
    int step = direction > 0 ? 1 : -1;
    int index = GetTransform().SiblingIndex();
    int reached = index, counted = 0;
    for (int i = index + step; i >= 0 && i < parent->ChildCount(); i += step) {
        // Inactive siblings do not count: from index 3 with a jump of 5 and index 5 inactive,
        // going right reaches 9. A list that ends sooner gives the last active sibling passed.
        if (!parent->GetChild(i)->GetGameObject()->ActiveInHierarchy()) continue;
        reached = i;
        if (++counted >= _jumpAmount) break;
    }
    if (reached == index) return false;
    auto* target = parent->GetChild(reached)->GetGameObject()->GetComponentInChildren<Engine::UI::Selectable>();
    if (!target || !target->IsInteractable() || !target->GetGameObject()->ActiveInHierarchy()) return false;
    target->Select();
    return true;
}

} // namespace QOVA
