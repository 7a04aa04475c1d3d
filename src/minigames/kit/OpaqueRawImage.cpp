/*
 * Picks the blend mode of a raw image's picture again on each update, from the alpha of the image,
 * its cross-fade tint and the canvas groups above it.
 */
#include "minigames/kit/OpaqueRawImage.h"

#include <SDL.h>

#include "engine/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"

namespace QOVA {

void OpaqueRawImage::Apply(Engine::UI::RawImage* image) {
    Engine::RenderTexture* picture = image ? image->renderTexture.get() : nullptr;
    // Without a created picture there is no native texture to set a mode on.
    if (!picture || !picture->IsCreated()) return;
    bool opaque = image->GetColor().a >= 1 && image->CrossFadeTint().a >= 1;
    for (Engine::UI::CanvasGroup* group : image->GetGameObject()->GetComponentsInParent<Engine::UI::CanvasGroup>())
        opaque = opaque && group->alpha >= 1;
    SDL_SetTextureBlendMode(picture->Native(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void OpaqueRawImage::Update() { Apply(GetComponent<Engine::UI::RawImage>()); }

} // namespace QOVA
