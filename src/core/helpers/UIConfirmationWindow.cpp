/*
 * Shows or hides the window through its object's active flag and reports each choice as an event.
 */
#include "core/helpers/UIConfirmationWindow.h"

#include "engine/GameObject.h"

namespace QOVA {

void UIConfirmationWindow::Open() { GetGameObject()->SetActive(true); }
void UIConfirmationWindow::Close() { GetGameObject()->SetActive(false); }

void UIConfirmationWindow::Confirm() {
    // Closing first lets a listener reopen the window.
    if (_closeOnConfirm) Close();
    _onConfirmed.Invoke();
}

void UIConfirmationWindow::Cancel() {
    if (_closeOnCancel) Close();
    _onCancelled.Invoke();
}

} // namespace QOVA
