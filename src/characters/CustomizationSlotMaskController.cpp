/*
 * Copies the watched renderer's sprite to the mask whenever the slot reports a change on that
 * renderer.
 */
#include "characters/CustomizationSlotMaskController.h"

namespace QOVA {

void CustomizationSlotMaskController::Setup(CustomizationSlot* slot, Engine::SpriteRenderer* spriteRenderer,
                                            Engine::ISpriteDisplay* spriteMask) {
    _slot = slot;
    _spriteRenderer = spriteRenderer;
    _spriteMask = spriteMask;
    if (IsActiveAndEnabled()) OnEnable();
}

// Setup calls this again when the component is already enabled, so the subscription to the former
// slot has to go first.
void CustomizationSlotMaskController::OnEnable() {
    _subscription.Reset();
    if (_slot)
        _subscription = _slot->ChangedRendererSprite.Subscribe(
            [this](CustomizationSpriteRenderer* record) { OnCustomizationSlotChangedRendererSprite(record); });
}

// The slot reports changes of its other records too; those are skipped here.
void CustomizationSlotMaskController::OnCustomizationSlotChangedRendererSprite(CustomizationSpriteRenderer* record) {
    if (!record || record->SpriteRenderer() != _spriteRenderer || !_spriteMask) return;
    _spriteMask->SetDisplayedSprite(_spriteRenderer ? _spriteRenderer->GetSprite() : nullptr);
}

} // namespace QOVA
