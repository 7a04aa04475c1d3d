#include "shell/pause/UICancelButton.h"

#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/input/InputAction.h"
#include "engine/input/PlayerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/ModalPanel.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "platform/Log.h"
#include "shell/Top.h"
#include "shell/pause/UIPauseMenu.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
Engine::InputAction* CancelAction() {
    Top* top = Top::Instance();
    InputManager* manager = top ? top->GetInputManager() : nullptr;
    Engine::PlayerInput* input = manager ? manager->PlayerInput() : nullptr;
    return input ? input->FindAction(UICancelButton::CancelActionPath) : nullptr;
}
} // namespace

void UICancelButton::OnEnable() { _waiting = StartRoutine(WaitForCancelAction()); }

void UICancelButton::OnDisable() {
    StopRoutine(_waiting);
    _subscribedAction.Reset();
    _subscribed = false;
}

Engine::Routine UICancelButton::WaitForCancelAction() {
    co_await Engine::Wait::Until([] { return Top::Instance() && Top::Instance()->GetInputManager(); });
    Engine::InputAction* action = CancelAction();
    // Without an interface cancel action the button stays unsubscribed.
    if (!action) co_return;
    Engine::ObjectRef<UICancelButton> self(this);
    _subscribedAction = action->OnPerformed.Subscribe([self](const Engine::InputActionCallbackContext&) {
        if (auto* button = self.Get())
            button->OnCancelPerformed();
        else
            Platform::Log::Error("UICancelButton is null but is trying to trigger!");
    });
    _subscribed = true;
}

void UICancelButton::OnCancelPerformed() {
    Platform::Log::Message("UICancelButton triggered! (" + GetGameObject()->Name() + ")");
    Top* top = Top::Instance();
    if (!top) return;
    if (top->GetInputManager() && top->GetInputManager()->IsInputFrozen()) return;
    if (top->IsPauseMenuOpen()) {
        auto menus = top->GetGameObject()->GetComponentsInChildren<UIPauseMenu>(true);
        if (menus.empty() || !menus.front()->IsChildOf(&GetGameObject()->GetTransform())) return;
    }
    if (top->GetInputReader() && top->GetInputReader()->IsClickthroughInputSuppressionActive()) return;
    // Only the open panel on top answers: one cancel steps back one level.
    if (!Engine::UI::ModalPanel::Allows(GetGameObject())) return;
    UIButton* button = _uiButton.Get();
    Engine::UI::Button* toolkit = button ? button->Button() : nullptr;
    if (toolkit && toolkit->Interactable()) toolkit->onClick.Invoke();
}

void UIPhoneButton::OnSceneLoaded() {
    auto* toolkit = GetGameObject()->GetComponent<Engine::UI::Button>();
    if (!toolkit) return;
    toolkit->onClick.RemoveAllListeners();
    toolkit->onClick.AddListener([] {
        if (Top* top = Top::Instance()) top->OpenPauseMenu();
    });
}

} // namespace QOVA
