/*
 * Fills the upgrade panel from spreadsheet rows and reports picks through events. SetCurrentLevel
 * loads the tables if needed and selects look 0; SetCurrentOption reports the look, loads its
 * colours, shows the rows that apply, rewires the buttons and selects a colour, which is reported
 * in turn. Clicks lead back into SetCurrentOption and SetColor, so they take the same path as
 * calls from code. The loaded colour list decides which colour rows show, and its indices run
 * through the first row and on into the second.
 */
#include "menus/exterior/AgencyExteriorUI.h"

#include <algorithm>
#include <string>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/ColorToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/UISelectableCandidate.h"
#include "platform/Log.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UIImage.h"

namespace QOVA {

namespace {
using OneShotSounds::Play;

void SetShown(const Engine::ObjectRef<Engine::UI::RectTransform>& rect, bool shown) {
    if (Engine::UI::RectTransform* r = rect.Get()) r->GetGameObject()->SetActive(shown);
}

void Style(UIButton* button, const UIButtonStyle& style) {
    if (!button || !style) return;
    if (UIButtonStateController* controller = button->ButtonStateController()) controller->ChangeStyle(style);
}
} // namespace

void AgencyExteriorUI::SetupTables() {
    auto& database = SpreadsheetDatabase::Instance();
    _agencyExteriorTable = database.GetTable(ExteriorTable);
    _agencyExteriorProgressionTable = database.GetTable(ProgressionTable);
    _agencyExteriorColorsTable = database.GetTable(ColourTable);
    const SpreadsheetTable& progression = *_agencyExteriorProgressionTable;
    // Row 0 holds the column names, so a table needs at least two rows to describe an upgrade.
    if (progression.Length() < 2) {
        Platform::Log::Warning("[AgencyExterior] \"" + std::string(ProgressionTable) + "\" has no upgrade rows");
        return;
    }
    const int column = progression.GetColumnIndexByName("Upgrade Num");
    // The highest upgrade is taken from the last row without comparing the others, so the
    // progression rows must be in ascending order. If the cell is missing or not a number,
    // _maxUpgradeLevel keeps its previous value, which starts at 1.
    const auto& last = progression[progression.Length() - 1];
    std::int32_t highest = 0;
    if (column >= 0 && column < static_cast<int>(last.size()) &&
        VXToolbox::StringToolbox::TryParseInt(last[static_cast<size_t>(column)], highest, false))
        _maxUpgradeLevel = highest;
    else
        Platform::Log::Warning("[AgencyExterior] \"" + std::string(ProgressionTable) +
                               "\": the last row's \"Upgrade Num\" is not a number");
}

void AgencyExteriorUI::SetCurrentLevel(int level) {
    _currentLevel = level;
    // Remembered colours are keyed by look alone, so entries left from another level would be
    // applied to the same look numbers of this one.
    _optionColorSelections.clear();
    if (!_agencyExteriorTable || !_agencyExteriorColorsTable) SetupTables();
    SetCurrentOption(0);
}

AgencyUpgradeType AgencyExteriorUI::UpgradeTypeOf(int level) const {
    if (!_agencyExteriorProgressionTable) return AgencyUpgradeType::Unknown;
    const SpreadsheetTable& progression = *_agencyExteriorProgressionTable;
    // Upgrade 0 sits in row 1, below the column names, and upgrade 3 in row 4. The lookup goes by
    // position, so the rows must start at upgrade 0 and have no gaps.
    const int row = level + 1;
    if (row < 1 || row >= progression.Length() || progression[row].empty()) {
        Platform::Log::Warning("[AgencyExterior] \"" + std::string(ProgressionTable) + "\" has no row for upgrade " +
                               std::to_string(level));
        return AgencyUpgradeType::Unknown;
    }
    // Rows sharing a key take the type of the first of them.
    return progression.GetEnumForValue<AgencyUpgradeType>(progression[row][0], "Type");
}

void AgencyExteriorUI::SetCurrentOption(int option) {
    _currentOption = option;
    const AgencyUpgradeType type = UpgradeTypeOf(_currentLevel);
    // Reported before any colour, so a listener can put up the look first and then tint it when
    // SetColor reports at the end of this method.
    OnOptionSelected.Invoke(option);
    LoadColors(_currentLevel, _currentOption, type);
    SetShown(_optionsContainer, type != AgencyUpgradeType::Painting);

    // Without the looks row the pad's first focus is the first colour.
    if (!_colorsButtons1.empty())
        if (UIButton* first = _colorsButtons1.front().Get()) {
            auto* candidate = first->GetGameObject()->GetComponent<UISelectableCandidate>();
            if (!candidate && type == AgencyUpgradeType::Painting)
                candidate = first->GetGameObject()->AddComponent<UISelectableCandidate>();
            if (candidate) candidate->SetEnabled(type == AgencyUpgradeType::Painting);
        }

    SetShown(_colorsContainer1, FirstColourRowShown());
    SetShown(_colorsContainer2, SecondColourRowShown());
    // Has to run before SetColor below, because StyleColourRow passes over inactive buttons and
    // this call switches on the ones in use.
    SetupButtons();
    for (size_t i = 0; i < _optionsButtons.size(); ++i)
        Style(_optionsButtons[i].Get(),
              static_cast<int>(i) == option ? _selectedOptionButtonStyle : _defaultButtonStyle);

    // A look picked for the first time starts with colour 0, and one picked before gets its colour
    // back: choose colour 3 on look 1, go to look 2 and return, and colour 3 is selected again. A
    // look without colours skips this, so CurrentColor keeps the value of the last colour
    // selected.
    if (FirstColourRowShown()) {
        auto remembered = _optionColorSelections.find(option);
        int index = remembered != _optionColorSelections.end() ? remembered->second : 0;
        if (index < 0 || index >= static_cast<int>(_colors.size())) index = 0;
        SetColor(index);
    }
    PulseLockIn();
}

bool AgencyExteriorUI::FirstColourRowShown() const { return !_colors.empty(); }
// With six buttons in the first row, six colours keep the second row hidden and a seventh brings
// it up.
bool AgencyExteriorUI::SecondColourRowShown() const { return _colors.size() > _colorsButtons1.size(); }

void AgencyExteriorUI::LoadColors(int level, int option, AgencyUpgradeType upgradeType) {
    if (upgradeType == AgencyUpgradeType::Painting) {
        LoadAgencyPaintColors();
        return;
    }
    _colors.clear();
    if (!_agencyExteriorTable) return;
    const SpreadsheetTable& table = *_agencyExteriorTable;
    const int indexColumn = table.GetColumnIndexByName("Upgrade Index");
    const int firstColour = table.GetColumnIndexByName("Color 1");
    if (indexColumn < 0 || firstColour < 0) {
        Platform::Log::Warning("[AgencyExterior] \"" + std::string(ExteriorTable) +
                               "\" lacks its \"Upgrade Index\" or \"Color 1\" column");
        return;
    }
    // The index cell is compared as text, so it must be written exactly as to_string gives it: "5"
    // matches upgrade 5, "05" does not.
    const std::string wanted = std::to_string(level);
    int position = 0;
    for (int row = 1; row < table.Length(); ++row) {
        const auto& cells = table[row];
        if (indexColumn >= static_cast<int>(cells.size()) || cells[static_cast<size_t>(indexColumn)] != wanted) continue;
        // The option is a position among the upgrade's own rows, in table order. If upgrade 5 has
        // rows 9, 10 and 11, option 2 passes over 9 and 10 and reads 11. An option beyond the last
        // of them leaves the colour list empty.
        if (position++ != option) continue;
        for (int c = firstColour; c < firstColour + MaxColoursPerOption && c < static_cast<int>(cells.size()); ++c) {
            const std::string& cell = cells[static_cast<size_t>(c)];
            // The first empty cell ends the list, so a colour placed after a gap is not offered.
            if (cell.empty()) break;
            _colors.push_back(VXToolbox::ColorToolbox::HexToColor(cell));
        }
        return;
    }
}

void AgencyExteriorUI::LoadAgencyPaintColors() {
    _colors.clear();
    if (!_agencyExteriorColorsTable) return;
    const SpreadsheetTable& table = *_agencyExteriorColorsTable;
    // Every paint option gets this same list. A row that is too short is skipped, which moves the
    // indices of the colours after it down by one.
    for (int row = 1; row < table.Length(); ++row) {
        const auto& cells = table[row];
        if (cells.size() < 2) {
            Platform::Log::Warning("[AgencyExterior] \"" + std::string(ColourTable) + "\" row " + std::to_string(row) +
                                   " has no colour in column 1");
            continue;
        }
        _colors.push_back(VXToolbox::ColorToolbox::HexToColor(cells[1]));
    }
}

// Matches rows the same way as LoadColors, so the count agrees with the option positions used
// there. It is 0 for an upgrade without rows, and SetupButtons then still shows one button.
int AgencyExteriorUI::OptionCount(int level) const {
    if (!_agencyExteriorTable) return 0;
    const SpreadsheetTable& table = *_agencyExteriorTable;
    const int indexColumn = table.GetColumnIndexByName("Upgrade Index");
    if (indexColumn < 0) return 0;
    const std::string wanted = std::to_string(level);
    int count = 0;
    for (int row = 1; row < table.Length(); ++row) {
        const auto& cells = table[row];
        if (indexColumn < static_cast<int>(cells.size()) && cells[static_cast<size_t>(indexColumn)] == wanted) ++count;
    }
    return count;
}

void AgencyExteriorUI::SetupButtons() {
    Engine::ObjectRef<AgencyExteriorUI> self(this);
    // A button for a look the upgrade does not have would change nothing on the building.
    const int looks = std::max(1, OptionCount(_currentLevel));
    for (size_t i = 0; i < _optionsButtons.size(); ++i)
        if (UIButton* button = _optionsButtons[i].Get()) {
            const int index = static_cast<int>(i);
            button->GetGameObject()->SetActive(index < looks);
            // This runs again at each change of look, so the previous handler is removed before
            // the new one is assigned.
            button->ClearOnClick();
            button->AssignOnClick([self, index] {
                if (AgencyExteriorUI* ui = self.Get()) ui->SetCurrentOption(index);
                Play(OneShotAudio::Event("GenericGUISelectSFX"));
            });
        }
    if (FirstColourRowShown()) SetupColourRow(_colorsButtons1, _colorsSwatches1, 0);
    // The second row carries on the numbering: after six buttons in the first row, its first
    // button stands for colour 6.
    if (SecondColourRowShown())
        SetupColourRow(_colorsButtons2, _colorsSwatches2, static_cast<int>(_colorsButtons1.size()));
}

void AgencyExteriorUI::SetupColourRow(const std::vector<Engine::ObjectRef<UIButton>>& buttons,
                                      const std::vector<Engine::ObjectRef<Engine::UI::Image>>& swatches,
                                      int firstIndex) {
    Engine::ObjectRef<AgencyExteriorUI> self(this);
    for (size_t i = 0; i < buttons.size(); ++i) {
        UIButton* button = buttons[i].Get();
        if (!button) continue;
        const int index = firstIndex + static_cast<int>(i);
        // Buttons beyond the last colour are hidden. With eight colours and six buttons in each
        // row, the second row shows colours 6 and 7 and hides its other four.
        const bool shown = index < static_cast<int>(_colors.size());
        button->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        Engine::UI::Image* swatch = i < swatches.size() ? swatches[i].Get() : nullptr;
        if (!swatch) swatch = button->Image();
        if (swatch) swatch->SetColor(_colors[static_cast<size_t>(index)]);
        button->ClearOnClick();
        button->AssignOnClick([self, index] {
            if (AgencyExteriorUI* ui = self.Get()) ui->SetColor(index);
            Play(OneShotAudio::Event("GenericMakeSelectionSFX"));
        });
    }
}

// The selected index is relative to the row and may lie outside it, in which case the whole row
// gets the default style. With six buttons in the first row, colour 7 matches nothing there and is
// button 1 of the second; colour 2 reaches the second row as -4 and matches nothing.
void AgencyExteriorUI::StyleColourRow(const std::vector<Engine::ObjectRef<UIButton>>& buttons, int selected) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        UIButton* button = buttons[i].Get();
        if (!button || !button->GetGameObject()->ActiveSelf()) continue;
        Style(button, static_cast<int>(i) == selected ? _selectedColorButtonStyle : _defaultColorButtonStyle);
    }
}

