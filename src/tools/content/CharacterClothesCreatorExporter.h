#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/content/CharacterClothesCreatorScene.h"

namespace QOVA::Tools {

// Writes the catalogued clothes colours as one colour table per sheet ("<sheet>_clothes_colors.txt":
// item,primary,second,overlay per line) and the findings of the stereotype checks as a numbered
// warnings file.
class CharacterClothesCreatorExporter {
public:
    using Input = std::vector<std::pair<std::string, std::vector<CharacterClothesCreatorScene::ClothesItemAndColorData>>>;

    struct Report {
        std::vector<std::string> warnings;
        std::vector<std::int32_t> sheetCounts;
        std::int64_t totalOptions = 0;
        std::int64_t combinations = 0;
        bool filesWritten = true;
        // The sheet whose catalogue did not read; nothing was exported then.
        std::string refusedSheet;
    };

    // The folders are relative to dataFolder unless absolute.
    std::string _dataFolder = ".";
    std::string _exportPath = "ExportedClothesColors";
    std::int32_t _maxItemsBeforeWarning = 24;
    std::string _warningsOutputPath = "ExportedClothesColors";

    std::string ExportFolder() const;
    std::string WarningsFilePath() const;

    Report Export(const Input& input) const;
    // Every sheet's catalogue as it is on disk, gathered through the scene and exported; a catalogue
    // that does not read would export as an empty table over its sheet's good one, so then nothing
    // is written and the report names that sheet.
    Report ExportCatalogues(CharacterClothesCreatorScene& scene) const;
};

} // namespace QOVA::Tools
