#pragma once
#include "core/story/SceneNodeHandlerBase.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace QOVA {

// The base of the game's story handlers placed in a screen's scene. The screen sets it up with its
// story manager (or a child story's context) as register; the kinds it registered there are removed
// on clean-up and, at the latest, when the component is destroyed.
class SceneNodeHandler : public Engine::Component, public SceneNodeHandlerBase {
public:
    // Called with the screen's root object once the screen's scene has loaded.
    virtual void OnSceneLoaded(Engine::GameObject* /*sceneRootGO*/) {}

protected:
    void OnDestroy() override;
};

} // namespace QOVA
