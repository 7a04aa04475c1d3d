/*
 * Ties a dropdown, colour pickers and an overlay picker to one customization type and forwards
 * what is chosen to a CharacterCustomizer. Setup supplies the controls and SetColors the palette;
 * both belong before Bind, which reads them while filling the row. The row keeps no selected index
 * of its own: SelectedIndex reads the dropdown, and SelectedData and the stepping methods build on
 * it.
 */
#pragma once
#include <vector>

#include "characters/CharacterCustomizer.h"
#include "characters/CharacterOverlayCustomizationDisplay.h"
#include "characters/ColorOptionsDisplay.h"
#include "characters/CustomizationData.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace QOVA {

// One body-part row of the customization preview: its options, colours, second colours and overlays.
class CharacterCustomizationDisplay : public Engine::Component {
public:
    // Each pointer may be null and is tested before use, so a row can leave controls out. The row
    // does not delete them.
    struct Parts {
        CharacterCustomizer* characterCustomizer = nullptr;
        Engine::UI::Label* header = nullptr;
        Engine::UI::Dropdown* dropdown = nullptr;
        ColorOptionsDisplay* colorOptionsDisplay = nullptr;
        ColorOptionsDisplay* secondColorOptionsDisplay = nullptr;
        CharacterOverlayCustomizationDisplay* overlayCustomizationDisplay = nullptr;
        Engine::UI::Toggle* randomizeToggle = nullptr;
    };
    void Setup(const Parts& parts) {
        // Listening again, since a component is enabled as soon as it is added.
        bool listening = IsActiveAndEnabled();
        // Has to run while _parts still holds the old dropdown, since the listener is removed from
        // that one; OnEnable then attaches to the new parts.
        if (listening) OnDisable();
        _parts = parts;
        if (listening) OnEnable();
    }
    void SetColors(std::vector<Platform::Color> colors) { _colors = std::move(colors); }

    void Bind(const CustomizationTypePtr& customizationType, const std::vector<CustomizationDataPtr>& datas,
              const CustomizationDataPtr& startCustomizationData);
    void ShowCustomization(const CustomizationDataPtr& data);
    // At index 2 of 3 this passes 3, and SelectPrevious at 0 passes -1; Select gives either to
    // MovedPreviewIndex before setting the dropdown.
    void SelectNext() { Select(SelectedIndex() + 1); }
    void SelectPrevious() { Select(SelectedIndex() - 1); }
    // Only while the row's toggle is on.
    void Randomize();
    void RandomizeAll();

    int SelectedIndex() const { return _parts.dropdown ? _parts.dropdown->Value() : 0; }
    CustomizationDataPtr SelectedData() const;
    const CustomizationTypePtr& GetCustomizationType() const { return _customizationType; }
    const Parts& GetParts() const { return _parts; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Select(int index);

    CustomizationTypePtr _customizationType;
    std::vector<CustomizationDataPtr> _characterCustomizationDatas;
    std::vector<Platform::Color> _colors;
    Parts _parts;
    int _dropdownListener = 0;
    std::vector<Platform::Subscription> _subscriptions;
};

} // namespace QOVA
