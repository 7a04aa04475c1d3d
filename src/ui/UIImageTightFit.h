#pragma once
#include "engine/ui/Image.h"

namespace QOVA {

// An image sized so the visible part of its sprite fills a target size, turned by a rotation,
// and refitted whenever the sprite or the rotation changes.
class UIImageTightFit : public Engine::UI::Image {
public:
    void SetTargetSize(Platform::Vector2 size) { _targetSize = size; }
    void SetRotation(float degrees) { _uiRotation = degrees; }
    void SetSprite(const Engine::SpritePtr& newSprite);
    void Fit();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Platform::Vector2 _targetSize{100, 100};
    float _uiRotation = 0;
    Engine::SpritePtr _lastSprite;
    float _lastRotation = 0;
};

} // namespace QOVA
