#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIListeners.h"

namespace Engine::UI {

// A selectable that runs its click listeners when clicked with the left button or submitted
// while interactable; it also raises its select, deselect and cancel listeners.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    Listeners<> onClick;
    Listeners<> onSelect;
    Listeners<> onDeselect;
    Listeners<> onCancel;

    // What a click does (does nothing while not interactable).
    void Press();

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit() override;
    void OnCancel() override;
    void OnSelect() override;
    void OnDeselect() override;
};

} // namespace Engine::UI
