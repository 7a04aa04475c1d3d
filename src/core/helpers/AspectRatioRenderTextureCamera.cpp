/*
 * Sizes the camera's texture from a preset ratio and the screen height. A changed preset rebuilds
 * it at once through the base class, which also calls CreateRenderTexture when the screen size
 * changes.
 */
#include "core/helpers/AspectRatioRenderTextureCamera.h"

#include "core/toolbox/MathToolbox.h"
#include "engine/Screen.h"
#include "engine/render/Graphics.h"

namespace QOVA {

void AspectRatioRenderTextureCamera::SetAspectRatio(AspectRatio aspect) {
    if (aspect == _aspectRatio) return;
    _aspectRatio = aspect;
    UpdateRenderTexture();
}

Platform::Vector2Int AspectRatioRenderTextureCamera::TextureSize(AspectRatio aspect, int screenHeight, bool mobile) {
    int index = static_cast<int>(aspect);
    // An out-of-range value falls back to 16:9.
    if (index < 0 || index > 3) index = 2;
    int height = screenHeight / (mobile ? 8 : 2);
    // On a 1080-high desktop screen 16:9 gives height 540, and 1.777778 * 540 is just over 960,
    // rounded to the even width 960.
    int width = VXToolbox::MathToolbox::RoundToNearestMultipleOfFactor(_calculatedRatios[index] * height, 2,
                                                                       VXToolbox::MidpointRounding::AwayFromZero);
    return {width, height};
}

Engine::RenderTexturePtr AspectRatioRenderTextureCamera::CreateRenderTexture() {
    auto size = TextureSize(_aspectRatio, Engine::Screen::Height(), Engine::Graphics::IsMobilePlatform());
    return std::make_shared<Engine::RenderTexture>(size.x, size.y, 24);
}

} // namespace QOVA
