/*
 * Rebuilds the row of swatches for a new colour list and passes each swatch's pick on through one
 * PickedColor event. The first colour is picked at once, so listeners must subscribe beforehand.
 */
#include "characters/ColorOptionsDisplay.h"

#include "engine/Object.h"

namespace QOVA {

void ColorOptionsDisplay::SetupColorOptionsAndPickFirst(const std::vector<Platform::Color>& colors) {
    while (!_colorButtons.empty()) {
        // The subscription goes before its button, whose event it refers to; both lists stay
        // equally long.
        _buttonSubscriptions.pop_back();
        // At once, so the new swatches take the freed places in the strip.
        Engine::DestroyImmediate(_colorButtons.back()->GetGameObject());
        _colorButtons.pop_back();
    }
    if (_colorOptionButton) {
        for (auto color : colors) {
            auto* button = _colorOptionButton(_colorButtonsParent);
            if (!button) continue;
            button->GetGameObject()->SetActive(true);
            button->SetColor(color);
            _buttonSubscriptions.push_back(
                button->PickedColor.Subscribe([this](Platform::Color c) { PickedColor(c); }));
            _colorButtons.push_back(button);
        }
    }
    if (!_colorButtons.empty()) PickedColor(_colorButtons.front()->Color());
    if (_colorButtons.size() < 2)
        Hide();
    else
        Show();
}

} // namespace QOVA
