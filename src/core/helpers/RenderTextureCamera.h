#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
class Camera;
}

namespace QOVA {

// A camera that renders into a texture it owns, rebuilt whenever the screen size changes.
// Users show the texture in an image and follow each rebuild through OnRenderTextureUpdated.
class RenderTextureCamera : public Engine::Component {
public:
    const Engine::RenderTexturePtr& RenderTexture() const { return _renderTexture; }
    void UpdateRenderTexture();

    Engine::Event<const Engine::RenderTexturePtr&> OnRenderTextureUpdated;

protected:
    virtual Engine::RenderTexturePtr CreateRenderTexture() = 0;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Engine::RenderTexturePtr _renderTexture;
    Engine::Camera* _camera = nullptr;
    int _previousWidth = 0;
    int _previousHeight = 0;
};

} // namespace QOVA
