#pragma once
#include "core/helpers/RenderTextureCamera.h"
#include "platform/EnumInfo.h"

namespace QOVA {

// Renders into a small texture of a preset aspect: half the screen's height on desktops, an
// eighth on phones and tablets.
class AspectRatioRenderTextureCamera : public RenderTextureCamera {
public:
    QOVA_NESTED_ENUM(AspectRatio, Aspect1_1 = 0, Aspect4_3 = 1, Aspect16_9 = 2, Aspect21_9 = 3)

    AspectRatio GetAspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(AspectRatio aspect);
    // The size a texture gets for a screen height.
    static Platform::Vector2Int TextureSize(AspectRatio aspect, int screenHeight, bool mobile);

protected:
    Engine::RenderTexturePtr CreateRenderTexture() override;

private:
    AspectRatio _aspectRatio = AspectRatio::Aspect16_9;
    static constexpr float _calculatedRatios[4] = {1.0f, 1.333333f, 1.777778f, 2.333333f};
};

} // namespace QOVA
