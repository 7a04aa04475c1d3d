#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

namespace QOVA {

// A window with confirm and cancel buttons; the buttons call these operations.
class UIConfirmationWindow : public Engine::Component {
public:
    // Editor fields.
    bool _closeOnConfirm = true;
    bool _closeOnCancel = true;
    Engine::Event<> _onConfirmed;
    Engine::Event<> _onCancelled;

    void Open();
    void Close();
    // Closes first when asked to, then raises the event.
    void Confirm();
    void Cancel();
};

} // namespace QOVA
