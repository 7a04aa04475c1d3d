/*
 * Tweens the object's anchored position between the resting place read in Awake and a point
 * bounceDistance above it, as an endless yoyo loop. Enabling starts the loop if the flag allows
 * it, and disabling stops it and puts the object back. StartBounce and StopBounce share _tweenId,
 * where -1 means no bounce has been started.
 */
#include "ui/UIBouncePulse.h"

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"

namespace QOVA {

void UIBouncePulse::Awake() {
    _rectTransform = GetComponent<Engine::UI::RectTransform>();
    if (_rectTransform) _originalPosition = _rectTransform->AnchoredPosition();
    _isInitialized = true;
}

void UIBouncePulse::OnEnable() {
    if (_enableBounce) StartBounce();
}

void UIBouncePulse::OnDisable() { StopBounce(); }

void UIBouncePulse::SetEnableBounce(bool enable) {
    _enableBounce = enable;
    // Before Awake the resting position is unknown, so only the flag is kept and OnEnable acts on
    // it.
    if (!_isInitialized) return;
    if (enable)
        StartBounce();
    else
        StopBounce();
}

void UIBouncePulse::StartBounce() {
    if (!_rectTransform) return;
    // Stopping first keeps a repeated call from running two loops at once.
    StopBounce();
    _rectTransform->SetAnchoredPosition(_originalPosition);
    Engine::ObjectRef<Engine::UI::RectTransform> rect = _rectTransform;
    // With the default distance of 10, a resting y of 40 swings between 40 and 50.
    Platform::Vector2 to{_originalPosition.x, _originalPosition.y + bounceDistance};
    auto tween = Engine::ObjectTweens::Value(GetGameObject(), _originalPosition, to, bounceDuration,
                                             [rect](const Platform::Vector2& v) {
                                                 if (rect) rect->SetAnchoredPosition(v);
                                             });
    tween->SetEase(easeType).SetLoops(-1, Engine::LoopType::Yoyo);
    _tweenId = tween->Id();
}

void UIBouncePulse::StopBounce() {
    if (_tweenId != -1) {
        Engine::Tweens::Kill(GetGameObject());
        _tweenId = -1;
    }
    if (_rectTransform) _rectTransform->SetAnchoredPosition(_originalPosition);
}

} // namespace QOVA
