#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ObjectRef.h"
#include "tools/content/CharacterClothesCreatorScene.h"
#include "tools/content/ToolScreenWidgets.h"
#include "tools/dev/DevSceneRoot.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Dropdown;
class Image;
class Label;
} // namespace Engine::UI

namespace QOVA::Tools {

class CharacterClothesCreatorSceneRoot;

// One colour swatch: its colour, a check mark while the colour is chosen, a gold frame while the
// colour suits the current stereotype. A click flips it; the focus landing on it tries the colour.
class CharacterClothesCreatorColorButton : public Engine::Component {
public:
    void Setup(std::int32_t colorIndex, bool checked, bool highlighted);
    void SetChecked(bool checked);
    void Toggled();
    void Selected();
    std::int32_t ColorIndex() const { return _colorIndex; }
    bool Checked() const { return _checked; }
    bool Highlighted() const { return _highlighted; }

    Engine::ObjectRef<Engine::UI::Image> _colorImage;
    Engine::ObjectRef<Engine::GameObject> _checkedRT;
    Engine::ObjectRef<Engine::UI::Image> _frame;
    Engine::ObjectRef<Engine::UI::Button> _button;

private:
    CharacterClothesCreatorSceneRoot* Scene() const;
    std::int32_t _colorIndex = 0;
    bool _checked = false;
    bool _highlighted = false;
};

// Four swatches of one fabric colour: pale, mid, muted and dark.
class CharacterClothesCreatorColorPalette : public Engine::Component {
public:
    // Rows from the first one on; a flag list shorter than four leaves the rest false.
    void Setup(std::int32_t firstRow, const std::vector<bool>& checked, const std::vector<bool>& highlighted);
    Engine::ObjectRef<CharacterClothesCreatorColorButton> _paleColorButton, _midColorButton, _mutedColorButton,
        _darkColorButton;
};

// One colour option worn by a copy of the character; under PerPrimaryColor it can remove its combination.
class CharacterClothesCreatorPreviewItem : public ToolScreen::PreviewFigure {
public:
    CharacterClothesCreatorScene::ThreeColorData option;
    Engine::ObjectRef<Engine::UI::Button> removeButton;
    void TryToRemoveColorPreviewData();
};

// One recommended colour; a click adds it to the colours being chosen.
class CharacterClothesCreatorRecommendationItem : public Engine::Component {
public:
    std::int32_t ColorIndex() const { return _colorIndex; }
    void Setup(std::int32_t colorIndex, const std::string& text);
    void Clicked();
    Engine::ObjectRef<Engine::UI::Label> _label;

private:
    std::int32_t _colorIndex = 0;
};

// The clothes creator as a screen: a random character wears one item of a clothing sheet; the swatches
// choose the item's primary colours, its second and overlay pools or its custom combinations; the
// previews show every colour option, and the statistics and recommendations show how the choices fit
// the ten stereotypes. The catalogue goes to the data folder's files through the same code as the
// command-line tool, after every change, when the sheet changes and when the screen closes.
class CharacterClothesCreatorSceneRoot : public DevSceneRoot {
public:
    static constexpr const char* SceneName = "CharacterClothesCreatorScene";
    static void Register();

    using SelectionMode = CharacterClothesCreatorScene::SelectionMode;
    using RecommendationType = CharacterClothesCreatorScene::RecommendationType;
    using Strategy = CharacterClothesCreatorScene::AdditionalColorsStrategy;
    enum class PreviewType { All = 0, CurrentType = 1 };

    void OnLoaded();

    // Bound to the controls.
    void RandomStereotypeClicked(Model::Stereotype stereotype);
    void MoveClothesIndex(int step);
    void MoveItemIndex(int step);
    void OnClothingDropdownValueChanged(int index);
    void OnItemDropdownValueChanged(int index);
    void ShowSceneCharacter();
    void ShowAllPreviewItems();
    void ShowPreviewItemsForCurrentType();
    void SwitchToRecommendationsForAllTypes();
    void SwitchToRecommendationsForCurrentType();
    void OnAdditionalColorStrategyChanged(int index);
    void EditSecondaryColorsPoolClicked();
    void EditOverlayColorsPoolClicked();
    void GoBackFromEditAdditionalColorPool();
    void AddCustomAdditionalColorsClicked();
    void EditCustomSecondColorLabelClicked();
    void EditCustomOverlayColorLabelClicked();
    void ConfirmCustomColorClicked();
    void CancelCustomColor();
    void ExportForGame();
    void OnColorRecommendationClicked(std::int32_t colorRow);
    // From the companions.
    void OnColorCheckChanged(std::int32_t colorRow, bool checked);
    void OnColorSelected(std::int32_t colorRow);
    void RemoveItemByColorData(const CharacterClothesCreatorScene::ThreeColorData& option);

