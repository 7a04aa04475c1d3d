/*
 * Runs an endless back-and-forth scale tween between the scale captured in Awake and that scale
 * times scaleMultiplier. Enabling the component starts it if the flag allows, and disabling it
 * stops it and restores the captured scale.
 */
#include "ui/UIScalePulse.h"

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"

namespace QOVA {

void UIScalePulse::Awake() {
    _rectTransform = GetComponent<Engine::UI::RectTransform>();
    if (_rectTransform) _originalScale = GetTransform().LocalScale();
    _isInitialized = true;
}

void UIScalePulse::OnEnable() {
    if (_enableScale) StartScale();
}

void UIScalePulse::OnDisable() { StopScale(); }

void UIScalePulse::SetEnableScale(bool enable) {
    _enableScale = enable;
    // Before Awake there is no captured scale, so the flag is just stored for OnEnable to read.
    if (!_isInitialized) return;
    if (enable)
        StartScale();
    else
        StopScale();
}

void UIScalePulse::StartScale() {
    if (!_rectTransform) return;
    // Ends a running pulse first, so repeated starts don't stack tweens on one object.
    StopScale();
    Engine::Transform* transform = &GetTransform();
    transform->SetLocalScale(_originalScale);
    Platform::Vector3 to{_originalScale.x * scaleMultiplier, _originalScale.y * scaleMultiplier, _originalScale.z};
    auto tween = Engine::ObjectTweens::Value(GetGameObject(), _originalScale, to, scaleDuration,
                                             [transform](const Platform::Vector3& v) { transform->SetLocalScale(v); });
    tween->SetEase(easeType).SetLoops(-1, Engine::LoopType::Yoyo);
    _tweenId = tween->Id();
}

void UIScalePulse::StopScale() {
    if (_tweenId != -1) {
        Engine::Tweens::Kill(GetGameObject());
        _tweenId = -1;
    }
    if (_rectTransform) GetTransform().SetLocalScale(_originalScale);
}

} // namespace QOVA
