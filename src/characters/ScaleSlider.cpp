/*
 * Passes slider movements on through ChangedValue, tagged with the bound customization type, while
 * the component is enabled.
 */
#include "characters/ScaleSlider.h"

#include "characters/CharacterRandom.h"

namespace QOVA {

void ScaleSlider::OnEnable() {
    if (_slider)
        _sliderListener = _slider->onValueChanged.AddListener(
            [this](float value) { ChangedValue(_customizationType, value); });
}

void ScaleSlider::OnDisable() {
    if (_slider) _slider->onValueChanged.RemoveListener(_sliderListener);
}

void ScaleSlider::Bind(const CustomizationTypePtr& customizationType) {
    // Stored before SetValue, so a change raised by that call already carries the new type.
    _customizationType = customizationType;
    if (_label) _label->SetText(TypeName(customizationType));
    if (_slider) _slider->SetValue(0.5f);
}

void ScaleSlider::Randomize() {
    if (_slider) _slider->SetValue(CharacterRandom().Value());
}

} // namespace QOVA
