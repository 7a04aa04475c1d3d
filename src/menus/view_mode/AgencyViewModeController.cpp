/*
 * Swaps the main menu for a bare view of the street and back again. Entering hides the menu, shows
 * the back button and subscribes to interact, cancel and input device changes; leaving undoes this
 * through Leave, whichever way it was asked for. _isInViewMode guards both directions, and the
 * held subscriptions last exactly as long as one stay. While inside, an interact press is turned
 * into a pointer click at the pad cursor's position.
 */
#include "menus/view_mode/AgencyViewModeController.h"

#include "engine/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"
#include "menus/view_mode/AgencyViewGamepadCursor.h"

namespace QOVA {

namespace {
void SetActive(const Engine::ObjectRef<Engine::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}
void Focus(const Engine::ObjectRef<Engine::GameObject>& object) {
    // An object that is inactive in the hierarchy is ignored, so callers must switch it on before
    // asking for focus.
    if (auto* events = Engine::UI::EventSystem::Current())
        if (auto* o = object.Get(); o && o->ActiveInHierarchy()) events->SetSelectedGameObject(o);
}
InputReader* Reader() {
    InputRoot* root = InputRoot::Current();
    return root ? root->GetInputReader() : nullptr;
}
} // namespace

void AgencyViewModeController::Setup() {
    SetActive(_backButtonRoot, false);
    _isInViewMode = false;
}

void AgencyViewModeController::EnterViewMode() {
    // Without this guard a second entry would subscribe again, and one interact press would click
    // twice.
    if (_isInViewMode) return;
    _isInViewMode = true;
    SetActive(_mainMenuUI, false);
    SetActive(_backButtonRoot, true);
    Engine::ObjectRef<AgencyViewModeController> self(this);
    InputReader* reader = Reader();
    if (reader) {
        _subscriptions.push_back(reader->OnMainMenuInteract.Subscribe([self] {
            if (auto* view = self.Get()) view->HandleInteract();
        }));
        // Cancel (Escape, the pad's B) leaves the view mode, one level back.
        _subscriptions.push_back(reader->Cancels().Register(GetGameObject(), [self] {
            auto* view = self.Get();
            // False when view mode is already over, true once the press has been spent on leaving.
            if (!view || !view->_isInViewMode) return false;
            view->ExitViewMode();
            return true;
        }));
    }
    InputManager* manager = InputRoot::CurrentInputManager();
    if (manager)
        _subscriptions.push_back(manager->OnInputTypeChanged.Subscribe([self](InputType type) {
            auto* view = self.Get();
            if (!view) return;
            // A device change in the middle of a stay repeats the choice made on entry: a pad gets
            // the centred cursor and no focus, anything else gets focus and no cursor.
            if (auto* cursor = view->_gamepadCursor.Get()) cursor->OnInputTypeChanged(type);
            view->FocusFor(type);
        }));
    if (reader) reader->EnableMainMenuControls();
    // With no input manager, mouse and keyboard are assumed, so the cursor stays hidden and the
    // focus object is selected.
    const InputType type = manager ? manager->CurrentInputType() : InputType::MouseKeyboard;
    if (auto* cursor = _gamepadCursor.Get()) {
        if (type == InputType::Gamepad) cursor->ShowAtScreenCenter();
        else cursor->Hide();
    }
    FocusFor(type);
}

// A pad's press belongs to Interact, so nothing holds the focus for it; keyboards focus Back.
void AgencyViewModeController::FocusFor(InputType type) {
    if (type != InputType::Gamepad) {
        Focus(_focusOnEnter);
        return;
    }
    if (auto* events = Engine::UI::EventSystem::Current()) events->SetSelectedGameObject(nullptr);
}

void AgencyViewModeController::ExitViewMode() { Leave(true); }

void AgencyViewModeController::Leave(bool showMenu) {
    // Makes repeated calls harmless: when OnDisable follows ExitViewMode, nothing is undone twice.
    if (!_isInViewMode) return;
    _isInViewMode = false;
    if (InputReader* reader = Reader()) reader->DisableMainMenuControls();
    _subscriptions.clear();
    if (auto* cursor = _gamepadCursor.Get()) cursor->Hide();
    SetActive(_backButtonRoot, false);
    if (!showMenu) return;
    // The menu has to be active before the next line, because Focus skips objects that are not.
    SetActive(_mainMenuUI, true);
    Focus(_focusOnExit);
}

// Only the scene going away switches the controller off: its menu is not switched on again then, or
// its buttons would come alive while they are being destroyed.
void AgencyViewModeController::OnDisable() { Leave(false); }

void AgencyViewModeController::HandleInteract() {
    Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
    AgencyViewGamepadCursor* cursor = _gamepadCursor.Get();
    if (!events || !cursor) return;
    for (const auto& hit : events->RaycastAll(cursor->ScreenPosition)) {
        Engine::GameObject* object = hit.gameObject;
        if (!object) continue;
        // The event is filled in as if a mouse had been pressed at the cursor, so click handlers
        // need no special case for pads.
        Engine::UI::PointerEventData data;
        data.position = cursor->ScreenPosition;
        data.pressPosition = cursor->ScreenPosition;
        data.pointerCurrentRaycast = hit;
        Engine::UI::ExecuteEvents::ExecuteHierarchy<Engine::UI::IPointerClickHandler>(
            object, [&](Engine::UI::IPointerClickHandler& handler) { handler.OnPointerClick(data); });
        // The first hit with an object ends the search even if nothing handled the click, so
        // things behind it are not clicked through it.
        return;
    }
}

} // namespace QOVA
