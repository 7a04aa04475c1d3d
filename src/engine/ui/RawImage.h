#pragma once
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

// A texture (a render texture, or a plain one) drawn over its rectangle; uvRect picks the part
// shown (0..1 from the texture's top-left).
class RawImage : public Graphic {
public:
    RenderTexturePtr renderTexture;
    TexturePtr texture;
    Platform::Rect uvRect{0, 0, 1, 1};

    void Submit(UIDrawContext& context) override;
};

} // namespace Engine::UI
