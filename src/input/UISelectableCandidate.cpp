/*
 * Caches the element's Selectable on waking, puts the candidate on the input manager's list while
 * enabled, and compares the element's state with the last known one on each update. A candidate
 * without a Selectable counts as not interactable.
 */
#include "input/UISelectableCandidate.h"

#include <algorithm>

#include "engine/ui/Selectable.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"

namespace QOVA {

bool UISelectableCandidate::IsInteractable() const { return _selectable && _selectable->IsInteractable(); }

void UISelectableCandidate::Awake() { _selectable = GetComponent<Engine::UI::Selectable>(); }

void UISelectableCandidate::OnEnable() {
    // Taking the present state as the baseline means that enabling raises no event; a later change
    // does.
    _interactable = IsInteractable();
    if (InputManager* manager = InputRoot::CurrentInputManager()) manager->RegisterSelectable(this, false);
}

void UISelectableCandidate::OnDisable() {
    if (InputManager* manager = InputRoot::CurrentInputManager()) {
        manager->UnregisterSelectable(this);
        return;
    }
    // Without a manager the shared list must still forget this candidate.
    auto& list = InputManager::SelectableCandidates();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void UISelectableCandidate::Update() {
    bool interactable = IsInteractable();
    if (interactable == _interactable) return;
    OnSetInteractable.Invoke(this);
    _interactable = interactable;
}

} // namespace QOVA
