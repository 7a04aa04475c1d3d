/*
 * Passes skin colours, picked from the swatch row or drawn at random from the same list, to the
 * skin of the customizer's character.
 */
#include "characters/CharacterSkinUI.h"

#include "characters/CharacterRandom.h"
#include "characters/CharacterSkin.h"

namespace QOVA {

void CharacterSkinUI::OnEnable() {
    if (!_colorOptionsDisplay) return;
    _subscription = _colorOptionsDisplay->PickedColor.Subscribe([this](Platform::Color color) { Apply(color); });
    // Subscribed before this call, which raises PickedColor for the first colour at once; a later
    // subscription would miss it.
    _colorOptionsDisplay->SetupColorOptionsAndPickFirst(_colors);
}

void CharacterSkinUI::RandomizeAll() {
    if (!_colors.empty()) Apply(_colors[CharacterRandom().Range(0, static_cast<int>(_colors.size()))]);
}

void CharacterSkinUI::Apply(Platform::Color color) {
    if (_characterCustomizer && _characterCustomizer->GetCharacterSkin())
        _characterCustomizer->GetCharacterSkin()->ApplyBodyColor(color);
}

} // namespace QOVA
