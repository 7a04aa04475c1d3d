#pragma once
#include <functional>
#include <vector>

#include "characters/ColorOptionButton.h"
#include "engine/GameObject.h"

namespace QOVA {

// A row of colour swatches; a single colour is applied without showing the row.
class ColorOptionsDisplay : public Engine::Component {
public:
    // Makes one swatch under the given parent (the template of the row).
    using ButtonTemplate = std::function<ColorOptionButton*(Engine::Transform* parent)>;
    void Setup(ButtonTemplate colorOptionButton, Engine::Transform* colorButtonsParent, Engine::GameObject* canvas) {
        _colorOptionButton = std::move(colorOptionButton);
        _colorButtonsParent = colorButtonsParent;
        _canvas = canvas;
    }
    void SetupColorOptionsAndPickFirst(const std::vector<Platform::Color>& colors);
    void Show() { SetCanvas(true); }
    void Hide() { SetCanvas(false); }
    bool IsShown() const { return _canvas && _canvas->ActiveSelf(); }
    const std::vector<ColorOptionButton*>& ColorButtons() const { return _colorButtons; }
    Platform::Event<Platform::Color> PickedColor;

private:
    void SetCanvas(bool on) {
        if (_canvas) _canvas->SetActive(on);
    }
    ButtonTemplate _colorOptionButton;
    Engine::Transform* _colorButtonsParent = nullptr;
    Engine::GameObject* _canvas = nullptr;
    std::vector<ColorOptionButton*> _colorButtons;
    std::vector<Platform::Subscription> _buttonSubscriptions;
};

} // namespace QOVA
