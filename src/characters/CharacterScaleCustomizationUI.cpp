/*
 * Builds the sliders for the rig's scale customizers and sends their changes back to the scale
 * manager. Setup does the wiring by customization type, and OnDestroy undoes it, dropping the
 * subscriptions before it destroys the slider objects.
 */
#include "characters/CharacterScaleCustomizationUI.h"

#include "characters/ScaleCustomizer.h"
#include "engine/Object.h"

namespace QOVA {

void CharacterScaleCustomizationUI::Setup(CharacterScaleManager* characterScaleManager, SliderTemplate scaleSlider,
                                          Engine::Transform* slidersParent, Engine::UI::Toggle* randomizeToggle) {
    _characterScaleManager = characterScaleManager;
    _randomizeToggle = randomizeToggle;
    if (!_characterScaleManager || !scaleSlider) return;
    for (auto* customizer : _characterScaleManager->ScaleCustomizers()) {
        if (!customizer) continue;
        auto* slider = scaleSlider(slidersParent);
        if (!slider) continue;
        slider->GetGameObject()->SetActive(true);
        // Subscribed before Bind, so that a value the slider may report while binding already
        // reaches the manager.
        _subscriptions.push_back(slider->ChangedValue.Subscribe(
            [this](const CustomizationTypePtr& type, float value) { _characterScaleManager->SetScale(type, value); }));
        slider->Bind(customizer->GetCustomizationType());
        _sliders.push_back(slider);
    }
}

void CharacterScaleCustomizationUI::OnDestroy() {
    _subscriptions.clear();
    while (!_sliders.empty()) {
        Engine::Destroy(_sliders.back()->GetGameObject());
        _sliders.pop_back();
    }
}

} // namespace QOVA
