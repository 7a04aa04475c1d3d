/*
 * Listens to the input reader's navigation while the field is selected and hands the selection to
 * the neighbour in that direction. The subscription lives from OnSelect until OnDeselect or
 * OnDestroy. Navigate picks the neighbour, and SelectLater moves the selection over the next two
 * frames.
 */
#include "ui/UINavigationInputField.h"

#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/ui/EventSystem.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"

namespace QOVA {

namespace {
bool Usable(Engine::UI::Selectable* s) {
    return s && s->GetGameObject()->ActiveInHierarchy() && s->IsActiveAndEnabled() && s->IsInteractable();
}
} // namespace

void UINavigationInputField::OnSelect() {
    Engine::UI::InputField::OnSelect();
    InputRoot* root = InputRoot::Current();
    if (InputReader* reader = root ? root->GetInputReader() : nullptr)
        _navigate = reader->OnUINavigate.Subscribe([this](Platform::Vector2 direction) { Navigate(direction); });
}

void UINavigationInputField::OnDeselect() {
    Engine::UI::InputField::OnDeselect();
    _navigate.Reset();
}

void UINavigationInputField::OnDestroy() {
    // The subscribed callback captures this, so it must not outlive the field, even if the field
    // is destroyed while still selected.
    _navigate.Reset();
    Engine::UI::InputField::OnDestroy();
}

void UINavigationInputField::Navigate(Platform::Vector2 direction) {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    // Vertical is tested first, so a diagonal such as (0.8, -0.8) goes down. A component has to
    // pass 0.5, so (0.3, 0.4) selects nothing.
    Engine::UI::Selectable* target = direction.y < -0.5f   ? navigation.selectOnDown.Get()
                                     : direction.y > 0.5f  ? navigation.selectOnUp.Get()
                                     : direction.x < -0.5f ? navigation.selectOnLeft.Get()
                                     : direction.x > 0.5f  ? navigation.selectOnRight.Get()
                                                           : nullptr;
    if (Usable(target)) StartRoutine(SelectLater(target));
}

Engine::Routine UINavigationInputField::SelectLater(Engine::ObjectRef<Engine::UI::Selectable> target) {
    // The target's own navigation is held off for a frame so the same press does not move on from it.
    Engine::UI::Navigation remembered = target->navigation;
    target->navigation.mode = Engine::UI::NavigationMode::None;
    co_await Engine::Wait::NextFrame();
    // Checked again because the target may have been disabled or destroyed during the frame's
    // wait.
    if (Usable(target.Get()))
        if (auto* system = Engine::UI::EventSystem::Current()) system->SetSelectedGameObject(target->GetGameObject());
    co_await Engine::Wait::NextFrame();
    // Restored even when the selection did not happen, otherwise the target would stay without
    // navigation.
    if (target) target->navigation = remembered;
}

} // namespace QOVA
