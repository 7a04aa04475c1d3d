#pragma once
#include "core/helpers/ISceneLoadedCallback.h"
#include "engine/Component.h"

namespace QOVA {

// Gives its canvas the camera of the scene's harness once the scene has loaded; the canvas
// stays off until then, and works as a screen overlay when no camera is found.
class AssignCameraToCanvas : public Engine::Component, public ISceneLoadedCallback {
public:
    void OnSceneLoaded() override;

protected:
    void Awake() override;
};

} // namespace QOVA
