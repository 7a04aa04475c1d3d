#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/SceneCharacterCustomizationData.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterClothingStrings.h"
#include "model/characters/Stereotype.h"
#include "platform/EnumInfo.h"
#include "platform/serialization/DataTree.h"

namespace QOVA::Tools {

// The clothes creator's catalogue: for every clothing item of the seven clothing sheets, the colours
// it may be worn in, kept in one JSON file per sheet under the data folder, and their expansion into
// colour options. One sheet's record is held at a time. The command-line clothes tool drives it.
class CharacterClothesCreatorScene {
public:
    QOVA_NESTED_ENUM(AdditionalColorsStrategy, Pool = 0, PerPrimaryColor = 1)
    QOVA_NESTED_ENUM(SelectionMode, PrimaryColor = 0, SecondColorPool = 1, OverlayColorPool = 2, BuildSecondColor = 3,
                     BuildOverlayColor = 4)

    struct ThreeColorData {
        std::int32_t color1 = 0;
        std::int32_t color2 = -1;
        std::int32_t overlayColor = -1;
        bool operator==(const ThreeColorData&) const = default;
    };
    QOVA_NESTED_ENUM(RecommendationType, AllTypes = 0, CurrentType = 1)
    struct ColorScoreInfo {
        std::int32_t colorIndex = 0;
        std::int32_t score = 0;
        std::vector<Model::Stereotype> stereotypeList;
    };
    struct PreviewData {
        ThreeColorData option;
        std::shared_ptr<Model::CharacterAppearance> appearance;
        // The colours' label texts, one line each.
        std::string caption;
        // The same with colour squares and names in ink, for pictures.
        std::string swatchCaption;
    };
    // How the item's colours cover the stereotypes, per gender column of "clothes_colour".
    struct ItemStats {
        // [0] women ("edgy" ..), [1] men ("m_edgy" ..), indexed by stereotype.
        std::array<std::array<std::int32_t, 10>, 2> primaries{};
        std::array<std::array<std::int32_t, 10>, 2> options{};
        // The item's own "edgy" .. "academic" cells; none where a cell does not read.
        std::array<std::optional<std::int32_t>, 10> typeScores{};
        std::int32_t totalOptions = 0;
        // "Fully Masc" .. "Fully Femme", "N/A" without a "gender_score" column, empty for another value.
        std::string mascFemme;
        // A type the item suits with no option for that gender column: shown red on the screen.
        bool Missing(int gender, int type) const {
            return options[gender][type] == 0 && typeScores[type].value_or(0) > 0;
        }
    };
    struct ClothesItemAndColorData {
        std::int32_t clothesItemIndex = 0;
        std::vector<ThreeColorData> colorDataList;
    };

    // The clothing sheets, in the order of the sheet list and of the export.
    static const std::array<std::string, 7>& ClothesSheets();
    static constexpr const char* ColorSheet = "clothes_colour";

    // dataFolder stands for the application's data folder; the catalogue files live below it.
    explicit CharacterClothesCreatorScene(std::string dataFolder,
                                          SceneCharacterCustomizationDataPtr customizationData = nullptr);

    const std::string& DataFolder() const { return _dataFolder; }

    // Makes a sheet current: the record of the sheet being left is saved (not on the first
    // selection), then the record is emptied and the new sheet's file loaded. False for a name that
    // is not a clothing sheet.
    bool SelectSheet(const std::string& sheetName);
    const std::string& CurrentSheet() const { return _currentSheet; }

    // The first table the catalogue needs that the loaded design data lacks ("clothes_colour" or a
    // clothing sheet), or "" when all are there; without them nothing may be read or written.
    static std::string MissingDesignTable();

    std::string GetFullPathForCurrentClothing() const;
    // A missing or unreadable file leaves the record as it was, with an error.
    void LoadFileForCurrentClothing();
    // Creates the folder when missing; false (logged) when the file could not be written.
    // False (logged) when the sheet's catalogue exists but did not read: it is never written over.
    bool SaveFileForCurrentClothing();
    // The sheets whose catalogue file exists but does not read as a record (since each was last loaded).
    const std::vector<std::string>& UnreadableSheets() const { return _unreadableSheets; }
    bool CurrentCatalogueReadable() const { return !_loadedSheet.empty(); }
    void ResetRecord() {
        _currentClothesData = Platform::DataTree::object();
        _currentItemKey.clear();
    }

