/*
 * Shows a notice with a header and a description, and runs an optional action once it is
 * dismissed. The close button leads to Close, which hides the window, tells the listeners and then
 * runs the action given to Show.
 */
#include "menus/online/UIErrorModalWindow.h"

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "ui/UIButton.h"

namespace QOVA {

void UIErrorModalWindow::SetParts(const Parts& parts) {
    _parts = parts;
    if (!_parts.closeButton) return;
    Engine::ObjectRef<UIErrorModalWindow> self(this);
    _parts.closeButton->AssignOnClick([self] {
        if (auto* window = self.Get()) window->Close();
    });
}

void UIErrorModalWindow::Show(const std::string& header, const std::string& description,
                              std::function<void()> onClose) {
    OnModalOpened.Invoke();
    if (_parts.header) _parts.header->SetText(header);
    if (_parts.description) _parts.description->SetText(description);
    _onClose = std::move(onClose);
    _open = true;
    GetGameObject()->SetActive(true);
    if (auto* events = Engine::UI::EventSystem::Current())
        if (_parts.closeButton) events->SetSelectedGameObject(_parts.closeButton->GetGameObject());
}

void UIErrorModalWindow::Close() {
    // Keeps a second call from repeating the event, so an action runs at most once per showing.
    if (!_open) return;
    _open = false;
    if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(nullptr);
    GetGameObject()->SetActive(false);
    OnModalClosed.Invoke();
    // Taken first: the action may show the window again.
    auto onClose = std::move(_onClose);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. This comes
    // before the call, or it would wipe an action set by a new Show.
    _onClose = nullptr;
    if (onClose) onClose();
}

} // namespace QOVA
