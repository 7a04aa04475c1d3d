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
    // A wait that a click anywhere ends (a line, "tap to continue"): Submit ends it wherever the
    // focus is, since a player sees no control to move to.
    bool endsWaitOnSubmit = false;

    // What a click does (does nothing while not interactable).
    void Press();
    // How many presses it has taken, so a test can tell a press taken from one ignored.
    int Presses() const { return _presses; }

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit() override;
    void OnCancel() override;
    bool TakesCancel() const override { return onCancel.ListenerCount() > 0; }
    void OnSelect() override;
    void OnDeselect() override;

private:
    int _presses = 0;
};

} // namespace Engine::UI
