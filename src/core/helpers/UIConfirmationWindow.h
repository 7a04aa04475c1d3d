#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

namespace QOVA {

// A window with confirm and cancel buttons; the buttons call these operations.
class UIConfirmationWindow : public Engine::Component {
public:
    // Set by the screen's builder: whether each button closes the window.
    void SetCloseOnConfirm(bool close) { _closeOnConfirm = close; }
    void SetCloseOnCancel(bool close) { _closeOnCancel = close; }
    Engine::Event<>& OnConfirmed() { return _onConfirmed; }
    Engine::Event<>& OnCancelled() { return _onCancelled; }

    void Open();
    void Close();
    // Closes first when asked to, then raises the event.
    void Confirm();
    void Cancel();

private:
    bool _closeOnConfirm = true;
    bool _closeOnCancel = true;
    Engine::Event<> _onConfirmed;
    Engine::Event<> _onCancelled;
};

} // namespace QOVA
