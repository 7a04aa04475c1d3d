#pragma once
#include "characters/CustomizationType.h"
#include "engine/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "platform/Event.h"

namespace QOVA {

// One proportion slider of the customization preview.
class ScaleSlider : public Engine::Component {
public:
    void Setup(Engine::UI::Label* label, Engine::UI::Slider* slider) {
        // Listening again, since a component is enabled as soon as it is added.
        bool listening = IsActiveAndEnabled();
        if (listening) OnDisable();
        _label = label;
        _slider = slider;
        if (listening) OnEnable();
    }
    void Bind(const CustomizationTypePtr& customizationType);
    void Randomize();
    Engine::UI::Slider* Slider() const { return _slider; }
    const CustomizationTypePtr& GetCustomizationType() const { return _customizationType; }
    Platform::Event<CustomizationTypePtr, float> ChangedValue;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::UI::Label* _label = nullptr;
    Engine::UI::Slider* _slider = nullptr;
    CustomizationTypePtr _customizationType;
    int _sliderListener = 0;
};

} // namespace QOVA
