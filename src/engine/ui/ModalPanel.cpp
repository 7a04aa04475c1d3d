/*
 * Keeps the open panels in one shared stack, which decides what objects are allowed and where the
 * selection goes. Enabling a panel records the selection outside it, pushes the panel and moves
 * the selection in; disabling takes it off and hands the selection back. Allows and TakeSelection
 * judge by the top of the stack, so the stack is updated before either is called.
 */
#include "engine/ui/ModalPanel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

namespace {
// The pointers do not own their panels; OnDisable is what takes a panel out.
std::vector<ModalPanel*>& Stack() {
    static std::vector<ModalPanel*> open;
    return open;
}

int RootOrderOf(const GameObject* object) {
    auto* rect = object ? RectTransform::Of(const_cast<GameObject*>(object)) : nullptr;
    Canvas* root = rect ? rect->RootCanvas() : nullptr;
    return root ? root->sortingOrder : 0;
}

bool CanTakeSelection(const Selectable* s) {
    return s && s->IsActiveAndEnabled() && s->IsInteractable() && s->navigation.mode != NavigationMode::None;
}
} // namespace

const std::vector<ModalPanel*>& ModalPanel::OpenPanels() { return Stack(); }

ModalPanel* ModalPanel::Top() { return Stack().empty() ? nullptr : Stack().back(); }

bool ModalPanel::Contains(const GameObject* object) const {
    return object && object->GetTransform().IsChildOf(&GetGameObject()->GetTransform());
}

int ModalPanel::CanvasOrder() const { return RootOrderOf(GetGameObject()); }

bool ModalPanel::Allows(const GameObject* object) {
    ModalPanel* top = Top();
    if (!top || !object) return true;
    if (top->Contains(object)) return true;
    // Persistent overlays drawn over the panel (a fader, a notice) stay reachable; a screen-space
    // object of the world (no canvas) is behind every panel.
    auto* rect = RectTransform::Of(const_cast<GameObject*>(object));
    Canvas* root = rect ? rect->RootCanvas() : nullptr;
    // Strictly greater: over a panel of order 10, a canvas of order 11 is reachable and another of
    // order 10 is not.
    return root && root->sortingOrder > top->CanvasOrder();
}

// The default counts only while it can be selected and lies inside this panel. Null when nothing
// qualifies, and TakeSelection then leaves the selection as it was.
Selectable* ModalPanel::FirstSelectable() const {
    if (Selectable* chosen = defaultSelection.Get(); CanTakeSelection(chosen) && Contains(chosen->GetGameObject()))
        return chosen;
    for (Selectable* s : GetGameObject()->GetComponentsInChildren<Selectable>(false))
        if (CanTakeSelection(s)) return s;
    return nullptr;
}

void ModalPanel::TakeSelection() {
    EventSystem* events = EventSystem::Current();
    if (!events || Top() != this) return;
    if (GameObject* selected = events->CurrentSelectedGameObject(); selected && Contains(selected)) {
        auto* s = selected->GetComponent<Selectable>();
        if (CanTakeSelection(s)) return;
    }
    if (Selectable* first = FirstSelectable()) events->SetSelectedGameObject(first->GetGameObject());
}

void ModalPanel::OnEnable() {
    auto& open = Stack();
    // A panel enabled again moves to the top instead of being listed twice.
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    EventSystem* events = EventSystem::Current();
    GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    // A selection already inside is not recorded, as closing the panel could not go back to it.
    _selectedBefore = selected && !Contains(selected) ? selected : nullptr;
    _openedFrom = nullptr;
    // Where several open panels contain the selection, the one highest in the stack wins. The
    // panel itself is not pushed yet, so it cannot be its own origin.
    for (ModalPanel* other : open)
        if (selected && other->Contains(selected)) _openedFrom = other;
    open.push_back(this);
    TakeSelection();
}

void ModalPanel::OnDisable() {
    auto& open = Stack();
    // Read before the erase, after which this panel can no longer be the top.
    const bool wasTop = Top() == this;
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    // A panel opened from this one that stays open has replaced it (the next page of a menu): it
    // now goes back where this one would have.
    for (ModalPanel* other : open)
        if (other->_openedFrom.Get() == this) {
            // If A opened B and B opened C, closing B first gives C the selection recorded in A,
            // so closing C later returns there.
            other->_selectedBefore = _selectedBefore;
            other->_openedFrom = _openedFrom;
        }
    EventSystem* events = EventSystem::Current();
    if (!events) return;
    GameObject* selected = events->CurrentSelectedGameObject();
    const bool selectionInside = selected && Contains(selected);
    // A panel closed beneath another leaves the selection alone, unless the selection is inside
    // it.
    if (!wasTop && !selectionInside) return;
    // One level up: what was selected before, when it can still be; else the panel now on top.
    GameObject* before = _selectedBefore.Get();
    _selectedBefore = nullptr;
    auto* beforeSelectable = before ? before->GetComponent<Selectable>() : nullptr;
    // This panel is already off the stack, so Allows judges by the panel now on top. An object
    // without a Selectable needs only to be active and allowed.
    if (before && before->ActiveInHierarchy() && Allows(before) &&
        (!beforeSelectable || CanTakeSelection(beforeSelectable))) {
        events->SetSelectedGameObject(before);
        return;
    }
    // Cleared first, since there may be no panel left, or none of its controls may be selectable,
    // and the selection would stay in the closed panel.
    if (selectionInside) events->SetSelectedGameObject(nullptr);
    if (ModalPanel* top = Top()) top->TakeSelection();
}

} // namespace Engine::UI
