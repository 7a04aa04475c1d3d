#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/Math.h"

namespace QOVA {

// Scales and centres a scene sprite so its visible part fits a box, whatever its pivot.
class SpriteRendererTightFit : public Engine::Component {
public:
    Platform::Vector2 targetSize{1, 1};
    Platform::Vector3 centerOffset{0, 0, 0};
    Engine::ObjectRef<Engine::SpriteRenderer> spriteRenderer;

    void Fit();

protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override;

private:
    Engine::SpritePtr _previousSprite;
    Platform::Vector2 _previousSize{0, 0};
    float _previousLocalRotZ = 0;
};

} // namespace QOVA
