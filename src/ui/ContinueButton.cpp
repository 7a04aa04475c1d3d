/*
 * Runs one scale tween at a time on the animation object, chosen by whether the button is
 * interactable. Update compares the button's state with the remembered one and restarts the tween
 * only on a change, while pointer and enable events start it directly. Disabling returns the
 * object to its normal scale.
 */
#include "ui/ContinueButton.h"

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"

namespace QOVA {

bool ContinueButton::ButtonInteractable() const {
    auto* button = _button.Get();
    return button && button->IsInteractable();
}

void ContinueButton::StartTween(bool interactable) {
    Engine::GameObject* target = _animationTransform.Get();
    // The old tween must stop first, or two tweens would set the same scale.
    if (_scaleTween && _scaleTween->IsActive()) _scaleTween->Kill();
    _scaleTween = nullptr;
    _pulsing = false;
    if (!target) return;
    if (interactable) {
        _scaleTween = Engine::ObjectTweens::Scale(target, {1.075f, 1.075f, 1.075f}, 1.0f);
        _scaleTween->SetEase(Engine::Ease::InOutSine).SetLoops(-1, Engine::LoopType::Yoyo);
        _pulsing = true;
    } else {
        _scaleTween = Engine::ObjectTweens::Scale(target, {1, 1, 1}, 0.1f);
        _scaleTween->SetEase(Engine::Ease::InOutSine);
    }
}

void ContinueButton::OnEnable() {
    _isInteractable = ButtonInteractable();
    StartTween(_isInteractable);
}

void ContinueButton::Update() {
    bool now = ButtonInteractable();
    if (now == _isInteractable) return;
    _isInteractable = now;
    StartTween(now);
}

void ContinueButton::OnPointerEnter(Engine::UI::PointerEventData&) {
    if (_scaleTween) StartTween(false);
}

void ContinueButton::OnPointerExit(Engine::UI::PointerEventData&) {
    // The pulse swings between its starting scale and 1.075, so it has to start from exactly 1.
    if (Engine::GameObject* target = _animationTransform.Get()) target->GetTransform().SetLocalScale({1, 1, 1});
    StartTween(_isInteractable);
}

void ContinueButton::OnDisable() {
    if (Engine::GameObject* target = _animationTransform.Get()) {
        // Kills by target, so no tween changes the scale after the reset below.
        Engine::Tweens::Kill(target);
        target->GetTransform().SetLocalScale({1, 1, 1});
    }
    _scaleTween = nullptr;
    _pulsing = false;
}

} // namespace QOVA
