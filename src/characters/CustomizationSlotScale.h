/*
 * Declares a component that listens to one slot and passes the scale listed for the shown sprite
 * to a customizer.
 */
#pragma once
#include <optional>
#include <vector>

#include "characters/CustomizationSlot.h"
#include "characters/ScaleCustomizer.h"
#include "engine/Component.h"

namespace QOVA {

struct SpriteScale {
    Engine::SpritePtr Sprite;
    Platform::Vector2 AddedScale;
};

// Adds the extra scale of the sprite its slot shows last to a proportion.
class CustomizationSlotScale : public Engine::Component {
public:
    void Setup(CustomizationSlot* slot, ScaleCustomizer* customizer, std::vector<SpriteScale> spriteScales);
    // On success entry points into this component's own table and is valid only until Setup
    // replaces it; on a miss it is null.
    bool TryGetSpriteScale(const Engine::SpritePtr& sprite, const SpriteScale*& entry) const;

protected:
    void OnEnable() override;
    void OnDisable() override { _subscription.Reset(); }

private:
    void OnChangedRendererSprite(CustomizationSpriteRenderer* record);

    CustomizationSlot* _customizationSlot = nullptr;
    ScaleCustomizer* _scaleCustomizer = nullptr;
    std::vector<SpriteScale> _spriteScales;
    // Index into _spriteScales, remembered so the same scale can be removed later.
    std::optional<std::size_t> _currentSpriteScale;
    Engine::Subscription _subscription;
};

} // namespace QOVA
