/*
 * Turns the choices made in a dropdown and a colour picker into the PickedOverlay and PickedColor
 * events. Bind refills the dropdown and picks the first variant, while OnEnable wires both
 * controls so that a later dropdown choice takes the same route through Pick. Each pick also sets
 * the colour options up anew, which returns them to their first colour.
 */
#include "characters/CharacterOverlayCustomizationDisplay.h"

#include <string>

#include "characters/CharacterRandom.h"

namespace QOVA {

void CharacterOverlayCustomizationDisplay::OnEnable() {
    if (_dropdown) _dropdownListener = _dropdown->onValueChanged.AddListener([this](int index) { Pick(index); });
    if (_colorOptionsDisplay)
        _colorSubscription = _colorOptionsDisplay->PickedColor.Subscribe(
            [this](Platform::Color color) { PickedColor(color); });
}

void CharacterOverlayCustomizationDisplay::OnDisable() {
    if (_dropdown) _dropdown->onValueChanged.RemoveListener(_dropdownListener);
    _colorSubscription = {};
}

void CharacterOverlayCustomizationDisplay::Bind(
    const std::vector<CustomizationOverlayDataPtr>& customizationOverlayDatas) {
    _customizationOverlayDatas = customizationOverlayDatas;
    if (_dropdown) {
        _dropdown->ClearOptions();
        std::vector<std::string> names;
        for (std::size_t i = 0; i < _customizationOverlayDatas.size(); ++i) names.push_back(std::to_string(i));
        _dropdown->AddOptions(names);
        // Set without notice, since Pick(0) below announces the first variant itself, with or
        // without a dropdown.
        _dropdown->SetValueWithoutNotify(0);
    }
    if (!_customizationOverlayDatas.empty()) Pick(0);
    // A single variant still counts when it has something to draw; one empty or null entry hides
    // the row.
    bool worthShowing = _customizationOverlayDatas.size() >= 2 ||
                        (!_customizationOverlayDatas.empty() && _customizationOverlayDatas.front() &&
                         !_customizationOverlayDatas.front()->IsEmpty());
    if (worthShowing)
        Show();
    else
        Hide();
}

void CharacterOverlayCustomizationDisplay::Pick(int index) {
    PickedOverlay(index);
    if (_colorOptionsDisplay) _colorOptionsDisplay->SetupColorOptionsAndPickFirst(_colors);
}

void CharacterOverlayCustomizationDisplay::Randomize() {
    // The last variant and the last colour are never drawn here.
    int variants = static_cast<int>(_customizationOverlayDatas.size());
    int variant = CharacterRandom().Range(0, variants - 1);
    // The variant goes first: its listener runs Pick, which returns the colours to the first one,
    // so the drawn colour must be announced afterwards to last.
    if (_dropdown && variants > 0) _dropdown->SetValue(variant);
    if (_colors.empty()) return;
    PickedColor(_colors[CharacterRandom().Range(0, static_cast<int>(_colors.size()) - 1)]);
}

} // namespace QOVA
