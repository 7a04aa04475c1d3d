/*
 * Declares a component that tints a slot's renderers by skin brightness, driven by colour and skin
 * events once Setup has supplied its sources.
 */
#pragma once
#include "characters/CharacterCustomizer.h"
#include "characters/CharacterSkin.h"
#include "engine/Component.h"

namespace QOVA {

// Darkens a slot's first colour toward the skin colour on dark skins (lips, stubble).
class SlotSkinColorMixer : public Engine::Component {
public:
    void Setup(CharacterSkin* skin, CharacterCustomizer* customizer, CustomizationSlot* slot,
               Engine::SpriteRenderer* renderer, Engine::SpriteRenderer* secondRenderer, float startDarkenValue,
               float skinColorAmountApplied);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCustomizerSetColor(const CustomizationTypePtr& type, Platform::Color color);
    void UpdateColor();

    // Skin brightness above this leaves the base colour unmixed.
    float _startDarkenValue = 0.5f;
    // Upper limit of the mix, reached as the skin nears black.
    float _skinColorAmountApplied = 0.5f;
    CharacterSkin* _skin = nullptr;
    CharacterCustomizer* _characterCustomizer = nullptr;
    CustomizationSlot* _customizationSlot = nullptr;
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
    Engine::SpriteRenderer* _secondSpriteRenderer = nullptr;
    // Kept unmixed, so that repeated skin changes start from the slot's own colour and do not
    // darken it further each time.
    Platform::Color _currentBaseColor = Platform::Color::Clear();
    Engine::Subscription _colorSubscription;
    Engine::Subscription _skinSubscription;
};

} // namespace QOVA
