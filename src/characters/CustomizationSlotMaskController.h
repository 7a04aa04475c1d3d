#pragma once
#include "characters/CustomizationSlot.h"
#include "engine/Component.h"
#include "engine/render/ISpriteDisplay.h"

namespace QOVA {

// Keeps a mask's sprite equal to the sprite of one renderer of a slot, so the sprites masked by it
// show only inside the shape that renderer shows now.
class CustomizationSlotMaskController : public Engine::Component {
public:
    void Setup(CustomizationSlot* slot, Engine::SpriteRenderer* spriteRenderer, Engine::ISpriteDisplay* spriteMask);

protected:
    void OnEnable() override;
    void OnDisable() override { _subscription.Reset(); }

private:
    void OnCustomizationSlotChangedRendererSprite(CustomizationSpriteRenderer* record);

    CustomizationSlot* _slot = nullptr;
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
    Engine::ISpriteDisplay* _spriteMask = nullptr;
    Engine::Subscription _subscription;
};

} // namespace QOVA
