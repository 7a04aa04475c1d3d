/*
 * Loads one sheet's colour catalogue from JSON into a single in-memory record, edits it item by
 * item, and turns it into colour options, previews, recommendations and coverage counts.
 * SelectSheet comes first, then SelectItem: the edit and expansion methods find their target
 * through the current item's key and use the second-colour and overlay flags that SelectItem works
 * out. ExpandOptions is the shared step behind previews, statistics and export. Edits stay in
 * memory until SaveFileForCurrentClothing runs, which SelectSheet does for the sheet being left;
 * GatherForExport replaces the record with what is on disk.
 */
#include "tools/content/CharacterClothesCreatorScene.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "core/toolbox/StringToolbox.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/BodyAccessoryLayer.h"
#include "model/characters/generation/CharacterCreationParameters.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/state/GameState.h"
#include "platform/Log.h"
#include "platform/serialization/DataTreeJson.h"
#include "tools/content/ToolFiles.h"
#include "tools/content/ToolPicture.h"

namespace QOVA::Tools {

using Platform::DataTree;
using Model::CharacterClothingStrings;
using Model::GenerationTable;

namespace {

// Member names as stored in the catalogue files, so changing one makes existing records
// unreadable. An item looks like "Item_5": {"strategy": "Pool", "primary": {"3": {"value": 3}},
// "secondary": {"12": {"value": 12}}}; under PerPrimaryColor a primary entry carries "custom":
// [{"2": 12, "O": 4}] instead of the item having pools.
const char* const kPrimary = "primary";
const char* const kSecondary = "secondary";
const char* const kOverlay = "overlay";
const char* const kCustom = "custom";
const char* const kValue = "value";

// Leaves out untouched when the node is null or not an integer, so callers preset their default
// (-1 for "no colour") and may ignore the result.
bool ReadInt(const DataTree* node, std::int32_t& out) {
    if (!node || !node->is_number_integer()) return false;
    out = node->get<std::int32_t>();
    return true;
}

// The "value"s of a colour dictionary, in stored order; entries without one are skipped.
std::vector<std::int32_t> Values(const DataTree& dictionary) {
    std::vector<std::int32_t> values;
    if (!dictionary.is_object()) return values;
    for (auto [name, entry] : dictionary.items()) {
        std::int32_t v = 0;
        if (entry.is_object() && ReadInt(entry.find_value(kValue), v)) values.push_back(v);
    }
    return values;
}

// Null-safe lookup: a null or non-object parent gives null, so a lookup can be passed straight
// into ReadInt or another Member without a check in between.
const DataTree* Member(const DataTree* object, const char* name) {
    return object && object->is_object() ? object->find_value(name) : nullptr;
}

} // namespace

// A further sheet needs more than an entry here: the array size is part of the type, and
// GetClothingStringsArrayForSheetAndItem needs a branch for it, or its items get no slot keys and
// so no previews.
const std::array<std::string, 7>& CharacterClothesCreatorScene::ClothesSheets() {
    using S = Model::AppearanceSheetsStrings;
    static const std::array<std::string, 7> sheets{S::innerClothesSheet, S::outerClothesSheet,
                                                   S::hairAccessoriesSheet, S::hatsSheet,
                                                   S::glassesSheet,     S::earringsSheet,
                                                   S::bodyAccessoriesSheet};
    return sheets;
}

CharacterClothesCreatorScene::CharacterClothesCreatorScene(std::string dataFolder,
                                                           SceneCharacterCustomizationDataPtr customizationData)
    : _dataFolder(std::move(dataFolder)), _customizationData(std::move(customizationData)) {
    // A caller that passes no customization data gets the game's shared set; the item check still
    // tests for null before using it.
    if (!_customizationData) _customizationData = SceneCharacterCustomizationData::Game();
}

// The name is checked before anything changes, so a rejected name neither saves nor drops the
// current record. True means only that the sheet is current: its file may be missing or
// unreadable, which CurrentCatalogueReadable and UnreadableSheets tell apart.
bool CharacterClothesCreatorScene::SelectSheet(const std::string& sheetName) {
    bool known = false;
    for (auto& sheet : ClothesSheets()) known = known || sheet == sheetName;
    if (!known) {
        Platform::Log::Error("Not a clothing sheet: " + sheetName + ".");
        return false;
    }
    // Has to run before the record is emptied below, since the edits of the sheet being left exist
    // only in memory.
    if (!_currentSheet.empty()) SaveFileForCurrentClothing();
    _currentSheet = sheetName;
    // Loading leaves the record alone when the file is missing, so without this reset the old
    // sheet's items would stay in memory and be saved under the new sheet's name.
    ResetRecord();
    _currentItemRow = -1;
    LoadFileForCurrentClothing();
    return true;
}

std::string CharacterClothesCreatorScene::MissingDesignTable() {
    // Row 0 is not an item or a colour (the loops over these tables start at 1), so a table of
    // length 1 has no usable row and counts as missing just like an empty one.
    if (GenerationTable::Get(ColorSheet).Length() < 2) return ColorSheet;
    for (auto& sheet : ClothesSheets())
        if (GenerationTable::Get(sheet).Length() < 2) return sheet;
    return {};
}

// Depends on _currentSheet alone. Spaces become underscores, so a sheet called "some sheet" would
// be kept in "some_sheet_catalog_data.json".
std::string CharacterClothesCreatorScene::GetFullPathForCurrentClothing() const {
    std::string name = _currentSheet;
    for (auto& c : name)
        if (c == ' ') c = '_';
    return _dataFolder + "/_Project/OfflineData/CharacterClothes/" + name + "_catalog_data.json";
}

void CharacterClothesCreatorScene::LoadFileForCurrentClothing() {
    auto path = GetFullPathForCurrentClothing();
    // Set before the file is looked for: a sheet without a file yet counts as loaded, so the first
    // save can create its catalogue. Only a file that exists and fails to read clears this again.
    _loadedSheet = _currentSheet;
    // Forgets an earlier failure first, so a file that has been repaired leaves the list on the
    // next load and one that still fails is not listed twice.
    std::erase(_unreadableSheets, _currentSheet);
    if (!std::filesystem::exists(path)) {
        Platform::Log::Error("File doesn't exist for " + _currentSheet + ".");
        return;
    }
    std::string text;
    DataTree tree;
    // The record must stay an object, or every later edit would have nowhere to go; and a file that
    // does not read as one is never written over, since it may hold the only copy of the work in it.
    if (!ToolFiles::ReadText(path, text) || !Platform::DataTreeJson::Parse(text, tree).Succeeded() ||
        !tree.is_object()) {
        Platform::Log::Error("The catalogue " + path +
                             " is not a JSON object; it is left as it is and nothing will be written over it.");
        // An empty _loadedSheet is what makes SaveFileForCurrentClothing refuse to write.
        _loadedSheet.clear();
        _unreadableSheets.push_back(_currentSheet);
        return;
    }
    _currentClothesData = std::move(tree);
    // The selected item belonged to the replaced record. With the key empty, the edit methods find
    // no record and do nothing until SelectItem is called again.
    _currentItemKey.clear();
}

bool CharacterClothesCreatorScene::SaveFileForCurrentClothing() {
    if (_loadedSheet.empty()) {
        if (!_currentSheet.empty())
            Platform::Log::Error("The catalogue of " + _currentSheet + " was not read, so it is not written.");
        return false;
    }
    auto sheet = _currentSheet;
    // The path helper reads _currentSheet, so the loaded sheet is put there for the call and the
    // current one restored right after. The record is thereby written to the file of the sheet it
    // was loaded for.
    _currentSheet = _loadedSheet;
    auto path = GetFullPathForCurrentClothing();
    _currentSheet = sheet;
    return ToolFiles::WriteText(path, Platform::DataTreeJson::ToText(_currentClothesData, true));
}

// Most sheets have one fixed set of keys whatever the row. Body accessories are worn on different
// layers, so there the row's "Layer" cell picks the set, except for row 1, which takes the inner
// set without a lookup. In the returned keys, [0] holds the item row, [1] the primary, [2] the
// second and [3] the overlay colour, as CreatePreviews fills them.
std::optional<CharacterClothingStrings::Keys> CharacterClothesCreatorScene::GetClothingStringsArrayForSheetAndItem(
    const std::string& sheetName, std::int32_t itemRow) const {
    using S = Model::AppearanceSheetsStrings;
    if (sheetName == S::innerClothesSheet) return CharacterClothingStrings::innerClothes;
    if (sheetName == S::outerClothesSheet) return CharacterClothingStrings::outerClothes;
    if (sheetName == S::hairAccessoriesSheet) return CharacterClothingStrings::hairAccessory;
    if (sheetName == S::hatsSheet) return CharacterClothingStrings::hat;
    if (sheetName == S::glassesSheet) return CharacterClothingStrings::glasses;
    if (sheetName == S::earringsSheet) return CharacterClothingStrings::earrings;
    if (sheetName != S::bodyAccessoriesSheet) return std::nullopt;
    if (itemRow == 1) return CharacterClothingStrings::innerBodyAccessory;
    auto table = GenerationTable::Get(sheetName);
    auto layer = Model::BodyAccessoryLayer::None;
    Platform::EnumInfo<Model::BodyAccessoryLayer>::TryParse(table.Cell(itemRow, table.ColumnIndex("Layer")), layer);
    switch (layer) {
    case Model::BodyAccessoryLayer::Skin: return CharacterClothingStrings::skinBodyAccessory;
    case Model::BodyAccessoryLayer::Inner: return CharacterClothingStrings::innerBodyAccessory;
    case Model::BodyAccessoryLayer::Outer: return CharacterClothingStrings::outerBodyAccessory;
    default: break;
    }
    Platform::Log::Error(fmt::format("Couldn't find clothing array for body accessory with index {0}.", itemRow));
    return std::nullopt;
}

void CharacterClothesCreatorScene::CheckItemForPrimaryAndOverlayColors(const std::string& sheetName,
                                                                       std::int32_t itemRow, bool& hasSecondColor,
                                                                       bool& hasOverlayColor) const {
    // Both answers start as false, so each early return below means "no additional colours" rather
    // than leaving the previous item's flags in place.
    hasSecondColor = false;
    hasOverlayColor = false;
    auto table = GenerationTable::Get(sheetName);
    auto filenameColumn = table.ColumnIndex("Filename");
    if (filenameColumn < 0) {
        Platform::Log::Error("Tried to get column Filename on table " + sheetName + " but it doesn't exist.");
        return;
    }
    const auto& filename = table.Cell(itemRow, filenameColumn);
    CustomizationDataPtr data;
    // The asset is looked up under the plain file name first and then with "F" appended; the
    // second lookup runs only if the first fails.
    if (!_customizationData ||
        (!_customizationData->TryGetCustomizationDataByAssetName(filename, data) &&
         !_customizationData->TryGetCustomizationDataByAssetName(filename + "F", data)) ||
        !data) {
        Platform::Log::Error("Tried to get customization data with filename " + filename + " but it doesn't exist.");
        return;
    }
    hasSecondColor = !data->CustomizationSecondSprites().empty();
    auto overlayColumn = table.ColumnIndex("Overlay");
    if (overlayColumn < 0) return;
    const auto& cell = table.Cell(itemRow, overlayColumn);
    std::int32_t overlay = 0;
    if (cell.empty() || !VXToolbox::StringToolbox::TryParseInt(cell, overlay)) return;
    auto& overlays = data->OverlayDatas();
    // The cell is an index into the asset's overlays. With 3 overlays, 2 is looked up while 3 and
    // -1 count as no overlay, as does an entry that is null or empty.
    if (overlay >= 0 && static_cast<std::size_t>(overlay) < overlays.size() && overlays[overlay] &&
        !overlays[overlay]->IsEmpty())
        hasOverlayColor = true;
}

// Null until an item is selected. Use the pointer at once and fetch it again after adding an item
// to the catalogue, since that may move the records.
Platform::DataTree* CharacterClothesCreatorScene::ItemRecord() {
    return _currentItemKey.empty() ? nullptr : _currentClothesData.find_value(_currentItemKey);
}

const Platform::DataTree* CharacterClothesCreatorScene::CurrentItemRecord() const {
    return _currentItemKey.empty() ? nullptr : _currentClothesData.find_value(_currentItemKey);
}

// Asks without creating anything, unlike SelectItem, so the export can skip items that were never
// catalogued.
bool CharacterClothesCreatorScene::HasItemRecord(std::int32_t itemRow) const {
    auto* record = _currentClothesData.find_value(ItemKey(itemRow));
    return record && record->is_object();
}

CharacterClothesCreatorScene::AdditionalColorsStrategy CharacterClothesCreatorScene::ReadStrategy(
    const DataTree* itemRecord) {
    auto* strategy = Member(itemRecord, "strategy");
    if (strategy && strategy->is_string()) {
        auto text = strategy->get<std::string>();
        // Only a member's name counts; a number or anything else falls back to Pool.
        for (auto& member : Platform::EnumInfo<AdditionalColorsStrategy>::Members())
            if (member.name == text) return static_cast<AdditionalColorsStrategy>(member.value);
    }
    return AdditionalColorsStrategy::Pool;
}

void CharacterClothesCreatorScene::SelectItem(std::int32_t itemRow) {
    _currentItemRow = itemRow;
    _currentItemKey = ItemKey(itemRow);
    auto* record = _currentClothesData.find_value(_currentItemKey);
    // A record that is absent or not an object is replaced by an empty one, so the edit methods
    // have something to write into. Merely selecting an item therefore adds an empty "Item_n" to
    // the next save.
    if (!record || !record->is_object()) _currentClothesData[_currentItemKey] = DataTree::object();
    // Reads through the key set above, so the key has to be assigned first.
    _currentItemAdditionalColorsStrategy = ReadStrategy(CurrentItemRecord());
    CheckItemForPrimaryAndOverlayColors(_currentSheet, itemRow, _currentItemHasSecondColor,
                                        _currentItemHasOverlayColor);
}

bool CharacterClothesCreatorScene::HasColorsDataForKey(const std::string& dictionaryName) const {
    auto* dictionary = Member(CurrentItemRecord(), dictionaryName.c_str());
    return dictionary && dictionary->is_object() && !dictionary->empty();
}

// Looks only at the two pool dictionaries. One that exists but has no entries, as after its last
// colour was unchecked, counts as still to be set up.
bool CharacterClothesCreatorScene::CurrentItemNeedsAdditionalColorSetup() const {
    return (_currentItemHasSecondColor && !HasColorsDataForKey(kSecondary)) ||
           (_currentItemHasOverlayColor && !HasColorsDataForKey(kOverlay));
}

std::vector<CharacterClothesCreatorScene::ThreeColorData>
CharacterClothesCreatorScene::CreateThreeColorDataForCurrentItem() const {
    return ExpandOptions(CurrentItemRecord(), _currentItemHasSecondColor, _currentItemHasOverlayColor);
}

// PerPrimaryColor lists the combinations stored under each primary and ignores both flags. Pool
// combines every primary with every second and overlay colour: primaries 3 and 7 with seconds 12
// and 15 and no overlay pool give (3,12,-1), (3,15,-1), (7,12,-1) and (7,15,-1).
std::vector<CharacterClothesCreatorScene::ThreeColorData> CharacterClothesCreatorScene::ExpandOptions(
    const DataTree* itemRecord, bool hasSecondColor, bool hasOverlayColor) {
    std::vector<ThreeColorData> options;
    auto* primary = Member(itemRecord, kPrimary);
    if (ReadStrategy(itemRecord) == AdditionalColorsStrategy::PerPrimaryColor) {
        if (!primary || !primary->is_object()) return options;
        for (auto [name, entry] : primary->items()) {
            std::int32_t p = 0;
            auto* custom = Member(&entry, kCustom);
            // A primary without a readable value or without a custom list adds no option, so under
            // this strategy a colour that is merely checked does not show up yet.
            if (!ReadInt(Member(&entry, kValue), p) || !custom || !custom->is_array()) continue;
            for (auto& combination : *custom) {
                // The -1 stays wherever the combination lacks a member, which is how
                // AddCustomCombination stores "no colour".
                ThreeColorData option{p, -1, -1};
                ReadInt(Member(&combination, "2"), option.color2);
                ReadInt(Member(&combination, "O"), option.overlayColor);
                options.push_back(option);
            }
        }
        return options;
    }
    auto* secondary = Member(itemRecord, kSecondary);
    auto* overlay = Member(itemRecord, kOverlay);
    auto nonEmpty = [](const DataTree* d) { return d && d->is_object() && !d->empty(); };
    // An item that needs a second or overlay colour yields nothing until that pool is filled, so
    // half-configured items produce no options instead of incomplete ones.
    if ((hasSecondColor && !nonEmpty(secondary)) || (hasOverlayColor && !nonEmpty(overlay))) return options;
    if (!primary || !primary->is_object()) return options;
    auto primaries = Values(*primary);
    bool hasSecondPool = secondary && secondary->is_object();
    bool hasOverlayPool = overlay && overlay->is_object();
    // An absent pool stands for the single value -1, which keeps the loops below running once. An
    // empty list in its place would leave no options at all.
    std::vector<std::int32_t> seconds = hasSecondPool ? Values(*secondary) : std::vector<std::int32_t>{-1};
    std::vector<std::int32_t> overlays = hasOverlayPool ? Values(*overlay) : std::vector<std::int32_t>{-1};
    for (auto p : primaries)
        for (auto s : seconds)
            for (auto o : overlays) options.push_back({p, s, o});
    return options;
}

std::string CharacterClothesCreatorScene::GetColorDataKeyForSelectionMode(SelectionMode mode) {
    switch (mode) {
    case SelectionMode::PrimaryColor: return kPrimary;
    case SelectionMode::SecondColorPool: return kSecondary;
    case SelectionMode::OverlayColorPool: return kOverlay;
    default: break;
    }
    throw std::logic_error(fmt::format("Can't get a color data key for selection mode {0}.",
                                       Platform::EnumInfo<SelectionMode>::NameOf(mode)));
}

void CharacterClothesCreatorScene::LogItemRecord() const {
    if (auto* record = CurrentItemRecord()) Platform::Log::Message(Platform::DataTreeJson::ToText(*record, true));
}

void CharacterClothesCreatorScene::SetColorChecked(SelectionMode mode, std::int32_t colorRow, bool checked) {
    auto* record = ItemRecord();
    // The build modes have no dictionary of their own, and the key lookup below would throw for
    // them.
    if (!record || mode == SelectionMode::BuildSecondColor || mode == SelectionMode::BuildOverlayColor) return;
    auto key = GetColorDataKeyForSelectionMode(mode);
    auto* dictionary = record->find_value(key);
    if (!dictionary || !dictionary->is_object()) {
        (*record)[key] = DataTree::object();
        dictionary = record->find_value(key);
    }
    auto name = std::to_string(colorRow);
    if (checked) {
        // Checking a colour again keeps its entry as it is, including any custom combinations
        // already built on it.
        if (!dictionary->contains(name)) {
            DataTree entry = DataTree::object();
            entry[kValue] = colorRow;
            (*dictionary)[name] = std::move(entry);
        }
    } else {
        dictionary->erase(name); // its custom combinations go with it
    }
    Platform::Log::Message(fmt::format("Color {0} is now {1}.", colorRow, checked ? "checked" : "unchecked"));
    LogItemRecord();
}

// With remove false this only answers whether pools or custom combinations exist, for example
// before asking for confirmation. With remove true the primary colours stay checked; just their
// custom lists and the two pools go.
bool CharacterClothesCreatorScene::CheckAndRemoveExistingAdditionalColorData(bool remove) {
    auto* record = ItemRecord();
    if (!record || !record->is_object()) return false;
    bool existed = record->contains(kSecondary) || record->contains(kOverlay);
    if (auto* primary = record->find_value(kPrimary); primary && primary->is_object()) {
        for (auto [name, entry] : primary->items()) {
            if (!entry.is_object() || !entry.contains(kCustom)) continue;
            existed = true;
            if (remove) entry.erase(kCustom);
        }
    }
    if (remove) {
        record->erase(kSecondary);
        record->erase(kOverlay);
    }
    return existed;
}

void CharacterClothesCreatorScene::ChangeStrategy(AdditionalColorsStrategy strategy) {
    // Pools and custom combinations belong to different strategies, so the old data is cleared
    // before the switch. This happens even when the strategy passed is the one already set.
    if (CheckAndRemoveExistingAdditionalColorData(true))
        Platform::Log::Message(fmt::format("Removed old additional color data from {0}.", _currentItemRow - 1));
    _currentItemAdditionalColorsStrategy = strategy;
    // Stored by name because ReadStrategy accepts nothing but a member's name.
    if (auto* record = ItemRecord()) (*record)["strategy"] = Platform::EnumInfo<AdditionalColorsStrategy>::NameOf(strategy);
}

// The primary must already be checked, otherwise nothing is stored. Negative colours are left out:
// (3, 12, -1) adds {"2": 12} under primary "3" and expands back to the same three numbers. Adding
// a combination twice stores it twice.
void CharacterClothesCreatorScene::AddCustomCombination(std::int32_t primary, std::int32_t second,
                                                        std::int32_t overlay) {
    auto* record = ItemRecord();
    auto* primaries = record ? record->find_value(kPrimary) : nullptr;
    auto* entry = primaries && primaries->is_object() ? primaries->find_value(std::to_string(primary)) : nullptr;
    if (!entry || !entry->is_object()) return;
    auto* custom = entry->find_value(kCustom);
    if (!custom || !custom->is_array()) {
        (*entry)[kCustom] = DataTree::array();
        custom = entry->find_value(kCustom);
    }
    DataTree combination = DataTree::object();
    if (second >= 0) combination["2"] = second;
    if (overlay >= 0) combination["O"] = overlay;
    custom->push_back(std::move(combination));
    LogItemRecord();
}

bool CharacterClothesCreatorScene::RemoveItemByColorData(const ThreeColorData& option) {
    if (_currentItemAdditionalColorsStrategy != AdditionalColorsStrategy::PerPrimaryColor) return false;
    auto* record = ItemRecord();
    auto* primaries = record ? record->find_value(kPrimary) : nullptr;
    auto* entry =
        primaries && primaries->is_object() ? primaries->find_value(std::to_string(option.color1)) : nullptr;
    auto* custom = entry && entry->is_object() ? entry->find_value(kCustom) : nullptr;
    if (!custom || !custom->is_array()) return false;
    // A negative wanted colour, or a stored one that is absent, does not rule a combination out;
    // only two present and different numbers do.
    auto matches = [](const DataTree& combination, const char* member, std::int32_t wanted) {
        std::int32_t stored = 0;
        return wanted < 0 || !ReadInt(Member(&combination, member), stored) || stored == wanted;
    };
    for (std::size_t i = 0; i < custom->size(); ++i) {
        auto& combination = (*custom)[i];
        if (matches(combination, "2", option.color2) && matches(combination, "O", option.overlayColor)) {
            // At most one entry goes per call, and the loop ends here because the erase shifts the
            // later indexes.
            custom->erase(i);
            SelectItem(_currentItemRow);
            return true;
        }
    }
    return false;
}

// Reuses the editing state: every sheet in turn becomes current, so unsaved edits in memory are
// dropped and the last sheet stays selected afterwards. Callers who want their edits exported must
// save first. A sheet whose file does not read ends up with an empty item list and is named in
// UnreadableSheets.
std::vector<std::pair<std::string, std::vector<CharacterClothesCreatorScene::ClothesItemAndColorData>>>
CharacterClothesCreatorScene::GatherForExport() {
    std::vector<std::pair<std::string, std::vector<ClothesItemAndColorData>>> map;
    for (auto& sheet : ClothesSheets()) {
        // Straight from disk: the export never writes a record back.
        _currentSheet = sheet;
        // Needed before each load, because a missing or unreadable file would otherwise leave the
        // previous sheet's items to be exported under this sheet.
        ResetRecord();
        LoadFileForCurrentClothing();
        std::vector<ClothesItemAndColorData> items;
        auto table = GenerationTable::Get(sheet);
        for (std::int32_t i = 1; i < table.Length(); ++i) {
            if (!HasItemRecord(i)) {
                Platform::Log::Message(
                    fmt::format("EXPORT - Failed to find data for {0} item {1}. This item won't be exported.", sheet, i));
                continue;
            }
            // Works out the second-colour and overlay flags for this row, which the expansion on
            // the next line depends on.
            SelectItem(i);
            items.push_back({i, CreateThreeColorDataForCurrentItem()});
        }
        map.emplace_back(sheet, std::move(items));
    }
    return map;
}

} // namespace QOVA::Tools

