#pragma once
#include "engine/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIListeners.h"

namespace QOVA {

// Raises its own events when the button on its object is selected or deselected.
class UILobbyButton : public Engine::Component, public Engine::UI::ISelectHandler, public Engine::UI::IDeselectHandler {
public:
    Engine::UI::Listeners<> OnSelected;
    Engine::UI::Listeners<> OnDeselected;

    void OnSelect() override { OnSelected.Invoke(); }
    void OnDeselect() override { OnDeselected.Invoke(); }
};

} // namespace QOVA
