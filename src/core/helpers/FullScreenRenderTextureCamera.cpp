/*
 * Supplies the texture the base camera asks for at start and after each screen resize.
 */
#include "core/helpers/FullScreenRenderTextureCamera.h"

#include "engine/Screen.h"

namespace QOVA {

Engine::RenderTexturePtr FullScreenRenderTextureCamera::CreateRenderTexture() {
    return std::make_shared<Engine::RenderTexture>(Engine::Screen::Width(), Engine::Screen::Height(), 24);
}

} // namespace QOVA
