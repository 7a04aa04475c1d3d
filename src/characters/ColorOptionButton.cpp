/*
 * Turns a click on the swatch's button into PickedColor, with the image's colour at that moment.
 */
#include "characters/ColorOptionButton.h"

namespace QOVA {

void ColorOptionButton::OnEnable() {
    if (_button) _clickListener = _button->onClick.AddListener([this] { PickedColor(Color()); });
}

void ColorOptionButton::OnDisable() {
    if (_button) _button->onClick.RemoveListener(_clickListener);
}

} // namespace QOVA
