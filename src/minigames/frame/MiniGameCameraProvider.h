#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Camera.h"

namespace QOVA {

// Tells the dilemma host which camera draws a world-space mini-game over the restaurant.
class MiniGameCameraProvider : public Engine::Component {
public:
    Engine::Camera* Camera() const { return _camera.Get(); }
    void SetCamera(Engine::Camera* camera) { _camera = camera; }

private:
    Engine::ObjectRef<Engine::Camera> _camera;
};

} // namespace QOVA
