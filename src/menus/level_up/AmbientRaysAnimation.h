#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "platform/Math.h"

namespace Engine::UI {
class Image;
}

namespace QOVA {

// Light rays turning slowly behind a level-up picture, each ray breathing in and out of step.
class AmbientRaysAnimation : public Engine::Component {
public:
    std::vector<Engine::ObjectRef<Engine::UI::Image>> _rays;
    float _minRotationDuration = 18, _maxRotationDuration = 26;
    float _minAlphaDuration = 1.5f, _maxAlphaDuration = 3.5f;

    void Play();
    void Stop();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Vector3 _startPosition;
    Engine::TweenPtr _rotation;
};

// Hearts beating around an unlocked feature, out of step when asked.
class GenericHeartsAnimation : public Engine::Component {
public:
    std::vector<Engine::ObjectRef<Engine::UI::Image>> _hearts;
    bool _playOnShow = true;
    bool _randomizeDelay = true;
    float _targetScale = 1.2f;
    float _pulseDuration = 0.6f;

    void Play();
    void Stop();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace QOVA