void AgencyExteriorUI::SetColor(int colorIndex) {
    if (colorIndex < 0 || colorIndex >= static_cast<int>(_colors.size())) {
        Platform::Log::Warning("[AgencyExterior] colour " + std::to_string(colorIndex) + " is not offered");
        return;
    }
    // Stored before the event goes out, so a listener that reads CurrentColor already gets the new
    // colour. An index out of range has returned above and leaves the selection as it was.
    _optionColorSelections[_currentOption] = colorIndex;
    _currentColor = _colors[static_cast<size_t>(colorIndex)];
    OnColorSelected.Invoke(_currentColor);
    StyleColourRow(_colorsButtons1, colorIndex);
    if (SecondColourRowShown())
        StyleColourRow(_colorsButtons2, colorIndex - static_cast<int>(_colorsButtons1.size()));
}

void AgencyExteriorUI::LockedInCurrentLevel() {
    // The highest upgrade itself can still be confirmed; a level beyond it gives neither sound nor
    // event.
    if (_currentLevel > _maxUpgradeLevel) return;
    Play(OneShotAudio::Event("GenericContinueSFX"));
    OnConfirm.Invoke();
}

void AgencyExteriorUI::PulseLockIn() {
    UIButton* button = _lockInButton.Get();
    Engine::UI::RectTransform* parent = button ? button->AnimateParent() : nullptr;
    if (!parent) return;
    Engine::GameObject* go = parent->GetGameObject();
    // Quick option changes restart the pulse; it always settles on the button's resting size.
    if (!_hasRestingScale) {
        // Measured once, since a later call may find the button in mid-pulse. Taking a scale of
        // 1.1 as the resting size would raise the next peak from 1.15 to 1.265, and the button
        // would stay too large.
        _lockInRestingScale = go->GetTransform().LocalScale();
        _hasRestingScale = true;
    }
    Engine::Tweens::Kill(go);
    const Platform::Vector3 rest = _lockInRestingScale;
    Engine::ObjectRef<Engine::GameObject> ref(go);
    // Grows to 1.15 times the resting width and height in 0.05 s, waits 0.05 s and shrinks back
    // over 0.2 s, about 0.3 s in all. The second tween starts from the callback, which looks the
    // object up again because it may be gone by then.
    Engine::ObjectTweens::Scale(go, {1.15f * rest.x, 1.15f * rest.y, rest.z}, 0.05f)
        ->SetEase(Engine::Ease::OutCubic)
        .OnComplete([ref, rest] {
            if (Engine::GameObject* target = ref.Get())
                Engine::ObjectTweens::Scale(target, rest, 0.2f)->SetDelay(0.05f).SetEase(Engine::Ease::InCubic);
        });
}

} // namespace QOVA
