/*
 * Animates one loading-screen particle by age: each update places it by its share of life p, from
 * 0 to 1, then adds the frame time and starts a new life when the old one is over. Awake has to
 * record the start position and scale first, as every life is measured from them and not from
 * where the last one ended.
 */
#include "shell/loading/UILoadingParticle.h"

#include <algorithm>

#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace QOVA {

float UILoadingParticle::AlphaAt(float age, float lifeTime, float startAlpha) {
    if (lifeTime <= 0) return startAlpha;
    // With a life of 3 and a start alpha of 1 the edge is 0.6: age 0.3 gives 0.5 on the way in,
    // and age 2.7 gives 0.5 on the way out.
    const float edge = 0.2f * lifeTime;
    if (age <= edge) return startAlpha * std::clamp(age / edge, 0.0f, 1.0f);
    if (age >= 0.8f * lifeTime) return startAlpha * (1 - std::clamp((age - 0.8f * lifeTime) / edge, 0.0f, 1.0f));
    return startAlpha;
}

void UILoadingParticle::SetImage(Engine::UI::Image* image) {
    _image = image;
    if (_image) _startColor = _image->GetColor();
}

void UILoadingParticle::Awake() {
    if (!_image) SetImage(GetComponent<Engine::UI::Image>());
    // On a canvas the rectangle places the particle, so it drifts from its anchored position.
    _rect = GetComponent<Engine::UI::RectTransform>();
    if (_rect) {
        const Platform::Vector2 at = _rect->AnchoredPosition();
        _startPosition = {at.x, at.y, 0};
    } else {
        _startPosition = GetGameObject()->GetTransform().LocalPosition();
    }
    _startScale = GetGameObject()->GetTransform().LocalScale();
}

void UILoadingParticle::OnEnable() {
    Restart();
    // Must follow Restart, which sets the age to 0; this random age is what puts the particles out
    // of step.
    _time = lifeTime * VXToolbox::RandomToolbox::Value(false);
}

void UILoadingParticle::Restart() {
    _time = 0;
    // A point inside the unit circle.
    Platform::Vector2 offset;
    // Draws again while the point lies outside the circle, so (0.9, 0.9), with a squared length of
    // 1.62, is rejected.
    do offset = {VXToolbox::RandomToolbox::Range(-1.0f, 1.0f), VXToolbox::RandomToolbox::Range(-1.0f, 1.0f)};
    while (offset.x * offset.x + offset.y * offset.y > 1);
    _targetPosition = {_startPosition.x + offset.x * distance, _startPosition.y + offset.y * distance, 0};
    _currentRotation = VXToolbox::RandomToolbox::Range(-rotation, rotation);
    GetGameObject()->GetTransform().SetLocalRotation(_currentRotation);
}

void UILoadingParticle::Update() {
    Apply();
    _time += Engine::Time::DeltaTime();
    if (_time >= lifeTime) Restart();
}

void UILoadingParticle::Apply() {
    const float p = lifeTime > 0 ? std::clamp(_time / lifeTime, 0.0f, 1.0f) : 1.0f;
    if (_image) {
        Platform::Color c = _startColor;
        c.a = AlphaAt(_time, lifeTime, _startColor.a);
        _image->SetColor(c);
    }
    Engine::Transform& transform = GetGameObject()->GetTransform();
    if (animatedRotation) transform.SetLocalRotation(_currentRotation + p * (rotation - _currentRotation));
    // With a start of 1, scale 1.5 and p 0.5 the result is 1.25; the start's x alone drives both
    // axes.
    const float s = _startScale.x + p * (_startScale.x * scale - _startScale.x);
    transform.SetLocalScale({s, s, 1});
    const Platform::Vector3 at{_startPosition.x + (_targetPosition.x - _startPosition.x) * p,
                               _startPosition.y + (_targetPosition.y - _startPosition.y) * p,
                               _startPosition.z + (_targetPosition.z - _startPosition.z) * p};
    if (_rect)
        _rect->SetAnchoredPosition({at.x, at.y});
    else
        transform.SetLocalPosition(at);
}

} // namespace QOVA
