#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "menus/exterior/AgencyUpgradeType.h"
#include "platform/Math.h"
#include "ui/UIButtonStateStyleData.h"

namespace Engine::UI {
class Image;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

class SpreadsheetTable;
class UIButton;

// The level-up panel over the building: a row of looks for the new section, one or two rows of
// colours and a lock-in button. Every pick is reported so the building can preview it; the
// lock-in confirms. A paint upgrade hides the looks and offers the agency's paint colours.
class AgencyExteriorUI : public Engine::Component {
public:
    static constexpr const char* ExteriorTable = "agency_exterior";
    static constexpr const char* ProgressionTable = "agency_exterior_progression";
    static constexpr const char* ColourTable = "agency_exterior_colour";
    static constexpr int MaxColoursPerOption = 6;

    Engine::ObjectRef<UIButton> _lockInButton;
    Engine::ObjectRef<Engine::UI::RectTransform> _optionsContainer;
    Engine::ObjectRef<Engine::UI::RectTransform> _colorsContainer1;
    Engine::ObjectRef<Engine::UI::RectTransform> _colorsContainer2;
    std::vector<Engine::ObjectRef<UIButton>> _optionsButtons;
    std::vector<Engine::ObjectRef<UIButton>> _colorsButtons1;
    std::vector<Engine::ObjectRef<UIButton>> _colorsButtons2;
    // The swatch each colour button paints (the button's own image when none is given).
    std::vector<Engine::ObjectRef<Engine::UI::Image>> _colorsSwatches1;
    std::vector<Engine::ObjectRef<Engine::UI::Image>> _colorsSwatches2;
    UIButtonStyle _defaultButtonStyle, _selectedOptionButtonStyle;
    UIButtonStyle _defaultColorButtonStyle, _selectedColorButtonStyle;

    Engine::Event<int> OnOptionSelected;
    Engine::Event<Platform::Color> OnColorSelected;
    Engine::Event<> OnConfirm;

    int CurrentLevel() const { return _currentLevel; }
    int CurrentOption() const { return _currentOption; }
    Platform::Color CurrentColor() const { return _currentColor; }
    const std::vector<Platform::Color>& Colors() const { return _colors; }
    int MaxUpgradeLevel() const { return _maxUpgradeLevel; }

    void SetCurrentLevel(int level);
    void SetCurrentOption(int option);
    void SetColor(int colorIndex);
    void LockedInCurrentLevel();

    void SetupTables();
    AgencyUpgradeType UpgradeTypeOf(int level) const;
    void LoadColors(int level, int option, AgencyUpgradeType upgradeType);
    void LoadAgencyPaintColors();
    void SetupButtons();
    // The looks of an upgrade: its rows in "agency_exterior".
    int OptionCount(int level) const;

private:
    bool FirstColourRowShown() const;
    bool SecondColourRowShown() const;
    void SetupColourRow(const std::vector<Engine::ObjectRef<UIButton>>& buttons,
                        const std::vector<Engine::ObjectRef<Engine::UI::Image>>& swatches, int firstIndex);
    void StyleColourRow(const std::vector<Engine::ObjectRef<UIButton>>& buttons, int selected);
    void PulseLockIn();

    int _currentLevel = 0;
    int _currentOption = 0;
    Platform::Color _currentColor = Platform::Color::White();
    std::vector<Platform::Color> _colors;
    std::shared_ptr<SpreadsheetTable> _agencyExteriorTable, _agencyExteriorProgressionTable,
        _agencyExteriorColorsTable;
    std::map<int, int> _optionColorSelections;
    int _maxUpgradeLevel = 1;
    bool _hasRestingScale = false;
    Platform::Vector3 _lockInRestingScale{1, 1, 1};
};

} // namespace QOVA
