/*
 * Holds the wiring between a colour row and a character customizer, and listens to the row only
 * while the component is enabled. Setup may be called again with other parts: it stops listening,
 * swaps them and starts again. Randomize obeys the toggle, while RandomizeAll ignores it.
 */
#pragma once
#include <vector>

#include "characters/CharacterCustomizer.h"
#include "characters/ColorOptionsDisplay.h"
#include "engine/ui/Toggle.h"

namespace QOVA {

// The skin-colour row of the customization preview.
class CharacterSkinUI : public Engine::Component {
public:
    void Setup(std::vector<Platform::Color> colors, CharacterCustomizer* characterCustomizer,
               ColorOptionsDisplay* colorOptionsDisplay, Engine::UI::Toggle* randomizeToggle) {
        // Listening again, since a component is enabled as soon as it is added.
        bool listening = IsActiveAndEnabled();
        // Drops the subscription to the old display before the pointer changes.
        if (listening) OnDisable();
        _colors = std::move(colors);
        _characterCustomizer = characterCustomizer;
        _colorOptionsDisplay = colorOptionsDisplay;
        _randomizeToggle = randomizeToggle;
        if (listening) OnEnable();
    }
    void Randomize() {
        // Without a toggle, or with it off, the colour stays.
        if (_randomizeToggle && _randomizeToggle->IsOn()) RandomizeAll();
    }
    void RandomizeAll();

protected:
    void OnEnable() override;
    void OnDisable() override { _subscription = {}; }

private:
    void Apply(Platform::Color color);

    std::vector<Platform::Color> _colors;
    CharacterCustomizer* _characterCustomizer = nullptr;
    ColorOptionsDisplay* _colorOptionsDisplay = nullptr;
    Engine::UI::Toggle* _randomizeToggle = nullptr;
    Platform::Subscription _subscription;
};

} // namespace QOVA
