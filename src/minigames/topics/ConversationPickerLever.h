#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/UIListeners.h"
#include "platform/Math.h"

namespace Engine::UI {
class RectTransform;
}

namespace QOVA {

// The wheel topic picker's own lever: a tap (any primary press on a gamepad) pulls it down and
// back by tweens; a drag pull is there for touch screens, where the scene connects it.
class ConversationPickerLever : public Engine::Component {
public:
    static constexpr float PullSeconds = 0.2f;
    static constexpr float ResetSeconds = 0.3f;

    Engine::UI::Listeners<> OnLeverPulled;

    void SetHandle(Engine::UI::RectTransform* handle);
    Engine::UI::RectTransform* Handle() const { return _handle.Get(); }
    float _moveDistanceToActivate = 100;

    bool Interactable() const { return _interactable; }
    bool IsDragging() const { return _isDragging; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    void HandlePrimaryTap(Platform::Vector2 screenPosition);
    void PlayAnimation();
    void HandleDragStart(Platform::Vector2 screenPosition);
    void HandleDrag(Platform::Vector2 screenPosition);
    void HandleDragEnd(Platform::Vector2 screenPosition);
    void PullLever();
    void ResetHandle();

protected:
    void Start() override;

private:
    bool LocalY(Platform::Vector2 screenPosition, float& y) const;

    Engine::ObjectRef<Engine::UI::RectTransform> _handle;
    bool _isDragging = false;
    Platform::Vector2 _originalHandlePosition;
    float _startFingerOffsetY = 0;
    bool _interactable = false;
};

} // namespace QOVA
