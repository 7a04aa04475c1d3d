/*
 * Builds the clothes catalogue editing screen and keeps its parts in step with the selected sheet,
 * item, character and selection mode. A sheet change selects the sheet in the catalogue and then
 * its first item, and OnItemDropdownValueChanged refreshes figure, swatches, statistics, previews
 * and recommendations. Clicks on swatches, previews and recommendations climb the transform tree
 * to the scene root, which edits the catalogue, saves it and redraws what depends on it.
 * _selectionMode decides which colour list a click edits, and _lastColorIndex carries the last
 * colour tried. BuildScreen must run before OnLoaded and Start.
 */
#include "tools/content/CharacterClothesCreatorSceneRoot.h"

#include <fmt/format.h>

#include <filesystem>

#include "characters/ColorData.h"
#include "characters/SceneCharacter.h"
#include "engine/GameObject.h"
#include "engine/SceneRegistry.h"
#include "engine/input/InputControl.h"
#include "engine/input/Keyboard.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/generation/GenerationTable.h"
#include "platform/DataFolder.h"
#include "platform/EnumInfo.h"
#include "platform/Log.h"
#include "core/toolbox/StringToolbox.h"
#include "tools/content/CharacterClothesCreatorExporter.h"
#include "tools/content/ToolPicture.h"
#include "tools/dev/DevWidgets.h"