    const CharacterClothesCreatorScene& Catalogue() const { return _catalogue; }
    SelectionMode Mode() const { return _selectionMode; }
    const std::shared_ptr<Model::Character>& Character() const { return _character; }
    Model::Stereotype CurrentStereotype() const { return _currentStereotype; }
    std::int32_t LastColorIndex() const { return _lastColorIndex; }
    bool PreviewsShown() const;
    // Why nothing may be edited ("" when all is well): the design tables are missing, or the sheet's
    // catalogue did not read.
    const std::string& Refusal() const { return _refusal; }
    std::vector<CharacterClothesCreatorColorButton*> Swatches() const;
    std::vector<CharacterClothesCreatorPreviewItem*> PreviewItems() const;
    std::vector<CharacterClothesCreatorRecommendationItem*> Recommendations() const;
    // The three rows of per-stereotype labels: type scores, women's counts, men's counts.
    Engine::UI::Label* TypeScoreLabel(int type) const { return _typeScoresLabels[type].Get(); }
    Engine::UI::Label* CountLabel(int gender, int type) const {
        return (gender == 0 ? _numberOfItemsPerTypeFemaleLabels : _numberOfItemsPerTypeMaleLabels)[type].Get();
    }
    Engine::UI::Label* TotalLabel() const { return _totalNumberOfItemsLabel.Get(); }
    Engine::UI::Label* StatusLabel() const { return _statusLabel.Get(); }
    Engine::UI::Dropdown* SheetList() const { return _clothing.dropdown; }
    Engine::UI::Dropdown* ItemList() const { return _items.dropdown; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildScreen(const ToolScreen::Stage& stage);
    void BuildStats(Engine::Transform* canvas);
    void BuildAdditionalPanels(Engine::Transform* canvas);
    bool Editable() const { return _refusal.empty(); }
    void Refuse(const std::string& why);
    void Status(const std::string& text);
    void Save();
    void RebuildSceneCharacter();
    void UpdateOptions() { _currentColorDataList = _catalogue.CreateThreeColorDataForCurrentItem(); }
    void UpdateColorPalette();
    void UncheckAllSwatches();
    void UpdatePaletteHeader();
    void Focus(Engine::UI::Button* button);
    void EditPool(SelectionMode mode, const char* header);
    void ShowPreviews(PreviewType type);
    void UpdateAdditionalColorsMainMenu();
    void UpdatePreviews();
    void CreateRecommendations();
    void UpdateRecommendations();
    void UpdateStatsForItem();
    void UpdateConfirmButton();
    void SetBuildMode(SelectionMode mode);
    std::optional<Model::CharacterClothingStrings::Keys> CurrentKeys() const;
    std::string ColorLine(const char* title, std::int32_t colorRow) const;

    CharacterClothesCreatorScene _catalogue{"."};
    std::string _refusal;
    SelectionMode _selectionMode = SelectionMode::PrimaryColor;
    int _prevClothesIndex = -1;
    int _clothesIndex = 0;
    int _clothesItemIndex = 0;
    std::int32_t _lastColorIndex = -1;
    std::shared_ptr<Model::Character> _character;
    std::int32_t _addCustomColorPrimaryColorIndex = 1, _addCustomColorSecondColorIndex = 1,
                 _addCustomColorOverlayColorIndex = 1;
    RecommendationType _recommendationType = RecommendationType::AllTypes;
    PreviewType _previewType = PreviewType::All;
    Model::Stereotype _currentStereotype = Model::Stereotype::Edgy;
    std::vector<CharacterClothesCreatorScene::ThreeColorData> _currentColorDataList;
    bool _sheetSelected = false;

    ToolScreen::SteppedList _clothing, _items;
    Engine::ObjectRef<ToolScreen::PreviewFigure> _sceneCharacter;
    Engine::ObjectRef<Engine::GameObject> _rigs;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _controls;
    Engine::ObjectRef<Engine::UI::Label> _statusLabel;
    Engine::ObjectRef<Engine::UI::Label> _typeScoresLabels[10], _numberOfItemsPerTypeMaleLabels[10],
        _numberOfItemsPerTypeFemaleLabels[10];
    Engine::ObjectRef<Engine::UI::Image> _underlines[2][10];
    Engine::ObjectRef<Engine::UI::Label> _totalNumberOfItemsLabel, _lastColorLabel, _mascFemmeLabel;
    Engine::ObjectRef<Engine::GameObject> _paletteParentRT;
    Engine::ObjectRef<Engine::UI::Label> _paletteHeaderLabel;
    std::vector<Engine::ObjectRef<Engine::GameObject>> _swatchObjects;
    std::vector<Engine::ObjectRef<CharacterClothesCreatorColorButton>> _swatches;
    Engine::ObjectRef<Engine::GameObject> _previewsControlRT, _previewsParentRT;
    Engine::ObjectRef<Engine::UI::Label> _previewHeaderLabel;
    std::vector<Engine::ObjectRef<CharacterClothesCreatorPreviewItem>> _previews;
    Engine::ObjectRef<Engine::GameObject> _additionalColorsMainMenuParentRT;
    Engine::ObjectRef<Engine::UI::Dropdown> _additionalColorsStrategyDropdown;
    Engine::ObjectRef<Engine::UI::Label> _hasSecondColorImage, _hasOverlayColorImage;
    Engine::ObjectRef<Engine::UI::Button> _addCustomAdditionalColorsButton, _editSecondColorPoolButton,
        _editOverlayColorPoolButton;
    Engine::ObjectRef<Engine::GameObject> _editAdditionalColorsPoolParentRT;
    Engine::ObjectRef<Engine::UI::Label> _editAdditionalColorsHeaderLabel;
    Engine::ObjectRef<Engine::UI::Button> _editPoolBackButton;
    Engine::ObjectRef<Engine::GameObject> _addCustomColorParentRT;
    Engine::ObjectRef<Engine::UI::Label> _addCustomColorHeaderLabel, _addSecondColorDescriptionLabel,
        _addOverlayColorDescriptionLabel;
    Engine::ObjectRef<Engine::UI::Button> _addSecondColorLine, _addOverlayColorLine, _addCustomColorConfirmButton;
    Engine::ObjectRef<Engine::GameObject> _recommendationParentRT;
    Engine::ObjectRef<Engine::UI::Label> _recommendationsHeaderLabel;
    std::vector<Engine::ObjectRef<CharacterClothesCreatorRecommendationItem>> _recommendationItems;
};

} // namespace QOVA::Tools
