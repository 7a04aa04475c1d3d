/*
 * Holds the two controls, the colours and the variants of an overlay row, and shows or hides the
 * row through its canvas. Setup hands over the controls, SetColors the palette and Bind the
 * variants; outside code listens to the two events for the results. The controls and the canvas
 * are raw pointers that this class does not delete, and each may be null.
 */
#pragma once
#include <vector>

#include "characters/ColorOptionsDisplay.h"
#include "characters/CustomizationOverlayData.h"
#include "engine/ui/Dropdown.h"

namespace QOVA {

// The overlay variants of one body-part row, with their colours.
class CharacterOverlayCustomizationDisplay : public Engine::Component {
public:
    void Setup(ColorOptionsDisplay* colorOptionsDisplay, Engine::UI::Dropdown* dropdown, Engine::GameObject* canvas) {
        // Listening again, since a component is enabled as soon as it is added.
        bool listening = IsActiveAndEnabled();
        // Must run before the pointers change, as OnDisable removes the listener from the dropdown
        // it was added to.
        if (listening) OnDisable();
        _colorOptionsDisplay = colorOptionsDisplay;
        _dropdown = dropdown;
        _canvas = canvas;
        if (listening) OnEnable();
    }
    // Takes effect at the next pick, so call it before Bind if the first pick is to offer these
    // colours.
    void SetColors(std::vector<Platform::Color> colors) { _colors = std::move(colors); }
    void Bind(const std::vector<CustomizationOverlayDataPtr>& customizationOverlayDatas);
    void Randomize();
    void Show() { SetCanvas(true); }
    void Hide() { SetCanvas(false); }
    bool IsShown() const { return _canvas && _canvas->ActiveSelf(); }
    Engine::UI::Dropdown* Dropdown() const { return _dropdown; }
    ColorOptionsDisplay* ColorOptions() const { return _colorOptionsDisplay; }

    Platform::Event<int> PickedOverlay;
    Platform::Event<Platform::Color> PickedColor;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetCanvas(bool on) {
        if (_canvas) _canvas->SetActive(on);
    }
    void Pick(int index);

    ColorOptionsDisplay* _colorOptionsDisplay = nullptr;
    Engine::UI::Dropdown* _dropdown = nullptr;
    Engine::GameObject* _canvas = nullptr;
    std::vector<Platform::Color> _colors;
    std::vector<CustomizationOverlayDataPtr> _customizationOverlayDatas;
    int _dropdownListener = 0;
    Platform::Subscription _colorSubscription;
};

} // namespace QOVA