namespace QOVA::Tools {

namespace {


} // namespace

std::string CharacterClothesCreatorScene::ColorLabelText(std::int32_t colorRow) {
    return ToolPicture::ColourLabel(ColorSheet, colorRow);
}

std::shared_ptr<Model::Character> CharacterClothesCreatorScene::RandomStereotypeCharacter(
    Model::Stereotype stereotype) const {
    using S = Model::AppearanceSheetsStrings;
    using C = CharacterClothingStrings;
    // The character's ID comes from the game state, so one is created when the tool runs without a
    // game. It stays in place for later calls.
    if (!Model::GameState::Current()) Model::GameState::Set(std::make_shared<Model::GameState>());
    auto character = Model::Character::Create(Model::GameState::Current()->GenerateID());
    Model::CharacterCreationParameters parameters;
    parameters.RandomiseAll();
    // Set after RandomiseAll so that the requested stereotype has the last word.
    parameters.stereotype = stereotype;
    Model::CharacterCreator::SetupSpecificCharacter(*character, parameters, true);
    auto& clothing = character->Appearance.Clothing;
    auto remove = [&](std::initializer_list<const C::Keys*> slots) {
        for (auto* slot : slots) clothing.erase((*slot)[0]);
    };
    // What is taken off depends on the sheet: outer layers for inner clothes and body accessories,
    // a hat for hair accessories and the reverse. Glasses and earrings need nothing removed.
    if (_currentSheet == S::innerClothesSheet || _currentSheet == S::bodyAccessoriesSheet)
        remove({&C::outerClothes, &C::skinBodyAccessory, &C::innerBodyAccessory, &C::outerBodyAccessory});
    else if (_currentSheet == S::outerClothesSheet)
        remove({&C::outerBodyAccessory});
    else if (_currentSheet == S::hairAccessoriesSheet)
        remove({&C::hat});
    else if (_currentSheet == S::hatsSheet)
        remove({&C::hairAccessory});
    return character;
}

Model::CharacterAppearance CharacterClothesCreatorScene::DressedForCurrentItem(const Model::Character& character) const {
    using C = CharacterClothingStrings;
    auto appearance = character.Appearance;
    // The item occupies only the slot of its own layer, so an accessory on another layer would
    // stay visible beside it unless all three slots are emptied first.
    if (_currentSheet == Model::AppearanceSheetsStrings::bodyAccessoriesSheet)
        for (auto* slot : {&C::innerBodyAccessory, &C::outerBodyAccessory, &C::skinBodyAccessory})
            appearance.Clothing.erase((*slot)[0]);
    if (auto keys = GetClothingStringsArrayForSheetAndItem(_currentSheet, _currentItemRow))
        appearance.Clothing[(*keys)[0]] = _currentItemRow;
    return appearance;
}

std::vector<CharacterClothesCreatorScene::PreviewData> CharacterClothesCreatorScene::CreatePreviews(
    const Model::Character& character, std::optional<Model::Stereotype> onlyFor) const {
    std::vector<PreviewData> previews;
    auto keys = GetClothingStringsArrayForSheetAndItem(_currentSheet, _currentItemRow);
    if (!keys) return previews;
    auto colors = GenerationTable::Get(ColorSheet);
    for (auto& option : CreateThreeColorDataForCurrentItem()) {
        if (onlyFor) {
            auto t = static_cast<std::size_t>(*onlyFor);
            auto male = IntCell(colors, option.color1, colors.ColumnIndex(Model::AppearanceSheetsStrings::maleGenderTypeHeaders[t]));
            auto female = IntCell(colors, option.color1, colors.ColumnIndex(Model::AppearanceSheetsStrings::femaleGenderTypeHeaders[t]));
            // Only the primary colour is judged, and the option is dropped when both the men's and
            // the women's cell are 0; suiting one of them is enough.
            if (male == 0 && female == 0) continue;
        }
        auto look = std::make_shared<Model::CharacterAppearance>(DressedForCurrentItem(character));
        look->Clothing[(*keys)[1]] = option.color1;
        std::string caption = ColorLabelText(option.color1);
        std::string swatches = ToolPicture::SwatchLabel(ColorSheet, option.color1);
        if (option.color2 >= 0) {
            look->Clothing[(*keys)[2]] = option.color2;
            caption += "\n" + ColorLabelText(option.color2);
            swatches += "\n" + ToolPicture::SwatchLabel(ColorSheet, option.color2);
        }
        if (option.overlayColor >= 0) {
            look->Clothing[(*keys)[3]] = option.overlayColor;
            caption += "\n" + ColorLabelText(option.overlayColor);
            swatches += "\n" + ToolPicture::SwatchLabel(ColorSheet, option.overlayColor);
        }
        previews.push_back({option, look, caption, swatches});
    }
    return previews;
}

std::vector<CharacterClothesCreatorScene::ColorScoreInfo> CharacterClothesCreatorScene::CreateRecommendations(
    RecommendationType type, Model::Stereotype current) const {
    using S = Model::AppearanceSheetsStrings;
    std::vector<ColorScoreInfo> list;
    auto colors = GenerationTable::Get(ColorSheet);
    auto sheet = GenerationTable::Get(_currentSheet);
    // The types the item itself scores above 0 for. The list stays empty for CurrentType, which
    // uses the stereotype passed in instead.
    std::vector<Model::Stereotype> suitable;
    if (type == RecommendationType::AllTypes)
        for (std::size_t t = 0; t < S::typeHeaders.size(); ++t)
            if (IntCell(sheet, _currentItemRow, sheet.ColumnIndex(S::typeHeaders[t])) > 0)
                suitable.push_back(static_cast<Model::Stereotype>(t));
    for (std::int32_t row = 1; row < colors.Length(); ++row) {
        ColorScoreInfo info{row, 0, {}};
        auto value = [&](Model::Stereotype s, bool male) {
            auto t = static_cast<std::size_t>(s);
            return IntCell(colors, row, colors.ColumnIndex(male ? S::maleGenderTypeHeaders[t] : S::femaleGenderTypeHeaders[t]));
        };
        if (type == RecommendationType::CurrentType) {
            // One type takes the better of its two gender cells, while all types add them up. With
            // cells 2 and 1 for one type and 0 and 3 for another, AllTypes gives 6 and names both;
            // CurrentType for the first gives 2.
            info.score = std::max(value(current, true), value(current, false));
        } else {
            for (auto s : suitable) {
                auto sum = value(s, true) + value(s, false);
                if (sum <= 0) continue;
                info.score += sum;
                info.stereotypeList.push_back(s);
            }
        }
        if (info.score > 0) list.push_back(info);
    }
    // The stable sort keeps colours of equal score in table order, so the list comes out the same
    // on each call.
    std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.score > b.score; });
    return list;
}

