/*
 * Runs one row of the preview by passing the user's choices on to the character customizer. Bind
 * loads the options of a type; later dropdown changes go through ShowCustomization, which applies
 * the chosen data and refreshes the colour and overlay controls. Colour and overlay picks arrive
 * through the subscriptions made in OnEnable and dropped in OnDisable. Both paths rely on
 * _customizationType and on the dropdown's index, which has to stay in step with
 * _characterCustomizationDatas.
 */
#include "characters/CharacterCustomizationDisplay.h"

#include "characters/CharacterRandom.h"
#include "characters/PreviewIndex.h"

namespace QOVA {

void CharacterCustomizationDisplay::OnEnable() {
    auto* customizer = _parts.characterCustomizer;
    if (_parts.dropdown)
        _dropdownListener = _parts.dropdown->onValueChanged.AddListener(
            [this](int) { ShowCustomization(SelectedData()); });
    // Without a customizer the dropdown still updates the row, but colour and overlay picks have
    // no receiver. The handlers below capture this pointer yet read _customizationType when they
    // run, so a later Bind redirects them without subscribing again.
    if (!customizer) return;
    if (_parts.colorOptionsDisplay)
        _subscriptions.push_back(_parts.colorOptionsDisplay->PickedColor.Subscribe(
            [this, customizer](Platform::Color c) { customizer->SetCustomizationColor(_customizationType, c); }));
    if (_parts.secondColorOptionsDisplay)
        _subscriptions.push_back(_parts.secondColorOptionsDisplay->PickedColor.Subscribe(
            [this, customizer](Platform::Color c) { customizer->SetSecondCustomizationColor(_customizationType, c); }));
    if (auto* overlay = _parts.overlayCustomizationDisplay) {
        _subscriptions.push_back(overlay->PickedOverlay.Subscribe([this, customizer](int index) {
            if (auto data = SelectedData()) customizer->ApplyOverlay(data, index);
        }));
        _subscriptions.push_back(overlay->PickedColor.Subscribe(
            [this, customizer](Platform::Color c) { customizer->SetOverlayColor(_customizationType, c); }));
    }
}

void CharacterCustomizationDisplay::OnDisable() {
    if (_parts.dropdown) _parts.dropdown->onValueChanged.RemoveListener(_dropdownListener);
    _subscriptions.clear();
}

void CharacterCustomizationDisplay::Bind(const CustomizationTypePtr& customizationType,
                                         const std::vector<CustomizationDataPtr>& datas,
                                         const CustomizationDataPtr& startCustomizationData) {
    _customizationType = customizationType;
    _characterCustomizationDatas = datas;
    int index = -1;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < datas.size(); ++i) {
        // A null entry still gets an empty name, so that positions in the dropdown match positions
        // in datas.
        names.push_back(datas[i] ? datas[i]->Name() : std::string());
        // The loop does not stop at a match, so the last one wins: without start data, "Hat",
        // "Empty A", "Empty B" give index 2. The search is case-sensitive, and no match falls back
        // to 0.
        if (startCustomizationData) {
            if (datas[i] == startCustomizationData) index = static_cast<int>(i);
        } else if (names.back().find("Empty") != std::string::npos) {
            index = static_cast<int>(i);
        }
    }
    if (index < 0) index = 0;
    if (_parts.dropdown) {
        _parts.dropdown->ClearOptions();
        _parts.dropdown->AddOptions(names);
        // Set without notifying because ShowCustomization is called directly below, which also
        // works while the dropdown listener is detached.
        _parts.dropdown->SetValueWithoutNotify(index);
    }
    ShowCustomization(SelectedData());
    if (_parts.header) _parts.header->SetText(TypeName(_customizationType));
    // The last colour is kept for the randomise commands.
    if (!_colors.empty() && _parts.characterCustomizer)
        _parts.characterCustomizer->SetCustomizationColor(
            _customizationType, _colors[CharacterRandom().Range(0, static_cast<int>(_colors.size()) - 1)]);
}

void CharacterCustomizationDisplay::ShowCustomization(const CustomizationDataPtr& data) {
    if (!data) return;
    if (_parts.colorOptionsDisplay) _parts.colorOptionsDisplay->SetupColorOptionsAndPickFirst(_colors);
    if (auto* second = _parts.secondColorOptionsDisplay) {
        if (!data->CustomizationSecondSprites().empty()) {
            second->Show();
            second->SetupColorOptionsAndPickFirst(_colors);
        } else {
            second->Hide();
        }
    }
    if (_parts.characterCustomizer) _parts.characterCustomizer->ApplyCustomization(data);
    if (_parts.overlayCustomizationDisplay) _parts.overlayCustomizationDisplay->Bind(data->OverlayDatas());
}

CustomizationDataPtr CharacterCustomizationDisplay::SelectedData() const {
    int index = SelectedIndex();
    // Covers an empty list too, where index 0 is already out of range; ShowCustomization returns
    // early on the null.
    if (index < 0 || index >= static_cast<int>(_characterCustomizationDatas.size())) return nullptr;
    return _characterCustomizationDatas[index];
}

void CharacterCustomizationDisplay::Select(int index) {
    int count = static_cast<int>(_characterCustomizationDatas.size());
    if (count == 0 || !_parts.dropdown) return;
    _parts.dropdown->SetValue(MovedPreviewIndex(index, count, 0));
}

void CharacterCustomizationDisplay::Randomize() {
    if (_parts.randomizeToggle && _parts.randomizeToggle->IsOn()) RandomizeAll();
}

void CharacterCustomizationDisplay::RandomizeAll() {
    int count = static_cast<int>(_characterCustomizationDatas.size());
    // The option is drawn before the colour, so that the random colour is applied after the option
    // change.
    if (count > 0 && _parts.dropdown) _parts.dropdown->SetValue(CharacterRandom().Range(0, count));
    // The result indexes _colors directly, so Range has to leave out its upper bound: 4 colours
    // need 0 to 3.
    if (!_colors.empty() && _parts.characterCustomizer)
        _parts.characterCustomizer->SetCustomizationColor(
            _customizationType, _colors[CharacterRandom().Range(0, static_cast<int>(_colors.size()))]);
    if (_parts.overlayCustomizationDisplay) _parts.overlayCustomizationDisplay->Randomize();
}

} // namespace QOVA
