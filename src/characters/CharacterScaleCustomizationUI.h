#pragma once
#include <functional>
#include <vector>

#include "characters/CharacterScaleManager.h"
#include "characters/ScaleSlider.h"
#include "engine/ui/Toggle.h"

namespace QOVA {

// One slider per scalable part of the rig, in the scale manager's order.
class CharacterScaleCustomizationUI : public Engine::Component {
public:
    // Makes one slider under the panel (the template of the panel).
    using SliderTemplate = std::function<ScaleSlider*(Engine::Transform* parent)>;
    void Setup(CharacterScaleManager* characterScaleManager, SliderTemplate scaleSlider,
               Engine::Transform* slidersParent, Engine::UI::Toggle* randomizeToggle);
    void Randomize() {
        if (_randomizeToggle && _randomizeToggle->IsOn()) RandomizeAll();
    }
    void RandomizeAll() {
        for (auto* slider : _sliders) slider->Randomize();
    }
    const std::vector<ScaleSlider*>& Sliders() const { return _sliders; }

protected:
    void OnDestroy() override;

private:
    CharacterScaleManager* _characterScaleManager = nullptr;
    Engine::UI::Toggle* _randomizeToggle = nullptr;
    std::vector<ScaleSlider*> _sliders;
    std::vector<Platform::Subscription> _subscriptions;
};

} // namespace QOVA
