/*
 * Swaps the extra base scale on a customizer when the slot reports a changed sprite. A change
 * first takes back the scale of the previous entry, then looks the new sprite up and adds its
 * scale if it is listed, so scales replace each other instead of stacking.
 */
#include "characters/CustomizationSlotScale.h"

#include "characters/SpriteHelpers.h"

namespace QOVA {

void CustomizationSlotScale::Setup(CustomizationSlot* slot, ScaleCustomizer* customizer,
                                   std::vector<SpriteScale> spriteScales) {
    _customizationSlot = slot;
    _scaleCustomizer = customizer;
    _spriteScales = std::move(spriteScales);
    // An enabled component may have run OnEnable before it had a slot, so it subscribes again
    // here.
    if (IsActiveAndEnabled()) OnEnable();
}

void CustomizationSlotScale::OnEnable() {
    _subscription.Reset();
    if (_customizationSlot)
        _subscription = _customizationSlot->ChangedRendererSprite.Subscribe(
            [this](CustomizationSpriteRenderer* record) { OnChangedRendererSprite(record); });
}

bool CustomizationSlotScale::TryGetSpriteScale(const Engine::SpritePtr& sprite, const SpriteScale*& entry) const {
    for (auto& candidate : _spriteScales)
        if (SpriteHelpers::IsSprite(candidate.Sprite, sprite)) {
            entry = &candidate;
            return true;
        }
    entry = nullptr;
    return false;
}

void CustomizationSlotScale::OnChangedRendererSprite(CustomizationSpriteRenderer* record) {
    if (!_scaleCustomizer || !record) return;
    if (_currentSpriteScale) _scaleCustomizer->RemoveBaseScale(_spriteScales[*_currentSpriteScale].AddedScale);
    _currentSpriteScale.reset();
    const SpriteScale* entry = nullptr;
    if (TryGetSpriteScale(record->Sprite(), entry)) {
        // The distance from the start of the table is the index: a match on the third entry stores
        // 2.
        _currentSpriteScale = static_cast<std::size_t>(entry - _spriteScales.data());
        _scaleCustomizer->AddBaseScale(entry->AddedScale);
    }
}

} // namespace QOVA
