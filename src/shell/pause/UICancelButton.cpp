/*
 * Ties a Cancel to the click of an on-screen button. Enabling the component starts a routine that
 * waits for the input reader and registers a handler; disabling it undoes both. The handler
 * declines with false unless every condition holds, and otherwise invokes the button's own click
 * listeners.
 */
#include "shell/pause/UICancelButton.h"

#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/ModalPanel.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "shell/pause/UIPauseMenu.h"
#include "ui/UIButton.h"

namespace QOVA {

void UICancelButton::OnEnable() { _waiting = StartRoutine(WaitForCancelAction()); }

void UICancelButton::OnDisable() {
    // The routine is stopped before the registration is dropped, so it cannot register a disabled
    // button afterwards.
    StopRoutine(_waiting);
    _registration.Reset();
    _subscribed = false;
}

Engine::Routine UICancelButton::WaitForCancelAction() {
    co_await Engine::Wait::Until([] { return Top::Instance() && Top::Instance()->GetInputReader(); });
    Engine::ObjectRef<UICancelButton> self(this);
    // The handler holds an object reference, not the raw pointer, so a call after the component is
    // gone logs an error and returns false.
    _registration = Top::Instance()->GetInputReader()->Cancels().Register(GetGameObject(), [self] {
        if (auto* button = self.Get()) return button->OnCancelPerformed();
        Platform::Log::Error("UICancelButton is null but is trying to trigger!");
        return false;
    });
    _subscribed = true;
}

bool UICancelButton::OnCancelPerformed() {
    Top* top = Top::Instance();
    if (!top) return false;
    if (top->GetInputManager() && top->GetInputManager()->IsInputFrozen()) return false;
    if (top->IsPauseMenuOpen()) {
        // Inactive objects are searched too. Only buttons inside the menu's panels or credits may
        // answer while it is open.
        auto menus = top->GetGameObject()->GetComponentsInChildren<UIPauseMenu>(true);
        if (menus.empty() || !menus.front()->IsChildOf(&GetGameObject()->GetTransform())) return false;
    }
    if (top->GetInputReader() && top->GetInputReader()->IsClickthroughInputSuppressionActive()) return false;
    // Only the open panel on top answers: one cancel steps back one level.
    if (!Engine::UI::ModalPanel::Allows(GetGameObject())) return false;
    UIButton* button = _uiButton.Get();
    Engine::UI::Button* toolkit = button ? button->Button() : nullptr;
    if (!toolkit || !toolkit->IsActiveAndEnabled() || !toolkit->IsInteractable()) return false;
    Platform::Log::Message("UICancelButton triggered! (" + GetGameObject()->Name() + ")");
    toolkit->onClick.Invoke();
    return true;
}

void UIPhoneButton::OnSceneLoaded() {
    auto* toolkit = GetGameObject()->GetComponent<Engine::UI::Button>();
    if (!toolkit) return;
    // Clearing first leaves a single listener however often this runs.
    toolkit->onClick.RemoveAllListeners();
    toolkit->onClick.AddListener([] {
        if (Top* top = Top::Instance()) top->OpenPauseMenu();
    });
}

} // namespace QOVA
