#pragma once
#include "engine/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace QOVA {

// One colour swatch of the preview screens.
class ColorOptionButton : public Engine::Component {
public:
    void Setup(Engine::UI::Image* colorImage, Engine::UI::Button* button) {
        // Listening again, since a component is enabled as soon as it is added.
        bool listening = IsActiveAndEnabled();
        if (listening) OnDisable();
        _colorImage = colorImage;
        _button = button;
        if (listening) OnEnable();
    }
    Platform::Color Color() const { return _colorImage ? _colorImage->GetColor() : Platform::Color::Clear(); }
    void SetColor(Platform::Color color) {
        if (_colorImage) _colorImage->SetColor(color);
    }
    Engine::UI::Button* GetButton() const { return _button; }
    Platform::Event<Platform::Color> PickedColor;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::UI::Image* _colorImage = nullptr;
    Engine::UI::Button* _button = nullptr;
    int _clickListener = 0;
};

} // namespace QOVA
