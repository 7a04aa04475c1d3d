/*
 * Draws one textured quad over its rectangle; a set render texture wins over the plain one, even
 * while it has nothing native to show.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void RawImage::Submit(UIDrawContext& context) {
    RectTransform* rt = Rectangle();
    if (!rt) return;
    SDL_Texture* native = renderTexture ? renderTexture->Native() : texture ? texture->Native() : nullptr;
    if (!native) return; // nothing to show yet
    AddQuad(context, native, rt->GetRect(), uvRect, DrawColor(context));
}

} // namespace Engine::UI
