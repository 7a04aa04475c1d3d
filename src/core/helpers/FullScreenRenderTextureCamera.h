#pragma once
#include "core/helpers/RenderTextureCamera.h"

namespace QOVA {

// Renders into a texture of the screen's size.
class FullScreenRenderTextureCamera : public RenderTextureCamera {
protected:
    Engine::RenderTexturePtr CreateRenderTexture() override;
};

} // namespace QOVA