namespace QOVA::Tools {

namespace W = DevWidgets;
using Model::AppearanceSheetsStrings;
using Model::GenerationTable;
using Scene = CharacterClothesCreatorScene;
namespace fs = std::filesystem;

namespace {

const Platform::Color kDim{0.5f, 0.5f, 0.5f, 1};
const Platform::Color kRed{1, 0, 0, 1};
const Platform::Color kSoft{0.8f, 0.84f, 0.9f, 1};
const Platform::Color kFrame{0.35f, 0.37f, 0.45f, 1};
const Platform::Color kGold{1, 0.8f, 0.2f, 1};
const Platform::Color kPink{0.85f, 0.35f, 0.6f, 1};
const Platform::Color kDisabled{0.3f, 0.3f, 0.34f, 1};

// A step of 70 leaves 8 units between swatches of 62. Eleven columns end at 10 * 70 + 62 = 762,
// just inside the palette's width of 770, so a change to size, step or column count has to keep
// that sum in range.
constexpr float kSwatch = 62, kSwatchStep = 70, kPaletteLeft = 560, kPaletteTop = 392;
constexpr int kSwatchColumns = 11;
// The stacking distance of the recommendations. The buttons are made 4 units lower than this,
// which is where the gap between them comes from.
constexpr float kRecommendationHeight = 44;
// A template for the previews: UpdatePreviews copies it and changes only x and y for each option.
const ToolScreen::PreviewFigure::Cell kPreviewCell{0, 0, 160, 230, 84, 65, 1.6f};
constexpr int kPreviewColumns = 3;

std::string StereotypeText(Model::Stereotype s) { return Platform::EnumInfo<Model::Stereotype>::NameOf(s); }

// Turns text such as "#7df6ff" into a colour: the value 0x7df6ff splits into 0x7d, 0xf6 and 0xff,
// each divided by 255. Text of another length, or without the leading '#', leaves the value at 0
// and gives opaque black. The digits must be hexadecimal, since std::stoul throws when it can
// convert nothing.
Platform::Color Hex(const std::string& text) {
    unsigned value = 0;
    if (text.size() == 7 && text[0] == '#') value = static_cast<unsigned>(std::stoul(text.substr(1), nullptr, 16));
    return {((value >> 16) & 255) / 255.f, ((value >> 8) & 255) / 255.f, (value & 255) / 255.f, 1};
}

} // namespace

// ---- the companions ----

void CharacterClothesCreatorColorButton::Setup(std::int32_t colorIndex, bool checked, bool highlighted) {
    _colorIndex = colorIndex;
    _highlighted = highlighted;
    // Scene:: here is the alias for the catalogue class although the button also has a method
    // called Scene: name lookup in front of :: ignores functions.
    if (auto* image = _colorImage.Get()) image->SetColor(ColorData::GetColor(Scene::ColorSheet, colorIndex));
    if (auto* frame = _frame.Get()) frame->SetColor(highlighted ? kGold : kFrame);
    SetChecked(checked);
}

// Sets the stored flag and the visible mark together, and does not report to the scene, so the
// scene can clear marks without setting off an edit.
void CharacterClothesCreatorColorButton::SetChecked(bool checked) {
    _checked = checked;
    if (auto* mark = _checkedRT.Get()) mark->SetActive(checked);
}

// Climbs from the parent upwards to the nearest object that carries the scene root, so swatches
// work at any depth: directly under the palette or inside a group of four. Gives null when no
// ancestor has one, and both callers check for that.
CharacterClothesCreatorSceneRoot* CharacterClothesCreatorColorButton::Scene() const {
    for (auto* t = GetTransform().Parent(); t; t = t->Parent())
        if (auto* scene = t->GetGameObject()->GetComponent<CharacterClothesCreatorSceneRoot>()) return scene;
    return nullptr;
}

// The mark flips first, so the scene receives the new state. The scene may rebuild the palette
// during the call and destroy this button, which is why nothing of the button is used afterwards.
void CharacterClothesCreatorColorButton::Toggled() {
    SetChecked(!_checked);
    if (auto* scene = Scene()) scene->OnColorCheckChanged(_colorIndex, _checked);
}

// Focus alone tries the colour on the character; the catalogue is changed only through Toggled.
void CharacterClothesCreatorColorButton::Selected() {
    if (auto* scene = Scene()) scene->OnColorSelected(_colorIndex);
}

// Spreads four consecutive rows over the buttons in the order pale, mid, muted, dark: with
// firstRow 7 they get rows 7, 8, 9 and 10. The order of the array has to match the order of the
// rows in the colour sheet.
void CharacterClothesCreatorColorPalette::Setup(std::int32_t firstRow, const std::vector<bool>& checked,
                                                const std::vector<bool>& highlighted) {
    Engine::ObjectRef<CharacterClothesCreatorColorButton>* buttons[] = {&_paleColorButton, &_midColorButton,
                                                                        &_mutedColorButton, &_darkColorButton};
    // A flag list shorter than four counts as false for the missing places, and a button reference
    // that is empty is passed over.
    for (std::size_t i = 0; i < 4; ++i)
        if (auto* button = buttons[i]->Get())
            button->Setup(firstRow + static_cast<std::int32_t>(i), i < checked.size() && checked[i],
                          i < highlighted.size() && highlighted[i]);
}

// Hands this preview's option to the nearest scene root above it; without one the click does
// nothing.
void CharacterClothesCreatorPreviewItem::TryToRemoveColorPreviewData() {
    for (auto* t = GetTransform().Parent(); t; t = t->Parent())
        if (auto* scene = t->GetGameObject()->GetComponent<CharacterClothesCreatorSceneRoot>()) {
            // A successful removal redraws the previews and destroys this item, so the loop must
            // return at once and not go on to the next parent.
            scene->RemoveItemByColorData(option);
            return;
        }
}

void CharacterClothesCreatorRecommendationItem::Setup(std::int32_t colorIndex, const std::string& text) {
    _colorIndex = colorIndex;
    if (auto* label = _label.Get()) label->SetText(text);
}

// Clicking leads the scene to rebuild the recommendation list, or at least to restack it, so the
// method returns straight after the call.
void CharacterClothesCreatorRecommendationItem::Clicked() {
    for (auto* t = GetTransform().Parent(); t; t = t->Parent())
        if (auto* scene = t->GetGameObject()->GetComponent<CharacterClothesCreatorSceneRoot>()) {
            scene->OnColorRecommendationClicked(_colorIndex);
            return;
        }
}

// ---- building the screen ----

void CharacterClothesCreatorSceneRoot::Register() {
    // The order matters: OnLoaded fills dropdowns and labels that BuildScreen creates, and
    // BuildScreen needs the component already attached, because its callbacks hold references to
    // it.
    Engine::SceneRegistry::Register(SceneName, [](Engine::Scene& scene) {
        auto stage = ToolScreen::Build(scene, SceneName);
        auto* root = stage.root->AddComponent<CharacterClothesCreatorSceneRoot>();
        root->BuildScreen(stage);
        root->OnLoaded();
    });
}

// Lays out the whole screen in 1920 by 1080 units, in three columns under a top bar. It creates
// and wires the controls but selects no sheet, so the lists stay unfilled until OnLoaded.
void CharacterClothesCreatorSceneRoot::BuildScreen(const ToolScreen::Stage& stage) {
    _catalogue = CharacterClothesCreatorScene(Platform::DataFolder::PersistentPath());
    _rigs = stage.rigs->GetGameObject();
    // The callbacks capture a reference that is checked on use, not a bare this, so one that fires
    // after the component is gone does nothing.
    Engine::ObjectRef<CharacterClothesCreatorSceneRoot> self(this);
    // Wraps a parameterless method as a button callback with that same check. Methods that take an
    // argument need a lambda of their own, as below.
    auto on = [self](void (CharacterClothesCreatorSceneRoot::*action)()) {
        return [self, action] {
            if (auto* s = self.Get()) (s->*action)();
        };
    };
    W::Box("Backdrop", stage.canvas, 0, 0, 1920, 1080, Platform::Color(0.16f, 0.17f, 0.22f, 1))->raycastTarget = false;
    auto* controlsRect = W::Rect("Controls", stage.canvas, 0, 0, 1920, 1080);
    // The controls hang under this one group, apart from the backdrop, so that ExportForGame can
    // switch all of them off with a single flag.
    _controls = controlsRect->GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    auto* canvas = &controlsRect->GetTransform();
    auto* title = W::Text(canvas, 30, 12, 400, 44, 36, W::Ink);
    title->SetText("Clothes creator");
    title->bold = true;
    _statusLabel = W::Text(canvas, 440, 12, 1450, 44, 24, kSoft);

    // The step buttons go through MoveClothesIndex, which only sets the dropdown's value. The work
    // of changing sheet is in the listener added next.
    _clothing = ToolScreen::Stepped(canvas, "Sheet", "Clothing sheet", 30, 60, 500, [self](int step) {
        if (auto* s = self.Get()) s->MoveClothesIndex(step);
    });
    _clothing.dropdown->onValueChanged.AddListener([self](int index) {
        if (auto* s = self.Get()) s->OnClothingDropdownValueChanged(index);
    });
    _items = ToolScreen::Stepped(canvas, "Item", "Item", 560, 60, 600, [self](int step) {
        if (auto* s = self.Get()) s->MoveItemIndex(step);
    });
    _items.dropdown->onValueChanged.AddListener([self](int index) {
        if (auto* s = self.Get()) s->OnItemDropdownValueChanged(index);
    });
    W::Command(canvas, 1190, 104, 150, 50, "Character", on(&CharacterClothesCreatorSceneRoot::ShowSceneCharacter));
    W::Command(canvas, 1350, 104, 160, 50, "All options", on(&CharacterClothesCreatorSceneRoot::ShowAllPreviewItems));
    W::Command(canvas, 1520, 104, 170, 50, "For this type",
               on(&CharacterClothesCreatorSceneRoot::ShowPreviewItemsForCurrentType));
    W::Command(canvas, 1710, 104, 180, 50, "Export", on(&CharacterClothesCreatorSceneRoot::ExportForGame));

    // Left: the character wearing the item, or in its place the previews.
    auto cell = ToolScreen::PreviewFigure::Cell{30, 190, 500, 870, 0, 200, 1.6f};
    _sceneCharacter = ToolScreen::PreviewFigure::Create<ToolScreen::PreviewFigure>(canvas, stage.rigs,
                                                                                   "SceneCharacter", cell);
    // The previews panel takes the same rectangle as the character figure, so the two are shown in
    // turn; ShowSceneCharacter and ShowPreviews switch between them.
    auto* previewsPanel = W::Rect("PreviewsPanel", canvas, 30, 190, 500, 870);
    _previewsControlRT = previewsPanel->GetGameObject();
    _previewHeaderLabel = W::Text(&previewsPanel->GetTransform(), 0, 0, 500, 40, 26, W::Ink);
    // The header takes the top 44 units of 870 and leaves 826 for the scroll area. UpdatePreviews
    // uses 826 as its smallest content height, so the two numbers change together.
    _previewsParentRT = ToolScreen::ScrollArea(&previewsPanel->GetTransform(), "Previews", 0, 44, 500, 826);

    // Middle: the random characters, the swatches and the additional-colour panels.
    auto* typesCaption = W::Text(canvas, 560, 188, 770, 36, 24, kSoft);
    typesCaption->SetText("New random character of type:");
    // Ten types in two rows of five. For t = 7 the column is 2 and the row 1, which puts the
    // button at x = 560 + 308 = 868 and y = 226 + 54 = 280. The cast relies on the stereotypes
    // being numbered from 0 to 9.
    for (int t = 0; t < 10; ++t) {
        auto stereotype = static_cast<Model::Stereotype>(t);
        W::Command(canvas, 560 + 154.f * (t % 5), 226 + 54.f * (t / 5), 146, 46, StereotypeText(stereotype), [self, stereotype] {
            if (auto* s = self.Get()) s->RandomStereotypeClicked(stereotype);
        })->GetGameObject()->SetName("Random " + StereotypeText(stereotype));
    }
    _paletteHeaderLabel = W::Text(canvas, 560, 342, 770, 40, 26, kGold);
    _paletteParentRT = W::Rect("Palette", canvas, kPaletteLeft, kPaletteTop, 770, 360)->GetGameObject();
    _lastColorLabel = W::Text(canvas, 560, 752, 770, 36, 26, W::Ink);
    BuildAdditionalPanels(canvas);

    // Right: the statistics and the recommendations.
    BuildStats(canvas);
    _recommendationsHeaderLabel = W::Text(canvas, 1360, 650, 530, 36, 26, W::Ink);
    W::Command(canvas, 1360, 690, 255, 46, "All types",
               on(&CharacterClothesCreatorSceneRoot::SwitchToRecommendationsForAllTypes));
    W::Command(canvas, 1625, 690, 265, 46, "Current type",
               on(&CharacterClothesCreatorSceneRoot::SwitchToRecommendationsForCurrentType));
    _recommendationParentRT = ToolScreen::ScrollArea(canvas, "Recommendations", 1360, 745, 530, 315);
}

// Builds one table row for each type and keeps the labels under the type's number, the same index
// UpdateStatsForItem uses to fill them.
void CharacterClothesCreatorSceneRoot::BuildStats(Engine::Transform* canvas) {
    const float x[] = {1360, 1530, 1620, 1760};
    const char* headers[] = {"Type", "Score", "Women", "Men"};
    for (int c = 0; c < 4; ++c) {
        auto* header = W::Text(canvas, x[c], 188, 130, 34, 24, kSoft);
        header->SetText(headers[c]);
        header->bold = true;
    }
    for (int t = 0; t < 10; ++t) {
        const float y = 226 + 34.f * t;
        W::Text(canvas, x[0], y, 165, 32, 24, W::Ink)->SetText(StereotypeText(static_cast<Model::Stereotype>(t)));
        _typeScoresLabels[t] = W::Text(canvas, x[1], y, 85, 32, 24, W::Ink);
        _numberOfItemsPerTypeFemaleLabels[t] = W::Text(canvas, x[2], y, 135, 32, 24, W::Ink);
        _numberOfItemsPerTypeMaleLabels[t] = W::Text(canvas, x[3], y, 130, 32, 24, W::Ink);
        // One underline for each gender, 0 for women and 1 for men, matching columns x[2] and
        // x[3]. They start hidden; UpdateStatsForItem shows the ones whose type and gender use the
        // last colour tried.
        for (int g = 0; g < 2; ++g) {
            auto* line = W::Box("Underline", canvas, x[2 + g], y + 29, 60, 2, W::Ink);
            line->raycastTarget = false;
            line->GetGameObject()->SetActive(false);
            _underlines[g][t] = line;
        }
    }
    _totalNumberOfItemsLabel = W::Text(canvas, 1360, 572, 530, 34, 24, W::Ink);
    _mascFemmeLabel = W::Text(canvas, 1360, 606, 530, 34, 24, W::Ink);
}

// Creates three panels on one rectangle: the main menu, the pool editor and the combination
// builder. They cover each other, so whoever opens one has to hide the one before it.
void CharacterClothesCreatorSceneRoot::BuildAdditionalPanels(Engine::Transform* canvas) {
    Engine::ObjectRef<CharacterClothesCreatorSceneRoot> self(this);
    auto on = [self](void (CharacterClothesCreatorSceneRoot::*action)()) {
        return [self, action] {
            if (auto* s = self.Get()) (s->*action)();
        };
    };
    auto* main = W::Rect("AdditionalColours", canvas, 560, 796, 770, 270);
    _additionalColorsMainMenuParentRT = main->GetGameObject();
    auto* t = &main->GetTransform();
    W::Text(t, 0, 0, 770, 36, 26, W::Ink)->SetText("Additional colours");
    auto strategy = ToolScreen::Stepped(t, "Strategy", "Strategy", 0, 40, 420, [self](int step) {
        auto* s = self.Get();
        if (!s || !s->_additionalColorsStrategyDropdown.Get()) return;
        // Adding 2 keeps the left side of % from going negative: from value 0 a step of -1 gives
        // (0 - 1 + 2) % 2 = 1. With two strategies both arrows therefore lead to the other one.
        s->OnAdditionalColorStrategyChanged((s->_additionalColorsStrategyDropdown->Value() + step + 2) % 2);
    });
    _additionalColorsStrategyDropdown = strategy.dropdown;
    strategy.dropdown->onValueChanged.AddListener([self](int index) {
        if (auto* s = self.Get()) s->OnAdditionalColorStrategyChanged(index);
    });
    _hasSecondColorImage = W::Text(t, 450, 46, 320, 40, 26, W::Ink);
    _hasOverlayColorImage = W::Text(t, 450, 100, 320, 40, 26, W::Ink);
    _editSecondColorPoolButton = W::Command(t, 0, 170, 370, 56, "Edit second colour pool",
                                            on(&CharacterClothesCreatorSceneRoot::EditSecondaryColorsPoolClicked));
    _editOverlayColorPoolButton = W::Command(t, 390, 170, 370, 56, "Edit overlay colour pool",
                                             on(&CharacterClothesCreatorSceneRoot::EditOverlayColorsPoolClicked));
    // Lies in the same place as the second colour pool button. UpdateAdditionalColorsMainMenu
    // shows at most one of the two, depending on the strategy.
    _addCustomAdditionalColorsButton = W::Command(t, 0, 170, 370, 56, "Add custom colours",
                                                  on(&CharacterClothesCreatorSceneRoot::AddCustomAdditionalColorsClicked));

    auto* pool = W::Rect("EditPool", canvas, 560, 796, 770, 270);
    _editAdditionalColorsPoolParentRT = pool->GetGameObject();
    _editAdditionalColorsHeaderLabel = W::Text(&pool->GetTransform(), 0, 0, 770, 40, 28, kGold);
    W::Text(&pool->GetTransform(), 0, 48, 770, 80, 24, kSoft)
        ->SetText("Click swatches to add them to the pool or take them out; each tries the colour on the character.");
    _editPoolBackButton = W::Command(&pool->GetTransform(), 0, 170, 220, 56, "Back",
                                     on(&CharacterClothesCreatorSceneRoot::GoBackFromEditAdditionalColorPool));
    pool->GetGameObject()->SetActive(false);

    auto* builder = W::Rect("AddCustomColour", canvas, 560, 796, 770, 270);
    _addCustomColorParentRT = builder->GetGameObject();
    auto* b = &builder->GetTransform();
    _addCustomColorHeaderLabel = W::Text(b, 0, 0, 770, 40, 28, W::Ink);
    // Receives the label of each command button. The second call overwrites it, so it is stored in
    // its member before the next line is built.
    Engine::UI::Label* line = nullptr;
    _addSecondColorLine = W::Command(b, 0, 46, 770, 50, "SecondColourLine",
                                     on(&CharacterClothesCreatorSceneRoot::EditCustomSecondColorLabelClicked), &line);
    _addSecondColorDescriptionLabel = line;
    _addOverlayColorLine = W::Command(b, 0, 104, 770, 50, "OverlayColourLine",
                                      on(&CharacterClothesCreatorSceneRoot::EditCustomOverlayColorLabelClicked), &line);
    _addOverlayColorDescriptionLabel = line;
    for (auto* label : {_addSecondColorDescriptionLabel.Get(), _addOverlayColorDescriptionLabel.Get()}) {
        label->alignment = Engine::TextAlignment::Left;
        label->fontSize = 26;
    }
    _addCustomColorConfirmButton =
        W::Command(b, 0, 170, 220, 56, "Confirm", on(&CharacterClothesCreatorSceneRoot::ConfirmCustomColorClicked));
    W::Command(b, 240, 170, 220, 56, "Cancel", on(&CharacterClothesCreatorSceneRoot::CancelCustomColor));
    W::Text(b, 480, 170, 290, 56, 22, kSoft)->SetText("C switches line");
    builder->GetGameObject()->SetActive(false);
}

// ---- life of the screen ----

void CharacterClothesCreatorSceneRoot::OnLoaded() {
    // Without the design tables the method stops before a sheet is selected. _sheetSelected then
    // stays false, and the methods that save or redraw the item turn back on it.
    if (auto* panel = _previewsControlRT.Get()) panel->SetActive(false);
    auto missing = CharacterClothesCreatorScene::MissingDesignTable();
    if (!missing.empty()) {
        // Nothing is read or written without the tables: a catalogue saved now would be empty.
        Refuse("The design table " + missing + " is not loaded: nothing is read or written. Check the content pack.");
        return;
    }
    // A character has to exist before the first sheet is chosen, since OnItemDropdownValueChanged
    // returns without one. No sheet is selected yet, so this call does not dress the character in
    // an item.
    RandomStereotypeClicked(Model::Stereotype::Edgy);
    // The first character loses its generated clothes, and the item selected below is then put on
    // it. Characters asked for later with the type buttons are not stripped this way.
    _character->Appearance.Clothing.clear();
    std::vector<std::string> sheets(Scene::ClothesSheets().begin(), Scene::ClothesSheets().end());
    ToolScreen::Fill(_clothing.dropdown, sheets, 0);
    OnClothingDropdownValueChanged(0);
    UpdateColorPalette();
}

// Puts the focus on the sheet list, so keyboard or gamepad navigation has a starting point. The
// dropdown is used without a check, so BuildScreen must have run.
void CharacterClothesCreatorSceneRoot::Start() {
    if (auto* events = Engine::UI::EventSystem::Current()) {
        events->firstSelectedGameObject = _clothing.dropdown->GetGameObject();
        events->SetSelectedGameObject(_clothing.dropdown->GetGameObject());
    }
}

// A last save as the screen goes away. If no sheet was ever selected there is nothing to write.
void CharacterClothesCreatorSceneRoot::OnDestroy() {
    if (_sheetSelected) Save();
}

// Stores the reason, logs it as an error and shows it in red. The stored text lasts until a sheet
// is selected or a finished export replaces it.
void CharacterClothesCreatorSceneRoot::Refuse(const std::string& why) {
    _refusal = why;
    Platform::Log::Error("[ClothesCreator] " + why);
    if (auto* status = _statusLabel.Get()) {
        status->SetText(why);
        status->SetColor(kRed);
    }
}

// Sets the colour as well as the text, because an earlier refusal may have left the label red.
void CharacterClothesCreatorSceneRoot::Status(const std::string& text) {
    if (auto* status = _statusLabel.Get()) {
        status->SetText(text);
        status->SetColor(kSoft);
    }
}

void CharacterClothesCreatorSceneRoot::Save() {
    // A catalogue that could not be read is not written either, so the file on disk keeps its
    // content and is not replaced by what little was loaded.
    if (!_sheetSelected || !_catalogue.CurrentCatalogueReadable()) return;
    _catalogue.SaveFileForCurrentClothing();
}

// Lets the C key move between the second and overlay lines while a combination is being built; in
// the other modes the key is ignored.
void CharacterClothesCreatorSceneRoot::Update() {
    if (_selectionMode != SelectionMode::BuildSecondColor && _selectionMode != SelectionMode::BuildOverlayColor) return;
    auto* keyboard = Engine::Keyboard::Current();
    auto* c = keyboard ? keyboard->Key("c") : nullptr;
    if (!c || !c->WasPressedThisFrame()) return;
    // The else is needed: the first call changes _selectionMode to BuildSecondColor, and a
    // separate second test would then be true in the same frame and switch straight back. An item
    // with only one of the two colours stays on its line.
    if (_selectionMode == SelectionMode::BuildOverlayColor && _catalogue.CurrentItemHasSecondColor())
        EditCustomSecondColorLabelClicked();
    else if (_selectionMode == SelectionMode::BuildSecondColor && _catalogue.CurrentItemHasOverlayColor())
        EditCustomOverlayColorLabelClicked();
}

// ---- characters, sheets and items ----

void CharacterClothesCreatorSceneRoot::RandomStereotypeClicked(Model::Stereotype stereotype) {
    // Makes a new character of the given type and puts the current item on it. The type is stored
    // before the refreshes, because swatch highlights, previews and recommendations read it.
    if (!CharacterClothesCreatorScene::MissingDesignTable().empty()) return;
    _character = _catalogue.RandomStereotypeCharacter(stereotype);
    _currentStereotype = stereotype;
    RebuildSceneCharacter();
    if (_recommendationType == RecommendationType::CurrentType) CreateRecommendations();
    // Selecting the same item again dresses the new character in it. This also returns the mode to
    // primary colours and closes an open pool or combination panel.
    if (_sheetSelected) OnItemDropdownValueChanged(_clothesItemIndex);
}

// Redraws the figure from the appearance stored on the character, so callers change that
// appearance first and call this afterwards.
void CharacterClothesCreatorSceneRoot::RebuildSceneCharacter() {
    auto* figure = _sceneCharacter.Get();
    if (!figure || !_character) return;
    figure->Setup(_character, _character->Appearance, "", false);
}

// Steps through the sheets and wraps at both ends; an empty list is left alone, which also avoids
// a division by zero.
void CharacterClothesCreatorSceneRoot::MoveClothesIndex(int step) {
    auto* list = _clothing.dropdown;
    const int count = static_cast<int>(list->options.size());
    if (count == 0) return;
    // In C++ the remainder of a negative number is negative, hence the added count: with 5 sheets,
    // value 0 and step -1, -1 % 5 is -1, plus 5 is 4, the last sheet.
    list->SetValue(((list->Value() + step) % count + count) % count);
}

// The same wrapping for items, within the sheet on screen: stepping past the last item leads to
// its first one, not to the next sheet.
void CharacterClothesCreatorSceneRoot::MoveItemIndex(int step) {
    auto* list = _items.dropdown;
    const int count = static_cast<int>(list->options.size());
    if (count == 0) return;
    list->SetValue(((list->Value() + step) % count + count) % count);
}

// Changes sheet: refills the item list, moves the catalogue over, reports whether the file reads,
// then selects the first item. Calling it with the current index reloads the sheet, which
// ExportForGame uses after a refusal.
void CharacterClothesCreatorSceneRoot::OnClothingDropdownValueChanged(int index) {
    if (!CharacterClothesCreatorScene::MissingDesignTable().empty()) return;
    const auto& sheets = Scene::ClothesSheets();
    if (index < 0 || index >= static_cast<int>(sheets.size())) return;
    const auto& sheet = sheets[static_cast<std::size_t>(index)];
    auto table = GenerationTable::Get(sheet);
    std::vector<std::string> entries;
    // Row 0 of the table gets no entry, so entry 0 stands for row 1. OnItemDropdownValueChanged
    // adds the 1 back.
    for (int row = 1; row < table.Length(); ++row) entries.push_back(fmt::format("{0} - {1}", row, ToolPicture::RowName(sheet, row)));
    ToolScreen::Fill(_items.dropdown, entries, 0);
    ToolScreen::Show(_clothing.dropdown, index);
    // The sheet being left is saved first (the catalogue does so as it changes sheet).
    _prevClothesIndex = _sheetSelected ? _clothesIndex : -1;
    // Overwritten only after the previous index has been taken from it. That one is -1 when no
    // sheet was selected before.
    _clothesIndex = index;
    _clothesItemIndex = 0;
    _catalogue.SelectSheet(sheet);
    _sheetSelected = true;
    // The old refusal belongs to the sheet being left. It is cleared before the readability test,
    // which may store a new one and replace the status text just set.
    _refusal.clear();
    Status("Every change is saved to " + fs::path(_catalogue.GetFullPathForCurrentClothing()).filename().string() +
           " in the data folder.");
    if (!_catalogue.CurrentCatalogueReadable())
        Refuse("The catalogue " + fs::path(_catalogue.GetFullPathForCurrentClothing()).filename().string() +
               " does not read: it is left as it is and nothing is saved over it.");
    OnItemDropdownValueChanged(0);
}

// The central refresh, run for a new item and also whenever the screen has to return to a known
// state: after a new character, a removed option, or leaving a pool or combination. It needs both
// a sheet and a character.
void CharacterClothesCreatorSceneRoot::OnItemDropdownValueChanged(int index) {
    if (!_sheetSelected || !_character) return;
    // Set before the updates below, which read the mode to choose the colour list. Selecting an
    // item thus ends any pool editing or combination in progress.
    _selectionMode = SelectionMode::PrimaryColor;
    _clothesItemIndex = index;
    ToolScreen::Show(_items.dropdown, index);
    const int row = index + 1;
    // The catalogue must point at the new item before anything else is refreshed, because the
    // clothes, statistics, swatches and previews are taken from its current item.
    _catalogue.SelectItem(row);
    UncheckAllSwatches();
    // Replaces the whole appearance, so colours merely tried on the previous item do not stay on
    // the figure. The rebuild after it draws the result.
    _character->Appearance = _catalogue.DressedForCurrentItem(*_character);
    RebuildSceneCharacter();
    UpdateOptions();
    UpdateStatsForItem();
    UpdateColorPalette();
    UpdateAdditionalColorsMainMenu();
    UpdatePreviews();
    CreateRecommendations();
}

// The clothing strings of the item on screen, or an empty optional when the catalogue has none.
// OnColorSelected uses entries 1 to 3 as the names of the primary, second and overlay colours.
std::optional<Model::CharacterClothingStrings::Keys> CharacterClothesCreatorSceneRoot::CurrentKeys() const {
    return _catalogue.GetClothingStringsArrayForSheetAndItem(_catalogue.CurrentSheet(), _catalogue.CurrentItemRow());
}

// ---- swatches ----

void CharacterClothesCreatorSceneRoot::UpdatePaletteHeader() {
    // Indexed by the numeric value of the selection mode, so the five texts must stay in the order
    // of the enumeration. A new mode needs its text at the matching place, or the index runs past
    // the array.
    static const char* const what[] = {"Primary colours: a click chooses or drops one",
                                       "Second colour pool: a click adds or drops one",
                                       "Overlay colour pool: a click adds or drops one",
                                       "Pick the second colour of the combination",
                                       "Pick the overlay colour of the combination"};
    if (auto* header = _paletteHeaderLabel.Get()) header->SetText(what[static_cast<int>(_selectionMode)]);
}

// Clears the marks only; the colours stored in the catalogue remain.
void CharacterClothesCreatorSceneRoot::UncheckAllSwatches() {
    for (auto& swatch : _swatches)
        if (auto* s = swatch.Get()) s->SetChecked(false);
}

// Destroys the swatches and builds them anew for the current item, type and mode. Marks show
// colours already stored in the mode's list, gold frames those the current type uses.
void CharacterClothesCreatorSceneRoot::UpdateColorPalette() {
    // Holds single swatches and whole groups of four, so destroying a group takes its swatches
    // with it. _swatches lists the buttons themselves and is only cleared.
    for (auto& object : _swatchObjects)
        if (auto* o = object.Get()) Engine::Destroy(o);
    _swatchObjects.clear();
    _swatches.clear();
    auto* parent = _paletteParentRT.Get();
    if (!parent || !_sheetSelected) return;
    UpdatePaletteHeader();
    // Stays null in the two build modes, so no swatch appears checked there: a click then picks a
    // colour for the combination and does not switch a stored one.
    const Platform::DataTree* dictionary = nullptr;
    const bool buildMode = _selectionMode == SelectionMode::BuildSecondColor ||
                           _selectionMode == SelectionMode::BuildOverlayColor;
    if (!buildMode) {
        auto key = Scene::GetColorDataKeyForSelectionMode(_selectionMode);
        if (auto* record = _catalogue.CurrentItemRecord(); record && record->is_object()) {
            dictionary = record->find_value(key);
            if (dictionary)
                Platform::Log::Message(fmt::format("Found existing color data for item {0} in {1} with selection mode {2}.",
                                                   _clothesItemIndex, _catalogue.CurrentSheet(),
                                                   Platform::EnumInfo<SelectionMode>::NameOf(_selectionMode)));
        }
    }
    auto colors = GenerationTable::Get(Scene::ColorSheet);
    // The type's number selects its column header for each gender, so the header arrays must be in
    // the order of the stereotypes.
    const auto t = static_cast<std::size_t>(_currentStereotype);
    const int male = colors.ColumnIndex(AppearanceSheetsStrings::maleGenderTypeHeaders[t]);
    const int female = colors.ColumnIndex(AppearanceSheetsStrings::femaleGenderTypeHeaders[t]);
    // Chosen colours are stored under their row number as text, so row 12 is looked up as "12".
    auto checked = [&](int row) { return dictionary && dictionary->is_object() && dictionary->contains(std::to_string(row)); };
    // A positive value for either gender is enough to highlight the colour.
    auto highlighted = [&](int row) { return Model::IntCell(colors, row, male) > 0 || Model::IntCell(colors, row, female) > 0; };
    // One counter for all cells, in and out of groups, so the grid runs on without gaps.
    int slot = 0;
    auto swatch = [&](Engine::Transform* under, int row, float x, float y) {
        auto* frame = W::Box(fmt::format("Swatch {0}", row), under, x, y, kSwatch, kSwatch, kFrame);
        auto* button = frame->GetGameObject()->AddComponent<Engine::UI::Button>();
        button->targetGraphic = frame;
        auto* item = frame->GetGameObject()->AddComponent<CharacterClothesCreatorColorButton>();
        item->_frame = frame;
        item->_button = button;
        auto* colour = W::Box("Colour", &frame->GetTransform(), 6, 6, kSwatch - 12, kSwatch - 12, Platform::Color::White());
        // The colour square and the mark ignore the pointer and leave it to the frame, which
        // carries the button.
        colour->raycastTarget = false;
        item->_colorImage = colour;
        auto* mark = W::Box("Checked", &frame->GetTransform(), kSwatch - 30, 2, 28, 28, Platform::Color(0.1f, 0.1f, 0.12f, 1));
        mark->raycastTarget = false;
        W::Text(&mark->GetTransform(), 0, 0, 28, 28, 22, W::Ink, Engine::TextAlignment::Center)->SetText("\u2713");
        item->_checkedRT = mark->GetGameObject();
        // The listeners check this reference because the palette is rebuilt often and a swatch may
        // be gone by the time one runs.
        Engine::ObjectRef<CharacterClothesCreatorColorButton> ref(item);
        button->onClick.AddListener([ref] {
            if (auto* s = ref.Get()) s->Toggled();
        });
        button->onSelect.AddListener([ref] {
            if (auto* s = ref.Get()) s->Selected();
        });
        _swatches.emplace_back(item);
        return item;
    };
    auto nextCell = [&](float& x, float& y) {
        x = (slot % kSwatchColumns) * kSwatchStep;
        y = (slot / kSwatchColumns) * kSwatchStep;
        ++slot;
    };
    const int rows = colors.Length();
    // Rows 1 and 2 stand alone in front of the groups of four. The second condition covers a
    // colour sheet with fewer rows.
    for (int row = 1; row <= 2 && row < rows; ++row) {
        float x = 0, y = 0;
        nextCell(x, y);
        auto* s = swatch(&parent->GetTransform(), row, x, y);
        s->Setup(row, checked(row), highlighted(row));
        _swatchObjects.emplace_back(s->GetGameObject());
    }
    int row = 3;
    const int typeColumn = colors.ColumnIndex("type");
    // Takes four rows at a time while the first of them is "Fabric" and all four exist. With 12
    // rows the groups start at 3 and 7; at 11 the test 14 < 12 fails and row 11 is left to the
    // loop below. A missing type column gives no groups at all.
    while (typeColumn >= 0 && row + 3 < rows && colors.Cell(row, typeColumn) == "Fabric") {
        // A palette's four cells run on in the grid, framed together.
        auto* group = W::Rect(fmt::format("Palette {0}", row), &parent->GetTransform(), 0, 0, 770, 360);
        auto* palette = group->GetGameObject()->AddComponent<CharacterClothesCreatorColorPalette>();
        Engine::ObjectRef<CharacterClothesCreatorColorButton>* buttons[] = {
            &palette->_paleColorButton, &palette->_midColorButton, &palette->_mutedColorButton, &palette->_darkColorButton};
        std::vector<bool> on, high;
        for (int i = 0; i < 4; ++i) {
            float x = 0, y = 0;
            nextCell(x, y);
            *buttons[i] = swatch(&group->GetTransform(), row + i, x, y);
            on.push_back(checked(row + i));
            high.push_back(highlighted(row + i));
        }
        // Comes after the inner loop, because Setup reaches the buttons through the four
        // references filled there.
        palette->Setup(row, on, high);
        _swatchObjects.emplace_back(group->GetGameObject());
        row += 4;
    }
    // Continues from where the groups ended, so remaining rows still get a swatch each, in the
    // next free cells.
    for (; row < rows; ++row) {
        float x = 0, y = 0;
        nextCell(x, y);
        auto* s = swatch(&parent->GetTransform(), row, x, y);
        s->Setup(row, checked(row), highlighted(row));
        _swatchObjects.emplace_back(s->GetGameObject());
    }
}

// Lists the swatches in sheet order, leaving out references whose object no longer exists.
std::vector<CharacterClothesCreatorColorButton*> CharacterClothesCreatorSceneRoot::Swatches() const {
    std::vector<CharacterClothesCreatorColorButton*> list;
    for (auto& s : _swatches)
        if (auto* p = s.Get()) list.push_back(p);
    return list;
}

std::string CharacterClothesCreatorSceneRoot::ColorLine(const char* title, std::int32_t colorRow) const {
    return std::string(title) + " colour is " + ToolPicture::SwatchLabel(Scene::ColorSheet, colorRow);
}

// Handles a swatch whose mark has just flipped, and also a clicked recommendation, which arrives
// with checked set to true.
void CharacterClothesCreatorSceneRoot::OnColorCheckChanged(std::int32_t colorRow, bool checked) {
    // The swatch flipped its mark before asking, so when editing is not possible the palette is
    // rebuilt from the stored colours, which takes the flip back.
    if (!Editable()) {
        UncheckAllSwatches();
        UpdateColorPalette();
        return;
    }
    // In the build modes the colour is only remembered for the combination and tried on. Nothing
    // reaches the catalogue until ConfirmCustomColorClicked. The marks are cleared because the
    // line's text tells which colour is picked.
    if (_selectionMode == SelectionMode::BuildOverlayColor || _selectionMode == SelectionMode::BuildSecondColor) {
        if (_selectionMode == SelectionMode::BuildOverlayColor) {
            _addCustomColorOverlayColorIndex = colorRow;
            if (auto* l = _addOverlayColorDescriptionLabel.Get()) l->SetText(ColorLine("Overlay", colorRow));
        } else {
            _addCustomColorSecondColorIndex = colorRow;
            if (auto* l = _addSecondColorDescriptionLabel.Get()) l->SetText(ColorLine("Second", colorRow));
        }
        OnColorSelected(colorRow);
        UncheckAllSwatches();
        return;
    }
    // The catalogue changes first and is saved at once; the previews and the hidden
    // recommendations are then worked out from the new list.
    _catalogue.SetColorChecked(_selectionMode, colorRow, checked);
    Save();
    OnColorSelected(colorRow);
    UpdatePreviews();
    UpdateRecommendations();
}

// Tries a colour on the character without storing it in the catalogue. The mode decides which part
// of the clothing is coloured.
void CharacterClothesCreatorSceneRoot::OnColorSelected(std::int32_t colorRow) {
    if (!_character || !_sheetSelected) return;
    // The slot is the index into the item's clothing strings: 1 primary, 2 second, 3 overlay. In
    // SecondColorPool, for example, row 9 is written under the name in keys[2].
    int slot = 1;
    if (_selectionMode == SelectionMode::SecondColorPool || _selectionMode == SelectionMode::BuildSecondColor) slot = 2;
    if (_selectionMode == SelectionMode::OverlayColorPool || _selectionMode == SelectionMode::BuildOverlayColor) slot = 3;
    if (auto keys = CurrentKeys()) {
        _character->Appearance.Clothing[(*keys)[static_cast<std::size_t>(slot)]] = colorRow;
        RebuildSceneCharacter();
    }
    if (auto* label = _lastColorLabel.Get()) {
        // A pale or dark name in its own colour would vanish on the backdrop: a square of it goes first.
        label->SetText("Last Colour: " + ToolPicture::SwatchLabel(Scene::ColorSheet, colorRow));
    }
    // Set before the updates below: the statistics underline the types that use this colour, and
    // the confirm button may test it.
    _lastColorIndex = colorRow;
    UpdateOptions();
    UpdateStatsForItem();
    UpdateConfirmButton();
}

void CharacterClothesCreatorSceneRoot::UpdateConfirmButton() {
    // The button belongs to the combination builder, which is offered only under this strategy.
    if (_catalogue.CurrentStrategy() != Strategy::PerPrimaryColor) return;
    auto* button = _addCustomColorConfirmButton.Get();
    if (!button) return;
    auto* record = _catalogue.CurrentItemRecord();
    auto* primary = record && record->is_object() ? record->find_value("primary") : nullptr;
    // While building, the colour tried is the second or overlay one: what can be confirmed is the
    // combination's primary colour.
    const bool building = _selectionMode == SelectionMode::BuildSecondColor || _selectionMode == SelectionMode::BuildOverlayColor;
    const auto colour = building ? _addCustomColorPrimaryColorIndex : _lastColorIndex;
    // A combination hangs on a primary colour the item already has. With primary row 5 tried and
    // only "3" and "8" stored, the button is greyed out and does not react.
    const bool usable = primary && primary->is_object() && primary->contains(std::to_string(colour));
    button->SetInteractable(usable);
    if (auto* image = button->GetGameObject()->GetComponent<Engine::UI::Image>()) image->SetColor(usable ? kPink : kDisabled);
}

void CharacterClothesCreatorSceneRoot::OnColorRecommendationClicked(std::int32_t colorRow) {
    // Treated like a swatch that was just checked. No swatch flipped its own mark here, so the
    // palette is rebuilt to show the new choice.
    OnColorCheckChanged(colorRow, true);
    UpdateColorPalette();
}

// ---- additional colours ----

void CharacterClothesCreatorSceneRoot::UpdateAdditionalColorsMainMenu() {
    // Stops the pulse started by SetBuildMode. A stopped tween leaves the line at whatever size it
    // had reached, so the scale is put back to 1.
    for (auto* line : {_addSecondColorLine.Get(), _addOverlayColorLine.Get()})
        if (line) {
            Engine::Tweens::Kill(line->GetGameObject());
            line->GetTransform().SetLocalScale({1, 1, 1});
        }
    if (auto* o = _editAdditionalColorsPoolParentRT.Get()) o->SetActive(false);
    if (auto* o = _addCustomColorParentRT.Get()) o->SetActive(false);
    auto* main = _additionalColorsMainMenuParentRT.Get();
    if (!main) return;
    // An item with a primary colour only has nothing to set here, so the whole section is hidden.
    if (!_catalogue.CurrentItemHasAdditionalColors()) {
        main->SetActive(false);
        return;
    }
    main->SetActive(true);
    // The names must be in the order of the Strategy values, because the value itself is the
    // selected index: 0 is the pool, 1 per primary colour.
    ToolScreen::Fill(_additionalColorsStrategyDropdown.Get(), {"Colour Pool", "Per Primary Colour"},
                     static_cast<int>(_catalogue.CurrentStrategy()));
    auto tick = [](Engine::UI::Label* label, const char* what, bool has) {
        if (!label) return;
        label->SetText(std::string(what) + (has ? "  \u2713" : "  \u2717"));
        label->SetColor(has ? Platform::Color(0.4f, 0.9f, 0.5f, 1) : Platform::Color(1, 0.45f, 0.45f, 1));
    };
    tick(_hasSecondColorImage.Get(), "Second colour", _catalogue.CurrentItemHasSecondColor());
    tick(_hasOverlayColorImage.Get(), "Overlay colour", _catalogue.CurrentItemHasOverlayColor());
    // All three are hidden first, so buttons left from the previous item or strategy do not
    // remain; the ones that apply are shown next.
    for (auto* b : {_addCustomAdditionalColorsButton.Get(), _editSecondColorPoolButton.Get(), _editOverlayColorPoolButton.Get()})
        if (b) b->GetGameObject()->SetActive(false);
    if (_catalogue.CurrentStrategy() == Strategy::Pool) {
        if (_catalogue.CurrentItemHasSecondColor()) _editSecondColorPoolButton->GetGameObject()->SetActive(true);
        if (_catalogue.CurrentItemHasOverlayColor()) _editOverlayColorPoolButton->GetGameObject()->SetActive(true);
    } else {
        _addCustomAdditionalColorsButton->GetGameObject()->SetActive(true);
    }
}

void CharacterClothesCreatorSceneRoot::OnAdditionalColorStrategyChanged(int index) {
    // The index is cast to the enumeration below, so only its two values are let through.
    if (!Editable() || (index != 0 && index != 1)) return;
    _catalogue.ChangeStrategy(static_cast<Strategy>(index));
    Save();
    UpdateOptions();
    UpdateStatsForItem();
    UpdatePreviews();
    // Runs last and refills the dropdown from the catalogue, which also brings it in line when the
    // change came from the step arrows and not from the list.
    UpdateAdditionalColorsMainMenu();
}

void CharacterClothesCreatorSceneRoot::EditSecondaryColorsPoolClicked() {
    EditPool(SelectionMode::SecondColorPool, "Editing Second Colour Pool");
}

void CharacterClothesCreatorSceneRoot::EditOverlayColorsPoolClicked() {
    EditPool(SelectionMode::OverlayColorPool, "Editing Overlay Colour Pool");
}

// Opens the pool editor for the second or overlay colour. The mode is set first, since the palette
// and recommendations built next take their colour list from it.
void CharacterClothesCreatorSceneRoot::EditPool(SelectionMode mode, const char* header) {
    _selectionMode = mode;
    if (auto* l = _editAdditionalColorsHeaderLabel.Get()) l->SetText(header);
    UpdateColorPalette();
    CreateRecommendations();
    if (auto* o = _additionalColorsMainMenuParentRT.Get()) o->SetActive(false);
    if (auto* o = _editAdditionalColorsPoolParentRT.Get()) o->SetActive(true);
    Focus(_editPoolBackButton.Get());
}

// Selecting the item again is enough: it returns to primary colours, closes the panel and takes
// the tried colours off the character.
void CharacterClothesCreatorSceneRoot::GoBackFromEditAdditionalColorPool() { OnItemDropdownValueChanged(_clothesItemIndex); }

// Chooses which line of the combination the next swatch click fills. The palette is not rebuilt,
// since no marks are shown for either line.
void CharacterClothesCreatorSceneRoot::SetBuildMode(SelectionMode mode) {
    _selectionMode = mode;
    UpdatePaletteHeader();
    // The line being edited pulses and stands out; the other one is still and plain.
    auto show = [](Engine::UI::Button* line, bool editing) {
        if (!line) return;
        auto* object = line->GetGameObject();
        object->GetComponent<Engine::UI::Image>()->SetColor(editing ? kPink : kFrame);
        // Any running pulse is ended and the size reset before a new one starts; otherwise two
        // could run on one line, or the new one could begin from an enlarged size. The pulse grows
        // to 1.05 in half a second and swings back, without end.
        Engine::Tweens::Kill(object);
        object->GetTransform().SetLocalScale({1, 1, 1});
        if (editing)
            Engine::ObjectTweens::Scale(object, {1.05f, 1.05f, 1}, 0.5f)
                ->SetEase(Engine::Ease::InOutCubic)
                .SetLoops(-1, Engine::LoopType::Yoyo);
    };
    show(_addSecondColorLine.Get(), mode == SelectionMode::BuildSecondColor);
    show(_addOverlayColorLine.Get(), mode == SelectionMode::BuildOverlayColor);
}

// Opens the combination builder for the last colour tried, which becomes the combination's primary
// colour.
void CharacterClothesCreatorSceneRoot::AddCustomAdditionalColorsClicked() {
    if (auto* o = _addCustomColorParentRT.Get()) o->SetActive(true);
    if (auto* o = _additionalColorsMainMenuParentRT.Get()) o->SetActive(false);
    // Kept apart from _lastColorIndex, which changes with each second or overlay colour tried from
    // here on.
    _addCustomColorPrimaryColorIndex = _lastColorIndex;
    // Starts from colour row 1 when the item has this colour, and -1 marks a colour it does not
    // have. The values go unchanged to AddCustomCombination if the user confirms right away.
    _addCustomColorSecondColorIndex = _catalogue.CurrentItemHasSecondColor() ? 1 : -1;
    _addCustomColorOverlayColorIndex = _catalogue.CurrentItemHasOverlayColor() ? 1 : -1;
    if (auto* l = _addCustomColorHeaderLabel.Get())
        l->SetText("Add Custom Color for " +
                  (_lastColorIndex > 0 ? ToolPicture::SwatchLabel(Scene::ColorSheet, _lastColorIndex) : std::string("-")));
    auto* second = _addSecondColorLine.Get();
    auto* overlay = _addOverlayColorLine.Get();
    if (second) second->GetGameObject()->SetActive(_catalogue.CurrentItemHasSecondColor());
    if (overlay) overlay->GetGameObject()->SetActive(_catalogue.CurrentItemHasOverlayColor());
    if (_catalogue.CurrentItemHasSecondColor())
        _addSecondColorDescriptionLabel->SetText(ColorLine("Second", _addCustomColorSecondColorIndex));
    if (_catalogue.CurrentItemHasOverlayColor())
        _addOverlayColorDescriptionLabel->SetText(ColorLine("Overlay", _addCustomColorOverlayColorIndex));
    // Editing starts on the second colour if there is one, otherwise on the overlay.
    SetBuildMode(_catalogue.CurrentItemHasSecondColor() ? SelectionMode::BuildSecondColor : SelectionMode::BuildOverlayColor);
    // Needs the build mode set above, because in that mode it tests the combination's primary
    // colour.
    UpdateConfirmButton();
    UncheckAllSwatches();
    CreateRecommendations();
    Focus(_addCustomColorConfirmButton.Get());
}

void CharacterClothesCreatorSceneRoot::Focus(Engine::UI::Button* button) {
    // The button that opened a panel has gone with it: the focus moves onto the panel.
    if (auto* events = Engine::UI::EventSystem::Current(); events && button)
        events->SetSelectedGameObject(button->GetGameObject());
}

void CharacterClothesCreatorSceneRoot::EditCustomSecondColorLabelClicked() {
    // Returning early when the line is already being edited keeps its pulse from restarting; an
    // item without a second colour cannot enter the mode.
    if (_selectionMode == SelectionMode::BuildSecondColor || !_catalogue.CurrentItemHasSecondColor()) return;
    SetBuildMode(SelectionMode::BuildSecondColor);
}

void CharacterClothesCreatorSceneRoot::EditCustomOverlayColorLabelClicked() {
    if (_selectionMode == SelectionMode::BuildOverlayColor || !_catalogue.CurrentItemHasOverlayColor()) return;
    SetBuildMode(SelectionMode::BuildOverlayColor);
}

// Stores the combination if editing is possible and closes the panel either way. The item is
// selected again before the primary colour is tried, because that resets the mode, and
// OnColorSelected then colours slot 1 and not the second or overlay slot.
void CharacterClothesCreatorSceneRoot::ConfirmCustomColorClicked() {
    if (Editable()) {
        _catalogue.AddCustomCombination(_addCustomColorPrimaryColorIndex, _addCustomColorSecondColorIndex,
                                        _addCustomColorOverlayColorIndex);
        Save();
    }
    const auto primary = _addCustomColorPrimaryColorIndex;
    OnItemDropdownValueChanged(_clothesItemIndex);
    if (primary > 0) OnColorSelected(primary);
}

void CharacterClothesCreatorSceneRoot::CancelCustomColor() {
    // The colours tried while building have overwritten this index, so the primary colour is put
    // back before the refresh, which uses it for the underlines.
    _lastColorIndex = _addCustomColorPrimaryColorIndex;
    OnItemDropdownValueChanged(_clothesItemIndex);
    if (_lastColorIndex > 0) OnColorSelected(_lastColorIndex);
}

// The option may belong to the preview item that was clicked, and the refresh at the end destroys
// that item, so the reference is used up before it.
void CharacterClothesCreatorSceneRoot::RemoveItemByColorData(const Scene::ThreeColorData& option) {
    if (!Editable() || !_catalogue.RemoveItemByColorData(option)) return;
    Save();
    OnItemDropdownValueChanged(_clothesItemIndex);
}

// ---- previews ----

bool CharacterClothesCreatorSceneRoot::PreviewsShown() const {
    // The panel's own active flag is the only record of which view is on, so there is no second
    // variable to keep in step.
    auto* panel = _previewsControlRT.Get();
    return panel && panel->ActiveSelf();
}

void CharacterClothesCreatorSceneRoot::ShowSceneCharacter() {
    if (auto* figure = _sceneCharacter.Get()) figure->GetGameObject()->SetActive(true);
    if (auto* panel = _previewsControlRT.Get()) panel->SetActive(false);
    // With the panel now hidden this call only destroys the old previews and returns, so no
    // figures are kept for a view that is off.
    UpdatePreviews();
}

void CharacterClothesCreatorSceneRoot::ShowAllPreviewItems() { ShowPreviews(PreviewType::All); }

void CharacterClothesCreatorSceneRoot::ShowPreviewItemsForCurrentType() { ShowPreviews(PreviewType::CurrentType); }

// The panel is switched on before the update, which builds nothing while it is hidden.
void CharacterClothesCreatorSceneRoot::ShowPreviews(PreviewType type) {
    _previewType = type;
    if (auto* figure = _sceneCharacter.Get()) figure->GetGameObject()->SetActive(false);
    if (auto* panel = _previewsControlRT.Get()) panel->SetActive(true);
    UpdatePreviews();
}

// Rebuilds the option previews. The old ones go first in any case, so an early return leaves an
// empty list and not outdated figures.
void CharacterClothesCreatorSceneRoot::UpdatePreviews() {
    for (auto& p : _previews)
        if (auto* item = p.Get()) Engine::Destroy(item->GetGameObject());
    _previews.clear();
    if (!PreviewsShown() || !_character || !_sheetSelected) return;
    if (auto* header = _previewHeaderLabel.Get())
        header->SetText(_previewType == PreviewType::CurrentType ? "Previewing Options for " + StereotypeText(_currentStereotype)
                                                                 : std::string("Previewing All Options"));
    auto* parent = _previewsParentRT.Get();
    auto* rigs = _rigs.Get();
    if (!parent || !rigs) return;
    // An empty optional asks for the options of all types, otherwise for those of the current one.
    auto previews = _catalogue.CreatePreviews(
        *_character, _previewType == PreviewType::CurrentType ? std::optional(_currentStereotype) : std::nullopt);
    // Only under the per-primary strategy do the previews get an "x" button for taking their
    // option out.
    const bool removable = _catalogue.CurrentStrategy() == Strategy::PerPrimaryColor;
    const float step = kPreviewCell.pictureHeight + kPreviewCell.captionHeight + 10;
    for (std::size_t i = 0; i < previews.size(); ++i) {
        auto cell = kPreviewCell;
        cell.x = 4 + (i % kPreviewColumns) * (cell.width + 6);
        cell.y = 4 + (i / kPreviewColumns) * step;
        auto* item = ToolScreen::PreviewFigure::Create<CharacterClothesCreatorPreviewItem>(
            &parent->GetTransform(), &rigs->GetTransform(), fmt::format("Option {0}", i + 1), cell);
        item->option = previews[i].option;
        item->Setup(_character, *previews[i].appearance, previews[i].swatchCaption);
        // The figures share one parent for their rigs, so each is moved to a place of its own at x
        // = 50, 100, 150 and so on.
        item->Rig()->GetTransform().SetLocalPosition({50.f * static_cast<float>(i + 1), 0, 0});
        if (auto* label = item->Caption()) label->fontSize = 21;
        if (removable) {
            Engine::ObjectRef<CharacterClothesCreatorPreviewItem> ref(item);
            item->removeButton = W::Command(&item->GetTransform(), cell.width - 44, 4, 40, 40, "x", [ref] {
                if (auto* p = ref.Get()) p->TryToRemoveColorPreviewData();
            });
        }
        _previews.emplace_back(item);
    }
    // Rounds up, so a line that is not full still counts: 7 previews give (7 + 2) / 3 = 3 lines.
    const auto rows = (previews.size() + kPreviewColumns - 1) / kPreviewColumns;
    ToolScreen::SetContentHeight(parent, std::max(826.f, 8 + rows * step));
}

std::vector<CharacterClothesCreatorPreviewItem*> CharacterClothesCreatorSceneRoot::PreviewItems() const {
    std::vector<CharacterClothesCreatorPreviewItem*> list;
    for (auto& p : _previews)
        if (auto* item = p.Get()) list.push_back(item);
    return list;
}

// ---- recommendations ----

void CharacterClothesCreatorSceneRoot::SwitchToRecommendationsForAllTypes() {
    _recommendationType = RecommendationType::AllTypes;
    CreateRecommendations();
}

void CharacterClothesCreatorSceneRoot::SwitchToRecommendationsForCurrentType() {
    _recommendationType = RecommendationType::CurrentType;
    CreateRecommendations();
}

// Rebuilds the list for the current item, mode and type. The header changes even before a sheet is
// selected; the entries need one.
void CharacterClothesCreatorSceneRoot::CreateRecommendations() {
    for (auto& r : _recommendationItems)
        if (auto* item = r.Get()) Engine::Destroy(item->GetGameObject());
    _recommendationItems.clear();
    if (auto* header = _recommendationsHeaderLabel.Get())
        header->SetText(_recommendationType == RecommendationType::CurrentType
                            ? "Recommendations for " + StereotypeText(_currentStereotype)
                            : std::string("Recommendations for All Types"));
    auto* parent = _recommendationParentRT.Get();
    if (!parent || !_sheetSelected) return;
    for (auto& info : _catalogue.CreateRecommendations(_recommendationType, _currentStereotype)) {
        Engine::UI::Label* label = nullptr;
        // Created without an action, since the click needs the item component added further down.
        // The position does not matter either, because UpdateRecommendations places each entry.
        auto* button = W::Command(&parent->GetTransform(), 4, 0, 506, kRecommendationHeight - 4,
                                  fmt::format("Recommendation {0}", info.colorIndex), {}, &label);
        button->GetGameObject()->GetComponent<Engine::UI::Image>()->SetColor(Platform::Color(0.24f, 0.26f, 0.33f, 1));
        label->alignment = Engine::TextAlignment::Left;
        label->fontSize = 22;
        auto* item = button->GetGameObject()->AddComponent<CharacterClothesCreatorRecommendationItem>();
        item->_label = label;
        item->Setup(info.colorIndex, Scene::RecommendationText(info, _recommendationType, true));
        Engine::ObjectRef<CharacterClothesCreatorRecommendationItem> ref(item);
        button->onClick.AddListener([ref] {
            if (auto* r = ref.Get()) r->Clicked();
        });
        Engine::ObjectRef<Engine::GameObject> list(parent);
        // Moving the focus by keys can reach an entry outside the visible part, so the list
        // scrolls to it.
        button->onSelect.AddListener([ref, list] {
            if (auto* r = ref.Get()) ToolScreen::KeepInView(r->GetGameObject(), list.Get());
        });
        _recommendationItems.emplace_back(item);
    }
    UpdateRecommendations();
}

// Hides and restacks the existing entries without creating new ones, so a colour that is dropped
// again returns to its old place in the list.
void CharacterClothesCreatorSceneRoot::UpdateRecommendations() {
    const Platform::DataTree* dictionary = nullptr;
    const bool buildMode = _selectionMode == SelectionMode::BuildSecondColor ||
                           _selectionMode == SelectionMode::BuildOverlayColor;
    // In the build modes the dictionary stays null and nothing is hidden, as any colour may be
    // picked for a combination.
    if (!buildMode)
        if (auto* record = _catalogue.CurrentItemRecord(); record && record->is_object())
            dictionary = record->find_value(Scene::GetColorDataKeyForSelectionMode(_selectionMode));
    // Shown ones are stacked from the top; a colour already chosen drops out of the list.
    float y = 4;
    // With three entries of which the second is already chosen, the first stands at 4 and the
    // third at 48, and y ends at 92.
    for (auto& r : _recommendationItems) {
        auto* item = r.Get();
        if (!item) continue;
        const bool hidden =
            dictionary && dictionary->is_object() && dictionary->contains(std::to_string(item->ColorIndex()));
        item->GetGameObject()->SetActive(!hidden);
        if (!hidden) {
            // The offset is negative because y grows upwards in the layout while the list runs
            // down.
            if (auto* rect = Engine::UI::RectTransform::Of(item->GetGameObject())) rect->SetAnchoredPosition({4, -y});
            y += kRecommendationHeight;
        }
    }
    // Not lower than 315, the height of the visible area given in BuildScreen.
    ToolScreen::SetContentHeight(_recommendationParentRT.Get(), std::max(315.f, y + 4));
}

// Returns the entries on show only; those hidden because their colour is already chosen are left
// out.
std::vector<CharacterClothesCreatorRecommendationItem*> CharacterClothesCreatorSceneRoot::Recommendations() const {
    std::vector<CharacterClothesCreatorRecommendationItem*> list;
    for (auto& r : _recommendationItems)
        if (auto* item = r.Get(); item && item->GetGameObject()->ActiveSelf()) list.push_back(item);
    return list;
}

// ---- statistics ----

void CharacterClothesCreatorSceneRoot::UpdateStatsForItem() {
    // Fills the table for the current item. It runs after each colour tried as well, since the
    // underlines depend on the last colour.
    if (!_sheetSelected) return;
    auto stats = _catalogue.UpdateStatsForItem();
    auto colors = GenerationTable::Get(Scene::ColorSheet);
    const bool additional = _catalogue.CurrentItemHasAdditionalColors();
    for (int t = 0; t < 10; ++t) {
        const auto& score = stats.typeScores[static_cast<std::size_t>(t)];
        // A type without a score shows "-", a positive one gets a plus sign: 3 becomes "+3", while
        // 0 and -2 stay as they are.
        if (auto* label = _typeScoresLabels[t].Get())
            label->SetText(!score ? "-" : *score > 0 ? "+" + std::to_string(*score) : std::to_string(*score));
        for (int g = 0; g < 2; ++g) {
            auto* label = (g == 0 ? _numberOfItemsPerTypeFemaleLabels : _numberOfItemsPerTypeMaleLabels)[t].Get();
            if (!label) continue;
            const int options = stats.options[g][t], primaries = stats.primaries[g][t];
            // With additional colours, 12 options from 4 primary colours read as 12 followed by a
            // smaller (4). Otherwise the number of primary colours stands alone.
            label->SetText(additional ? fmt::format("{0} <size=70%>({1})</size>", options, primaries)
                                      : std::to_string(primaries));
            const int typeScore = score.value_or(0);
            // Red marks a type that scores above 0 but has no option yet. Any other score apart
            // from 0 is white, and a score of 0 or none is dim. No options with a score of 2 is
            // red, with -1 white.
            label->SetColor(options == 0 && typeScore > 0 ? kRed : typeScore != 0 ? Platform::Color::White() : kDim);
            if (auto* line = _underlines[g][t].Get()) {
                const auto& headers = g == 0 ? AppearanceSheetsStrings::femaleGenderTypeHeaders
                                             : AppearanceSheetsStrings::maleGenderTypeHeaders;
                // The index is tested first, so the colour sheet is not asked for a row before any
                // colour has been tried.
                line->GetGameObject()->SetActive(
                    _lastColorIndex >= 0 &&
                    Model::IntCell(colors, _lastColorIndex, colors.ColumnIndex(headers[static_cast<std::size_t>(t)])) > 0);
            }
        }
    }
    if (auto* total = _totalNumberOfItemsLabel.Get()) total->SetText(fmt::format("Total number of options = {0}", stats.totalOptions));
    if (auto* label = _mascFemmeLabel.Get()) {
        static const std::pair<const char*, const char*> looks[] = {{"Fully Masc", "#7df6ff"}, {"Partially Masc", "#243bad"},
                                                                    {"Unisex", "#99ffbb"},     {"Partially Femme", "#d031f7"},
                                                                    {"Fully Femme", "#ffa3fa"}, {"N/A", "#ffffff"}};
        // The name from the statistics must match one of the six texts exactly; with another name
        // the label keeps what it showed before.
        for (auto& [name, hex] : looks)
            if (stats.mascFemme == name) {
                label->SetText(name);
                label->SetColor(Hex(hex));
            }
    }
}

// ---- export ----

void CharacterClothesCreatorSceneRoot::ExportForGame() {
    // Writes the catalogues of all sheets for the game. On refusal the screen reloads its sheet
    // and stays in use, on success the controls are switched off.
    if (!CharacterClothesCreatorScene::MissingDesignTable().empty()) return;
    // The export reads the files: what is on screen goes to disk first.
    Save();
    CharacterClothesCreatorExporter exporter;
    // The exporter works on the catalogue's own data folder, so this is set before the export
    // starts.
    exporter._dataFolder = _catalogue.DataFolder();
    auto report = exporter.ExportCatalogues(_catalogue);
    if (!report.refusedSheet.empty()) {
        Refuse("The catalogue of " + report.refusedSheet + " does not read: nothing was exported.");
        // The gathering read every sheet; the one on screen is read again to go on editing it.
        OnClothingDropdownValueChanged(_clothesIndex);
        return;
    } else {
        // Kept in the same field as a refusal although the export succeeded, but shown through
        // Status in the normal colour and not logged as an error.
        _refusal = fmt::format("Exported {0} options to {1} with {2} warnings. Open the tool again before making any more changes.",
                               report.totalOptions, exporter.ExportFolder(), report.warnings.size());
        Status(_refusal);
    }
    // The catalogue now holds the last sheet read; the screen no longer edits until it is opened again.
    if (auto* group = _controls.Get()) group->interactable = false;
}

} // namespace QOVA::Tools
