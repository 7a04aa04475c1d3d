/*
 * Shows a waiting notice with a header text and hides it again on Close, which does nothing when
 * the window is not open.
 */
#include "menus/online/UILoadingModalWindow.h"

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"

namespace QOVA {

void UILoadingModalWindow::Show(const std::string& headerText) {
    OnModalOpened.Invoke();
    if (header) header->SetText(headerText);
    _open = true;
    GetGameObject()->SetActive(true);
    // Selects the window itself, as it has no button, which takes the selection off the control
    // used before.
    if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(GetGameObject());
}

void UILoadingModalWindow::Close() {
    if (!_open) return;
    _open = false;
    GetGameObject()->SetActive(false);
    OnModalClosed.Invoke();
}

} // namespace QOVA
