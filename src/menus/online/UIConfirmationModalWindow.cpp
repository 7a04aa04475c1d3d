/*
 * Asks a question and routes the answer. Show stores the config, fills the parts and opens the
 * window; clicks then lead to Confirm, Cancel or ExtraButton, and the extra input action leads to
 * the last of these too. An answer runs the handler in the config or, when there is none, fires
 * the matching scene event. Answers are ignored while the window is closed, and parts that are
 * null are skipped.
 */
#include "menus/online/UIConfirmationModalWindow.h"

#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "input/InputReader.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "ui/UIButton.h"

namespace QOVA {

void UIConfirmationModalWindow::SetParts(const Parts& parts) {
    _parts = parts;
    Engine::ObjectRef<UIConfirmationModalWindow> self(this);
    // One lambda serves the three buttons by taking the method as a member pointer. The click
    // handler copies that pointer, since it outlives this call.
    auto bind = [&](UIButton* button, void (UIConfirmationModalWindow::*action)()) {
        if (!button) return;
        button->AssignOnClick([self, action] {
            if (auto* window = self.Get()) (window->*action)();
        });
    };
    bind(_parts.confirmButton, &UIConfirmationModalWindow::Confirm);
    bind(_parts.cancelButton, &UIConfirmationModalWindow::Cancel);
    bind(_parts.extraButton, &UIConfirmationModalWindow::ExtraButton);
}

void UIConfirmationModalWindow::Label(Engine::UI::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

void UIConfirmationModalWindow::Show(UIConfirmationModalWindowConfig config) {
    // Fires before the config is replaced, so listeners run while the window still holds the
    // previous showing's config.
    OnModalOpened.Invoke();
    _config = std::move(config);
    // Empty texts leave what the labels showed before.
    if (!_config.HeaderText.empty()) Label(_parts.header, _config.HeaderText);
    if (!_config.DescriptionText.empty()) Label(_parts.description, _config.DescriptionText);
    if (_config.Icon && _parts.icon) _parts.icon->sprite = _config.Icon;
    // Cancel and confirm fall back to the standard texts, so a custom caption from an earlier
    // showing does not linger on them.
    if (_parts.cancelButton)
        Label(_parts.cancelButton->Label(), _config.CancelButtonText.empty()
                                                ? Model::GameText::GetString("#cancelbutton")
                                                : _config.CancelButtonText);
    if (_parts.confirmButton)
        Label(_parts.confirmButton->Label(), _config.ConfirmButtonText.empty()
                                                 ? Model::GameText::GetString("#confirmbutton")
                                                 : _config.ConfirmButtonText);
    // The third button has no standard text, so an empty one keeps the former caption. Its
    // visibility is set again on each showing, so hiding it once does not carry over.
    if (_parts.extraButton) {
        if (!_config.ExtraButtonText.empty()) Label(_parts.extraButton->Label(), _config.ExtraButtonText);
        _parts.extraButton->GetGameObject()->SetActive(!_config.HideExtraButton);
    }
    // Submit and cancel reach the focused button through the event system; only the third button
    // has an action of its own.
    _extraAction.Reset();
    if (Top* top = Top::Instance())
        if (InputReader* reader = top->GetInputReader()) {
            Engine::ObjectRef<UIConfirmationModalWindow> self(this);
            _extraAction = reader->OnUIExtraAction.Subscribe([self] {
                // The input action does not pass through the button, so hiding the button would
                // not stop it; the handler has to test the flag itself.
                if (auto* window = self.Get(); window && window->_open && !window->_config.HideExtraButton)
                    window->ExtraButton();
            });
        }
    _open = true;
    GetGameObject()->SetActive(true);
    // Submit goes to the focused button, so focusing this one makes a submit right after opening
    // count as a confirm.
    if (auto* events = Engine::UI::EventSystem::Current())
        if (_parts.confirmButton) events->SetSelectedGameObject(_parts.confirmButton->GetGameObject());
}

void UIConfirmationModalWindow::Close() {
    _extraAction.Reset();
    _open = false;
    GetGameObject()->SetActive(false);
    if (_config.OnClose) {
        // Copied before the call because the action may call Show, which replaces _config and with
        // it the function that is still running.
        auto onClose = _config.OnClose;
        onClose();
    }
    OnModalClosed.Invoke();
}

// The order of calls is OnClose, OnModalClosed, then the confirm handler or event. Since closing
// comes first, a handler that shows the window again leaves it open.
void UIConfirmationModalWindow::Confirm() {
    if (!_open) return;
    if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(nullptr);
    // The handler may show the window again with a new config, so it is taken first.
    auto onConfirm = _config.OnConfirm;
    Close();
    if (onConfirm) {
        // The config's handler wins over the scene's event; the warning tells that subscribers are
        // being passed over.
        if (_onConfirmed.SubscriberCount() > 0)
            Platform::Log::Warning("[Online] The confirmation has its own handler; the scene's confirm event does not fire");
        onConfirm();
    } else {
        _onConfirmed.Invoke();
    }
}

void UIConfirmationModalWindow::Cancel() {
    if (!_open) return;
    if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(nullptr);
    // Copied before Close for the same reason as in Confirm: OnClose or a listener may show the
    // window again and replace the config.
    auto onCancel = _config.OnCancel;
    Close();
    if (onCancel) {
        if (_onCancelled.SubscriberCount() > 0)
            Platform::Log::Warning("[Online] The confirmation has its own handler; the scene's cancel event does not fire");
        onCancel();
    } else {
        _onCancelled.Invoke();
    }
}

void UIConfirmationModalWindow::ExtraButton() {
    if (!_open) return;
    if (_config.OnExtraButton) {
        if (_onExtraButton.SubscriberCount() > 0)
            Platform::Log::Warning("[Online] The confirmation has its own handler; the scene's extra event does not fire");
        // The window stays open and keeps its focus, but the handler may still call Show with a
        // new config, so a copy is run.
        auto onExtra = _config.OnExtraButton;
        onExtra();
    } else {
        _onExtraButton.Invoke();
    }
}

} // namespace QOVA