    // The four slot keys of the item, or none.
    std::optional<Model::CharacterClothingStrings::Keys> GetClothingStringsArrayForSheetAndItem(
        const std::string& sheetName, std::int32_t itemRow) const;
    void CheckItemForPrimaryAndOverlayColors(const std::string& sheetName, std::int32_t itemRow, bool& hasSecondColor,
                                             bool& hasOverlayColor) const;

    // Makes the record of row n the item being edited (created empty when absent) and runs the
    // item check for it.
    void SelectItem(std::int32_t itemRow);
    std::int32_t CurrentItemRow() const { return _currentItemRow; }
    bool CurrentItemHasSecondColor() const { return _currentItemHasSecondColor; }
    bool CurrentItemHasOverlayColor() const { return _currentItemHasOverlayColor; }
    AdditionalColorsStrategy CurrentStrategy() const { return _currentItemAdditionalColorsStrategy; }
    bool CurrentItemHasAdditionalColors() const { return _currentItemHasSecondColor || _currentItemHasOverlayColor; }
    bool CurrentItemNeedsAdditionalColorSetup() const;

    std::vector<ThreeColorData> CreateThreeColorDataForCurrentItem() const;
    // The expansion of any item record under the given flags.
    static std::vector<ThreeColorData> ExpandOptions(const Platform::DataTree* itemRecord, bool hasSecondColor,
                                                     bool hasOverlayColor);
    bool HasColorsDataForKey(const std::string& dictionaryName) const;

    // "primary", "secondary" or "overlay"; the build modes have none and throw std::logic_error.
    static std::string GetColorDataKeyForSelectionMode(SelectionMode mode);

    // Record operations on the item being edited.
    void SetColorChecked(SelectionMode mode, std::int32_t colorRow, bool checked);
    void ChangeStrategy(AdditionalColorsStrategy strategy);
    bool CheckAndRemoveExistingAdditionalColorData(bool remove);
    void AddCustomCombination(std::int32_t primary, std::int32_t second, std::int32_t overlay);
    // False when nothing could be removed from (the strategy is not PerPrimaryColor or the path is missing).
    bool RemoveItemByColorData(const ThreeColorData& option);

    const Platform::DataTree& Record() const { return _currentClothesData; }
    const Platform::DataTree* CurrentItemRecord() const;
    // Whether the record holds an item record for row n.
    bool HasItemRecord(std::int32_t itemRow) const;

    // Every catalogued item of every sheet with its options, read from the files on disk, in the
    // export's order; items without a record are logged and left out.
    std::vector<std::pair<std::string, std::vector<ClothesItemAndColorData>>> GatherForExport();

    static AdditionalColorsStrategy ReadStrategy(const Platform::DataTree* itemRecord);

    // A random simple character of the stereotype, without the clothing that would hide the
    // current sheet's items.
    std::shared_ptr<Model::Character> RandomStereotypeCharacter(Model::Stereotype stereotype) const;
    // The look of the character wearing the current item (other body accessories taken off).
    Model::CharacterAppearance DressedForCurrentItem(const Model::Character& character) const;
    // One look per colour option of the current item; with a stereotype, only the options whose
    // primary colour suits it for men or women.
    std::vector<PreviewData> CreatePreviews(const Model::Character& character,
                                            std::optional<Model::Stereotype> onlyFor) const;
    // Colours worth adding, best first: for one stereotype, or summed over the types the item suits.
    std::vector<ColorScoreInfo> CreateRecommendations(RecommendationType type, Model::Stereotype current) const;
    // With `swatch`, the colour's name in ink after a square of the colour (for dark backdrops).
    static std::string RecommendationText(const ColorScoreInfo& info, RecommendationType type, bool swatch = false);
    ItemStats UpdateStatsForItem() const;
    // The colour's name in its own colour, for rich text.
    static std::string ColorLabelText(std::int32_t colorRow);

private:
    static std::string ItemKey(std::int32_t itemRow) { return "Item_" + std::to_string(itemRow); }
    void LogItemRecord() const;
    Platform::DataTree* ItemRecord();

    std::string _dataFolder;
    SceneCharacterCustomizationDataPtr _customizationData;
    std::string _currentSheet;
    std::string _loadedSheet;
    std::vector<std::string> _unreadableSheets;
    Platform::DataTree _currentClothesData = Platform::DataTree::object();
    // Looked up by name each time: adding members may move the records.
    std::string _currentItemKey;
    std::int32_t _currentItemRow = -1;
    AdditionalColorsStrategy _currentItemAdditionalColorsStrategy = AdditionalColorsStrategy::Pool;
    bool _currentItemHasSecondColor = false;
    bool _currentItemHasOverlayColor = false;
};

} // namespace QOVA::Tools
