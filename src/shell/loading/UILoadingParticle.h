#pragma once
#include "engine/Component.h"
#include "platform/Math.h"

namespace Engine::UI {
class Image;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

// A decorative particle of the loading screen: drifts, grows and fades in and out over a life,
// then starts another; particles start out of step.
class UILoadingParticle : public Engine::Component {
public:
    void SetImage(Engine::UI::Image* image);

    float distance = 40;
    float scale = 1.5f;
    float lifeTime = 3;
    float rotation = 30;
    bool animatedRotation = false;

    float Age() const { return _time; }
    // The image's alpha for an age, given its start alpha.
    static float AlphaAt(float age, float lifeTime, float startAlpha);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Restart();
    void Apply();

    Engine::UI::Image* _image = nullptr;
    Engine::UI::RectTransform* _rect = nullptr;
    float _time = 0;
    Platform::Color _startColor;
    Platform::Vector3 _startPosition;
    Platform::Vector3 _startScale;
    Platform::Vector3 _targetPosition;
    float _currentRotation = 0;
};

} // namespace QOVA
