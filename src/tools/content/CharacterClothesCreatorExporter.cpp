/*
 * Turns the clothes catalogues into one text file of colour options per sheet and checks them for
 * gaps. ExportCatalogues collects the data from the scene and refuses the whole export if a sheet
 * can't be read; otherwise Export writes the files, counts the options and compares them with the
 * generation tables. Warnings don't stop the export: they gather in the report and are logged and
 * written to a file at the end. A failed write clears filesWritten in the report while the
 * remaining sheets are still handled.
 */
#include "tools/content/CharacterClothesCreatorExporter.h"

#include <filesystem>

#include <fmt/format.h>

#include "core/toolbox/StringToolbox.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/generation/GenerationTable.h"
#include "platform/Log.h"
#include "tools/content/ToolFiles.h"

namespace QOVA::Tools {

using Model::AppearanceSheetsStrings;
using Model::GenerationTable;

namespace {

// An absolute folder is used as it is and a relative one is placed below the base: "out" under
// "data" gives "data/out".
std::string Under(const std::string& base, const std::string& folder) {
    if (std::filesystem::path(folder).is_absolute()) return folder;
    return (std::filesystem::path(base) / folder).string();
}


#ifdef _WIN32
// The exported lines end the way the platform's text files do.
const char* const kLineBreak = "\r\n";
#else
const char* const kLineBreak = "\n";
#endif

} // namespace

std::string CharacterClothesCreatorExporter::ExportFolder() const { return Under(_dataFolder, _exportPath); }

std::string CharacterClothesCreatorExporter::WarningsFilePath() const {
    return Under(_dataFolder, _warningsOutputPath) + "/clothes_tool_warnings.txt";
}

CharacterClothesCreatorExporter::Report CharacterClothesCreatorExporter::ExportCatalogues(
    CharacterClothesCreatorScene& scene) const {
    // Gathering comes first because the list of unreadable sheets is consulted right after it. The
    // refusal happens before any file is written, so earlier exports stay whole, and it names just
    // the first unreadable sheet.
    auto gathered = scene.GatherForExport();
    if (!scene.UnreadableSheets().empty()) {
        Report refused;
        refused.filesWritten = false;
        refused.refusedSheet = scene.UnreadableSheets().front();
        Platform::Log::Error("EXPORT - The catalogue of " + refused.refusedSheet + " does not read; nothing was exported.");
        return refused;
    }
    auto report = Export(gathered);
    Platform::Log::Message("EXPORT COMPLETE - Please restart the tool before making any more changes.");
    return report;
}

CharacterClothesCreatorExporter::Report CharacterClothesCreatorExporter::Export(const Input& input) const {
    Report report;
    auto warn = [&](std::string text) { report.warnings.push_back(std::move(text)); };
    auto folder = ExportFolder();
    auto colors = GenerationTable::Get(AppearanceSheetsStrings::clothesColorsSheet);
    std::int64_t previousCombinations = 0;
    for (auto& [sheet, items] : input) {
        std::string text;
        std::int32_t sheetCount = 0;
        auto table = GenerationTable::Get(sheet);
        for (auto& item : items) {
            auto n = static_cast<std::int32_t>(item.colorDataList.size());
            sheetCount += n;
            report.totalOptions += n;
            // The limit itself is still allowed; the warning starts at one more.
            if (n > _maxItemsBeforeWarning)
                warn(fmt::format("Item {0} in {1} has over {2} items ({3}), which may be unwanted", item.clothesItemIndex,
                                 sheet, _maxItemsBeforeWarning, n));
            // One line per option: item 3 with colours 5 and 2 and overlay 0 becomes "3,5,2,0".
            for (auto& option : item.colorDataList)
                text += fmt::format("{0},{1},{2},{3}", item.clothesItemIndex, option.color1, option.color2,
                                    option.overlayColor) +
                        kLineBreak;
        }
        // Row 1 of every sheet but the inner clothes is the "nothing worn" item, which needs no colours.
        std::int32_t firstRow = sheet == AppearanceSheetsStrings::innerClothesSheet ? 1 : 2;
        // Walks the rows of the sheet's table, not the input, so an item that is missing from the
        // input altogether is noticed too. The first input entry with a matching index is the one
        // checked.
        for (std::int32_t r = firstRow; r < table.Length(); ++r) {
            const CharacterClothesCreatorScene::ClothesItemAndColorData* entry = nullptr;
            for (auto& item : items)
                if (item.clothesItemIndex == r) {
                    entry = &item;
                    break;
                }
            // The index t is shared by the male and female header lists, so both must keep the
            // same order as typeHeaders and be at least as long.
            for (std::size_t t = 0; t < AppearanceSheetsStrings::typeHeaders.size(); ++t) {
                const auto& type = AppearanceSheetsStrings::femaleGenderTypeHeaders[t];
                // A zero in this column means the item isn't offered for the type, so it needs no
                // colours there.
                if (IntCell(table, r, table.ColumnIndex(type)) == 0) continue;
                // An item with no entry and one with an empty option list get the same warning,
                // and the counts by gender are skipped.
                if (!entry || entry->colorDataList.empty()) {
                    warn(fmt::format("Clothing item {0} in sheet {1} has no color options for male or female for type {2}.",
                                     r, sheet, type));
                    continue;
                }
                auto maleColumn = colors.ColumnIndex(AppearanceSheetsStrings::maleGenderTypeHeaders[t]);
                auto femaleColumn = colors.ColumnIndex(type);
                int male = 0, female = 0;
                // An option counts for a gender if the row of its first colour has a value above 0
                // in that gender's column. One option may count for both; the second colour and
                // the overlay play no part.
                for (auto& option : entry->colorDataList) {
                    if (IntCell(colors, option.color1, maleColumn) > 0) ++male;
                    if (IntCell(colors, option.color1, femaleColumn) > 0) ++female;
                }
                if (male == 0)
                    warn(fmt::format("Clothing item {0} in sheet {1} has no male options for type {2}.", r, sheet, type));
                if (female == 0)
                    warn(fmt::format("Clothing item {0} in sheet {1} has no female options for type {2}.", r, sheet,
                                     type));
            }
        }
        // A sheet without options would zero the product; it is left out of it instead.
        if (sheetCount > 0)
            previousCombinations = sheetCount * (previousCombinations == 0 ? 1 : previousCombinations);
        // Empty sheets are recorded here as 0 although the product passes over them. Counts of 4,
        // 0 and 3 give combinations of 4, 4 and then 12; if every sheet is empty the result stays
        // 0.
        report.sheetCounts.push_back(sheetCount);
        // The file is written even when the sheet has no options, and is then empty.
        if (!ToolFiles::WriteText(folder + "/" + sheet + "_clothes_colors.txt", text)) report.filesWritten = false;
        Platform::Log::Message(fmt::format("Number of clothing items for {0} is <b>{1}</b>", sheet, sheetCount));
    }
    report.combinations = previousCombinations;
    Platform::Log::Message(fmt::format("Total number of clothing items <b>{0}</b>", report.totalOptions));
    Platform::Log::Message(fmt::format("Total number of combinations items <b>{0}</b>", report.combinations));
    if (!report.warnings.empty()) {
        std::string text;
        for (std::size_t i = 0; i < report.warnings.size(); ++i) {
            // Numbering starts at 1 and is the same in the log and in the file. Without warnings
            // the file isn't touched.
            auto line = fmt::format("{0} - {1}", i + 1, report.warnings[i]);
            Platform::Log::Warning(line);
            text += line + kLineBreak;
        }
        if (!ToolFiles::WriteText(WarningsFilePath(), text)) report.filesWritten = false;
    }
    return report;
}

} // namespace QOVA::Tools
