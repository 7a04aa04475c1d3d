/*
 * Declares a button animation that polls its button every frame and reacts to the pointer. The
 * button and the animated object are separate references, so the object that pulses need not be
 * the button itself.
 */
#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

namespace QOVA {

// Pulses its animation object while its button can be pressed; the pulse rests while the pointer is over it.
class ContinueButton : public Engine::Component,
                       public Engine::UI::IPointerEnterHandler,
                       public Engine::UI::IPointerExitHandler {
public:
    void SetButton(Engine::UI::Button* button) { _button = button; }
    void SetAnimationTransform(Engine::GameObject* object) { _animationTransform = object; }
    // The flag is needed because the short tween back to normal scale is kept in the same pointer
    // and is active too.
    bool IsPulsing() const { return _scaleTween && _scaleTween->IsActive() && _pulsing; }

    void OnPointerEnter(Engine::UI::PointerEventData&) override;
    void OnPointerExit(Engine::UI::PointerEventData&) override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    bool ButtonInteractable() const;
    void StartTween(bool interactable);
    Engine::ObjectRef<Engine::UI::Button> _button;
    Engine::ObjectRef<Engine::GameObject> _animationTransform;
    Engine::TweenPtr _scaleTween;
    // The button state last seen, which Update compares against and OnPointerExit resumes from.
    bool _isInteractable = false;
    bool _pulsing = false;
};

} // namespace QOVA
