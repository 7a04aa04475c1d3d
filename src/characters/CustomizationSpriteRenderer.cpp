/*
 * Passes sprite, color and visibility on to one engine sprite renderer. Without an engine
 * renderer, reads give null or 0 and writes to it are skipped. Visibility follows from the list of
 * hiders, which Hide and Show edit before setting the enabled flag.
 */
#include "characters/CustomizationSpriteRenderer.h"

#include <algorithm>

namespace QOVA {

CustomizationSpriteRenderer::CustomizationSpriteRenderer(Engine::SpriteRenderer* spriteRenderer, SpriteType spriteType,
                                                         std::int32_t spriteIndex, SpriteSorting sorting)
    : _spriteRenderer(spriteRenderer), _spriteType(spriteType), _spriteIndex(spriteIndex), _sorting(sorting) {}

Engine::SpritePtr CustomizationSpriteRenderer::Sprite() const {
    return _spriteRenderer ? _spriteRenderer->GetSprite() : nullptr;
}

int CustomizationSpriteRenderer::SpriteRendererSortingOrder() const {
    return _spriteRenderer ? _spriteRenderer->SortingOrder() : 0;
}

void CustomizationSpriteRenderer::Hide(const void* hider) {
    // A hider is listed once, so two Hide calls from it need a single Show.
    if (!IsHiddenBy(hider)) _hiders.push_back(hider);
    UpdateSpriteRendererEnabled();
}

void CustomizationSpriteRenderer::Show(const void* hider) {
    std::erase(_hiders, hider);
    UpdateSpriteRendererEnabled();
}

bool CustomizationSpriteRenderer::IsHiddenBy(const void* hider) const {
    return std::find(_hiders.begin(), _hiders.end(), hider) != _hiders.end();
}

void CustomizationSpriteRenderer::UpdateSpriteRendererEnabled() {
    if (_spriteRenderer) _spriteRenderer->SetEnabled(_hiders.empty());
}

void CustomizationSpriteRenderer::SetSprite(const Engine::SpritePtr& sprite) {
    if (_spriteRenderer) _spriteRenderer->SetSprite(sprite);
    // Raised after the write, so a listener that calls Sprite() gets the new one; setting the same
    // sprite again also raises it.
    ChangedSprite.Invoke(this);
}

void CustomizationSpriteRenderer::SetColor(Platform::Color color) {
    if (_spriteRenderer) _spriteRenderer->color = color;
}

} // namespace QOVA
