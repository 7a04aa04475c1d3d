/*
 * Recolours up to two renderers from a slot's base colour and the character's skin colour. A
 * colour set for the slot's type is stored first, and a change of skin mixes again from that
 * stored colour. Both events are heard only while the component is enabled.
 */
#include "characters/SlotSkinColorMixer.h"

#include <algorithm>

namespace QOVA {

void SlotSkinColorMixer::Setup(CharacterSkin* skin, CharacterCustomizer* customizer, CustomizationSlot* slot,
                               Engine::SpriteRenderer* renderer, Engine::SpriteRenderer* secondRenderer,
                               float startDarkenValue, float skinColorAmountApplied) {
    _skin = skin;
    _characterCustomizer = customizer;
    _customizationSlot = slot;
    _spriteRenderer = renderer;
    _secondSpriteRenderer = secondRenderer;
    _startDarkenValue = startDarkenValue;
    _skinColorAmountApplied = skinColorAmountApplied;
    // An enabled component must subscribe again here, because its sources may just have been
    // replaced.
    if (IsActiveAndEnabled()) OnEnable();
}

void SlotSkinColorMixer::OnEnable() {
    // Dropping the old subscriptions first keeps a repeated call from handling each event twice.
    OnDisable();
    if (_characterCustomizer)
        _colorSubscription = _characterCustomizer->SetColor.Subscribe(
            [this](const CustomizationTypePtr& type, Platform::Color color) { OnCustomizerSetColor(type, color); });
    if (_skin) _skinSubscription = _skin->ChangedColor.Subscribe([this] { UpdateColor(); });
}

void SlotSkinColorMixer::OnDisable() {
    _colorSubscription.Reset();
    _skinSubscription.Reset();
}

void SlotSkinColorMixer::OnCustomizerSetColor(const CustomizationTypePtr& type, Platform::Color color) {
    if (!_customizationSlot || type != _customizationSlot->GetCustomizationType()) return;
    _currentBaseColor = color;
    UpdateColor();
}

void SlotSkinColorMixer::UpdateColor() {
    if (!_skin || !_spriteRenderer) return;
    auto s = _skin->Color;
    auto b = _currentBaseColor;
    // Average skin brightness, raised slightly so that it stays above zero even for black.
    float v = (s.r + s.g + s.b) / 3 + 0.001f;
    Platform::Color mixed = b;
    if (v <= _startDarkenValue) {
        // The darkening grows from 0 at the threshold to 1 at black. With threshold 0.5, amount
        // 0.5 and skin channels of 0.249, v is 0.25, t is 0.5 and d is 0.25, so a base channel of
        // 0.8 becomes about 0.65. A zero threshold is tested apart to avoid dividing by zero.
        float t = _startDarkenValue == 0 ? 0
                                         : std::clamp((v - _startDarkenValue) / (0 - _startDarkenValue), 0.0f, 1.0f);
        float d = std::clamp(t * _skinColorAmountApplied, 0.0f, 1.0f);
        mixed = Platform::Color(b.r * (1 + (s.r - 1) * d), b.g * (1 + (s.g - 1) * d), b.b * (1 + (s.b - 1) * d), b.a);
    }
    _spriteRenderer->color = mixed;
    // On both paths, so a lighter skin after a dark one does not leave the second renderer darkened.
    if (_secondSpriteRenderer)
        _secondSpriteRenderer->color = Platform::Color(mixed.r * 0.5f, mixed.g * 0.5f, mixed.b * 0.5f, b.a);
}

} // namespace QOVA
