#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/tween/Easing.h"
#include "engine/ui/RectTransform.h"
#include "platform/Math.h"

namespace QOVA {

// Bobs an interface object up and back without end, in game time, to draw the eye.
class UIBouncePulse : public Engine::Component {
public:
    float bounceDistance = 10;
    float bounceDuration = 0.5f;
    Engine::Ease easeType = Engine::Ease::InOutSine;

    bool EnableBounce() const { return _enableBounce; }
    // Once initialised, starts (true) or stops (false) the bounce.
    void SetEnableBounce(bool enable);
    void StartBounce();
    void StopBounce();
    bool IsBouncing() const { return _tweenId != -1; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _enableBounce = true;
    Engine::ObjectRef<Engine::UI::RectTransform> _rectTransform;
    Platform::Vector2 _originalPosition;
    int _tweenId = -1;
    bool _isInitialized = false;
};

} // namespace QOVA
