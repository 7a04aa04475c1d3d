#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/tween/Easing.h"
#include "engine/ui/RectTransform.h"
#include "platform/Math.h"

namespace QOVA {

// Swells and shrinks an interface object without end, in game time, to draw the eye.
class UIScalePulse : public Engine::Component {
public:
    float scaleMultiplier = 1.1f;
    float scaleDuration = 0.5f;
    Engine::Ease easeType = Engine::Ease::InOutSine;

    bool EnableScale() const { return _enableScale; }
    // Once initialised, starts (true) or stops (false) the pulse.
    void SetEnableScale(bool enable);
    void StartScale();
    void StopScale();
    bool IsScaling() const { return _tweenId != -1; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _enableScale = true;
    Engine::ObjectRef<Engine::UI::RectTransform> _rectTransform;
    Platform::Vector3 _originalScale{1, 1, 1};
    int _tweenId = -1;
    bool _isInitialized = false;
};

} // namespace QOVA
