/*
 * Keeps a position in screen pixels and moves an image to it. Pointer events, heard while the
 * component is enabled, change the position; the view mode controller shows and hides the cursor
 * and reads ScreenPosition to aim its click. Events are dropped while it is hidden, so
 * ShowAtScreenCenter sets a fresh position before showing.
 */
#include "menus/view_mode/AgencyViewGamepadCursor.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"

namespace QOVA {

void AgencyViewGamepadCursor::Awake() { SetVisible(false); }

void AgencyViewGamepadCursor::OnEnable() {
    InputRoot* root = InputRoot::Current();
    InputReader* reader = root ? root->GetInputReader() : nullptr;
    if (!reader) return;
    Engine::ObjectRef<AgencyViewGamepadCursor> self(this);
    // The callback holds an object reference instead of this, so an event after the component's
    // destruction finds null and does nothing.
    _pointer = reader->OnPointerPosition.Subscribe([self](Platform::Vector2 position, Platform::Vector2 delta, bool dragging) {
        if (auto* cursor = self.Get()) cursor->HandlePointerPosition(position, delta, dragging);
    });
}

void AgencyViewGamepadCursor::OnDisable() { _pointer = {}; }

void AgencyViewGamepadCursor::HandlePointerPosition(Platform::Vector2 position, Platform::Vector2 delta, bool) {
    if (!_isVisible) return;
    InputManager* manager = InputRoot::CurrentInputManager();
    // A pad's movement is added and clamped: at x = 1910 on a 1920 pixel wide screen, a delta of
    // 25 stops at 1920. Other devices give the position itself.
    if (manager && manager->CurrentInputType() == InputType::Gamepad) {
        ScreenPosition.x = std::clamp(ScreenPosition.x + delta.x, 0.0f, static_cast<float>(Engine::Screen::Width()));
        ScreenPosition.y = std::clamp(ScreenPosition.y + delta.y, 0.0f, static_cast<float>(Engine::Screen::Height()));
    } else {
        ScreenPosition = position;
    }
    Place();
}

void AgencyViewGamepadCursor::ShowAtScreenCenter() {
    ScreenPosition = {Engine::Screen::Width() / 2.0f, Engine::Screen::Height() / 2.0f};
    // Placed before it is shown, so it doesn't appear at its old spot first.
    Place();
    SetVisible(true);
}

void AgencyViewGamepadCursor::Hide() { SetVisible(false); }

void AgencyViewGamepadCursor::OnInputTypeChanged(InputType inputType) {
    if (inputType == InputType::Gamepad) ShowAtScreenCenter();
    else Hide();
}

void AgencyViewGamepadCursor::Place() {
    if (auto* rect = _rect.Get()) rect->SetAnchoredPosition(ScreenPosition);
}

void AgencyViewGamepadCursor::SetVisible(bool visible) {
    _isVisible = visible;
    if (auto* image = _image.Get()) image->GetGameObject()->SetActive(visible);
}

} // namespace QOVA
