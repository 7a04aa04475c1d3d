/*
 * Turns a tap or a drag into one lever pull. A tap runs a tween down and back, while a drag moves
 * the handle with the finger until it reaches the bottom. Both ways notify OnLeverPulled, leave
 * the lever not interactable and send the handle back to its rest position, from which the pull
 * distance is measured downwards.
 */
#include "minigames/topics/ConversationPickerLever.h"

#include <algorithm>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"

namespace QOVA {

// Records the rest position along with the handle; a null handle leaves the old position in place.
void ConversationPickerLever::SetHandle(Engine::UI::RectTransform* handle) {
    _handle = handle;
    if (handle) _originalHandlePosition = handle->AnchoredPosition();
}

// Reads the rest position again, in case the handle moved after SetHandle. It also arms the lever,
// so a SetInteractable(false) made before Start does not last.
void ConversationPickerLever::Start() {
    if (Engine::UI::RectTransform* handle = _handle.Get()) _originalHandlePosition = handle->AnchoredPosition();
    _interactable = true;
}

void ConversationPickerLever::HandlePrimaryTap(Platform::Vector2 screenPosition) {
    if (!_interactable) return;
    InputManager* manager = InputRoot::CurrentInputManager();
    // A gamepad has no pointer position to test, so there any primary press counts. Without an
    // input manager the press must hit the handle.
    const bool pad = manager && manager->CurrentInputType() == InputType::Gamepad;
    Engine::UI::RectTransform* handle = _handle.Get();
    if (pad || (handle && handle->ContainsScreenPoint(screenPosition))) PlayAnimation();
}

void ConversationPickerLever::PlayAnimation() {
    // On touch screens the drag pulls the lever instead.
    if (Engine::Device::IsMobile()) return;
    Engine::UI::RectTransform* handle = _handle.Get();
    if (!handle) return;
    // Cleared before the tween starts, so a second tap during the pull is ignored.
    _interactable = false;
    Engine::GameObject* object = handle->GetGameObject();
    Engine::Tweens::Kill(object);
    Engine::ObjectRef<ConversationPickerLever> self(this);
    Engine::ObjectTweens::AnchoredY(object, _originalHandlePosition.y - _moveDistanceToActivate, PullSeconds)
        ->OnComplete([self] {
            ConversationPickerLever* lever = self.Get();
            if (!lever) return;
            lever->OnLeverPulled.Invoke();
            lever->_interactable = false;
            if (auto* h = lever->_handle.Get())
                Engine::ObjectTweens::AnchoredY(h->GetGameObject(), lever->_originalHandlePosition.y, PullSeconds);
        });
}

// Gives the height in the space of the handle's parent. On failure it returns false and leaves y
// untouched.
bool ConversationPickerLever::LocalY(Platform::Vector2 screenPosition, float& y) const {
    Engine::UI::RectTransform* handle = _handle.Get();
    Engine::UI::RectTransform* parent = handle ? handle->ParentRect() : nullptr;
    Platform::Vector2 local;
    if (!parent || !parent->ScreenPointToLocalPoint(screenPosition, local)) return false;
    y = local.y;
    return true;
}

void ConversationPickerLever::HandleDragStart(Platform::Vector2 screenPosition) {
    Engine::UI::RectTransform* handle = _handle.Get();
    float y = 0;
    if (!_interactable || !handle || !handle->ContainsScreenPoint(screenPosition) || !LocalY(screenPosition, y)) return;
    _isDragging = true;
    // Keeps the handle from jumping to the finger. Grabbed at y 30 with the handle at 20, the
    // offset is 10, so a finger at -40 puts the handle at -50.
    _startFingerOffsetY = y - handle->AnchoredPosition().y;
}

void ConversationPickerLever::HandleDrag(Platform::Vector2 screenPosition) {
    Engine::UI::RectTransform* handle = _handle.Get();
    float y = 0;
    if (!_isDragging || !_interactable || !handle || !LocalY(screenPosition, y)) return;
    const float lowest = _originalHandlePosition.y - _moveDistanceToActivate;
    // The range needs lowest at or below the rest height, so _moveDistanceToActivate must not be
    // negative.
    const float at = std::clamp(y - _startFingerOffsetY, lowest, _originalHandlePosition.y);
    handle->SetAnchoredPosition({_originalHandlePosition.x, at});
    // Reaching the bottom pulls the lever at once, without waiting for the release.
    if (at <= lowest) PullLever();
}

void ConversationPickerLever::HandleDragEnd(Platform::Vector2) {
    // A pull made during the drag has already ended it, so the release that follows does not pull
    // again.
    if (!_isDragging) return;
    Engine::UI::RectTransform* handle = _handle.Get();
    if (handle && handle->AnchoredPosition().y <= _originalHandlePosition.y - _moveDistanceToActivate && _interactable)
        PullLever();
    else
        ResetHandle();
    _isDragging = false;
}

void ConversationPickerLever::PullLever() {
    _isDragging = false;
    OnLeverPulled.Invoke();
    // Set after the listeners have run, so a listener that arms the lever inside the callback is
    // overruled; arming has to happen later.
    _interactable = false;
    ResetHandle();
}

void ConversationPickerLever::ResetHandle() {
    if (Engine::UI::RectTransform* handle = _handle.Get()) {
        // Stops any tween still moving the handle, so that two do not compete for its height.
        Engine::Tweens::Kill(handle->GetGameObject());
        Engine::ObjectTweens::AnchoredY(handle->GetGameObject(), _originalHandlePosition.y, ResetSeconds);
    }
}

} // namespace QOVA