std::string CharacterClothesCreatorScene::RecommendationText(const ColorScoreInfo& info, RecommendationType type,
                                                             bool swatch) {
    const auto colour = swatch ? ToolPicture::SwatchLabel(ColorSheet, info.colorIndex) : ColorLabelText(info.colorIndex);
    if (type == RecommendationType::CurrentType) return fmt::format("{0} scores {1}.", colour, info.score);
    // Several types are shortened to a count, such as "3 types"; a single one is named.
    std::string types = info.stereotypeList.size() > 1
                            ? std::to_string(info.stereotypeList.size()) + " types"
                        : info.stereotypeList.empty()
                            ? std::string()
                            : Platform::EnumInfo<Model::Stereotype>::NameOf(info.stereotypeList[0]);
    return colour + " for " + types + ".";
}

CharacterClothesCreatorScene::ItemStats CharacterClothesCreatorScene::UpdateStatsForItem() const {
    using S = Model::AppearanceSheetsStrings;
    ItemStats stats;
    auto colors = GenerationTable::Get(ColorSheet);
    auto sheet = GenerationTable::Get(_currentSheet);
    auto options = CreateThreeColorDataForCurrentItem();
    std::vector<std::int32_t> primaries;
    if (auto* primary = Member(CurrentItemRecord(), kPrimary)) primaries = Values(*primary);
    // Counts primaries and options separately: a checked primary with 2 seconds and 2 overlays
    // adds 1 to primaries but 4 to options. A primary that expands to nothing therefore still
    // counts in the first, while Missing looks at the second. The bound of 10 matches the arrays
    // in ItemStats.
    for (int t = 0; t < 10; ++t) {
        std::int32_t score = 0;
        auto column = sheet.ColumnIndex(S::typeHeaders[static_cast<std::size_t>(t)]);
        if (column >= 0 && VXToolbox::StringToolbox::TryParseInt(sheet.Cell(_currentItemRow, column), score))
            stats.typeScores[static_cast<std::size_t>(t)] = score;
        // 0 is women and 1 is men, the order ItemStats documents; the header choice below has to
        // keep to it.
        for (int g = 0; g < 2; ++g) {
            auto& header = g == 0 ? S::femaleGenderTypeHeaders[static_cast<std::size_t>(t)]
                                  : S::maleGenderTypeHeaders[static_cast<std::size_t>(t)];
            auto c = colors.ColumnIndex(header);
            for (auto p : primaries)
                if (IntCell(colors, p, c) > 0) ++stats.primaries[g][t];
            for (auto& o : options)
                if (IntCell(colors, o.color1, c) > 0) ++stats.options[g][t];
        }
    }
    stats.totalOptions = static_cast<std::int32_t>(options.size());
    auto genderColumn = sheet.ColumnIndex(S::genderScoreColumnHeader);
    if (genderColumn < 0) {
        stats.mascFemme = "N/A";
    } else {
        static const char* const names[] = {"Fully Masc", "Partially Masc", "Unisex", "Partially Femme", "Fully Femme"};
        std::int32_t g = 0;
        // The score runs from -2 to 2 and is shifted by 2 to index the names: -2 gives "Fully
        // Masc", 0 gives "Unisex" and 2 gives "Fully Femme". The range test keeps other numbers
        // from reading outside the array.
        if (VXToolbox::StringToolbox::TryParseInt(sheet.Cell(_currentItemRow, genderColumn), g) && g >= -2 && g <= 2)
            stats.mascFemme = names[g + 2];
    }
    return stats;
}

} // namespace QOVA::Tools
