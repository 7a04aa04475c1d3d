/*
 * Rates how much a judge likes a trait or look of another character, mostly by reading design
 * tables. The judge's stereotype usually picks the column and the subject's value picks the row.
 * Some scores read the column named after the stereotype, others the one with "_scores" appended.
 * Absent columns generally give a neutral 0, while several combined scores are clamped to -2..2.
 * The methods keep no state between calls, so they can be called in any order.
 */
#include "model/matchmaking/CharacterScoring.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/toolbox/Logger.h"
#include "core/toolbox/MathToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/CharacterClothingStrings.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/matchmaking/TableCells.h"

namespace QOVA::Model {
namespace {

using Sheets = AppearanceSheetsStrings;
using Features = CharacterFeatureStrings;
using Clothing = CharacterClothingStrings;

// Used where several cells are added up, since a sum can leave the range that a single opinion
// has.
std::int32_t Clamp2(std::int32_t value) { return std::clamp(value, -2, 2); }

// Value of an integer column at a row; false when the column is missing. A row outside the
// column reads as 0.
bool IntValue(const GenerationTable& table, const std::string& column, std::int32_t row, std::int32_t& value) {
    const auto* values = table.IntColumn(column);
    if (!values) return false;
    value = GenerationTable::IntAt(*values, row);
    return true;
}

// A cell of a grid indexed by two enumeration values (row = judge + 1, column = subject + 1).
std::int32_t GridCell(const std::string& tableName, int judge, int subject, int size) {
    // Values outside the grid give 0 before the table is fetched. The added 1 skips the leading
    // row and column, so judge 0 and subject 2 read row 1, column 3.
    if (judge < 0 || judge >= size || subject < 0 || subject >= size) return 0;
    return TableCells::Int(GenerationTable::Get(tableName), judge + 1, subject + 1);
}

bool HasHobby(const Character& judge, const std::string& key) {
    // A judge without a personality shares no hobby, which sends ScoreInterest on to the table.
    if (!judge.Personality) return false;
    for (auto& hobby : judge.Personality->Hobbies)
        if (VXToolbox::StringToolbox::Compare(hobby, key)) return true;
    return false;
}

// Returns a reference in both cases; the static empty string stands in for a judge without a
// personality.
const std::string& OccupationOf(const Character& character) {
    static const std::string none;
    return character.Personality ? character.Personality->Occupation() : none;
}

} // namespace

// The female headers name the column whatever the judge's gender. The validity test comes first
// because the stereotype is used as an array index.
const std::string& CharacterScoring::ColumnName(Stereotype stereotype) {
    static const std::string none;
    if (!ValidStereotype(stereotype)) return none;
    return Sheets::femaleGenderTypeHeaders[static_cast<std::size_t>(stereotype)];
}

std::string CharacterScoring::ScoreColumnName(Stereotype stereotype) { return ColumnName(stereotype) + "_scores"; }

// Counterpart of ScoreColumnName with the male headers; ScoreClothes uses it for the colour scores
// of male judges.
std::string CharacterScoring::MaleScoreColumnName(Stereotype stereotype) {
    if (!ValidStereotype(stereotype)) return "_scores";
    return Sheets::maleGenderTypeHeaders[static_cast<std::size_t>(stereotype)] + "_scores";
}

std::int32_t CharacterScoring::ScoreInterest(const Character& judge, const std::string& interestKey) {
    // A hobby the judge shares gives 2 at once, whatever the table says about the interest.
    if (HasHobby(judge, interestKey)) return 2;
    auto table = GenerationTable::Get("interests");
    const auto* column = table.IntColumn(ColumnName(judge.Stereotype));
    if (!column) return 0;
    auto row = table.RowIndexByKey(interestKey);
    // Data rows start at 1, so a lower index means that the key has no usable row.
    if (row < 1) return 0;
    return GenerationTable::IntAt(*column, row);
}

// Rates a job by its standing relative to the judge's own, shifted by the taste of the judge's
// stereotype. The same job gives 2 without a look at the tables.
std::int32_t CharacterScoring::ScoreOccupation(const Character& judge, const std::string& occupationKey) {
    const std::string& judgeJob = OccupationOf(judge);
    if (VXToolbox::StringToolbox::Compare(judgeJob, occupationKey)) return 2;
    auto table = GenerationTable::Get("occupations");
    const std::string& columnName = ColumnName(judge.Stereotype);
    const auto* column = table.IntColumn(columnName);
    if (!column) {
        Logger::Instance().LogError("Failed to get column " + columnName);
        return 0;
    }
    const auto* success = table.IntColumn("Success");
    if (!success) return 0;
    auto subjectRow = table.RowIndexByKey(occupationKey);
    auto judgeRow = table.RowIndexByKey(judgeJob);
    // Both jobs need a row, because the difference in success means nothing with one of them
    // absent.
    if (subjectRow < 1 || judgeRow < 1) return 0;
    // A subject with success 4 and stereotype value 1 against a judge with success 2 gives 4 + 1 -
    // 2 = 3, clamped to 2. With 1, 0 and 4 the result is -3, clamped to -2.
    auto value = GenerationTable::IntAt(*success, subjectRow) + GenerationTable::IntAt(*column, subjectRow) -
                 GenerationTable::IntAt(*success, judgeRow);
    return Clamp2(value);
}

// The judge's sign selects the row and the other sign the column, so swapping the two may change
// the score.
std::int32_t CharacterScoring::ScoreHoroscope(const Character& judge, Horoscope sign) {
    return GridCell("horoscopes", static_cast<int>(judge.GetHoroscope()), static_cast<int>(sign), 12);
}

std::int32_t CharacterScoring::ScoreHairstyle(const Character& judge, const CharacterAppearance& appearance,
                                              bool ignoreColour) {
    auto styles = GenerationTable::Get(Sheets::hairstylesSheet);
    auto colours = GenerationTable::Get(Sheets::hairColorsSheet);
    const std::string column = ScoreColumnName(judge.Stereotype);
    const auto* styleColumn = styles.IntColumn(column);
    const auto* colourColumn = colours.IntColumn(column);
    std::int32_t hair = 0, hairColour = 0;
    // Both columns and both features are required even when the colour is ignored, so a missing
    // hair colour gives 0 in either mode.
    if (!styleColumn || !colourColumn || !appearance.TryGetFeature(Features::hairstyle, hair) ||
        !appearance.TryGetFeature(Features::hairColor, hairColour))
        return 0;
    auto style = GenerationTable::IntAt(*styleColumn, hair);
    if (ignoreColour) return Clamp2(style);
    // Clamping follows the addition, so a style of 2 with a colour of -1 gives 1, while 2 with 1
    // gives 2.
    return Clamp2(style + GenerationTable::IntAt(*colourColumn, hairColour));
}

std::int32_t CharacterScoring::ScoreFacialHair(const Character& judge, const CharacterAppearance& appearance) {
    std::int32_t row = 0;
    // Having no facial hair feature at all is the worst score, unlike a missing column, which is
    // neutral.
    if (!appearance.TryGetFeature(Features::facialHair, row)) return -2;
    return ScoreFacialHair(judge, row);
}

// Scores a table row directly, so a caller can rate a style without an appearance that has it. The
// cell is returned unclamped.
std::int32_t CharacterScoring::ScoreFacialHair(const Character& judge, std::int32_t facialHairRow) {
    auto table = GenerationTable::Get(Sheets::facialHairSheet);
    std::int32_t value = 0;
    if (!IntValue(table, ScoreColumnName(judge.Stereotype), facialHairRow, value)) return 0;
    return value;
}

// Adds half a point for a makeup feature the judge accepts and takes half a point for one the
// judge does not. No makeup at all gives -2 before a table is read.
std::int32_t CharacterScoring::ScoreMakeup(const Character& judge, const CharacterAppearance& appearance) {
    if (!appearance.HasMakeup()) return -2;
    static const std::array<std::pair<const std::string*, const std::string*>, 5> features{{
        {&Features::lipstickColor, &Sheets::lipstickColorSheet},
        {&Features::blush, &Sheets::blushSheet},
        {&Features::blushColor, &Sheets::blushColorSheet},
        {&Features::eyeshadow, &Sheets::eyeshadowSheet},
        {&Features::eyeshadowColor, &Sheets::eyeshadowColorSheet},
    }};
    const std::string& column = ColumnName(judge.Stereotype);
    double sum = 0;
    for (auto& [feature, tableName] : features) {
        std::int32_t subjectValue = 0;
        // A feature the subject lacks changes nothing, neither for nor against.
        if (!appearance.TryGetFeature(*feature, subjectValue)) continue;
        std::int32_t judgeValue = 0;
        // Having the same value as the judge counts as liked without asking the table.
        if (judge.Appearance.TryGetFeature(*feature, judgeValue) && judgeValue == subjectValue) {
            sum += 0.5;
            continue;
        }
        std::int32_t value = 0;
        if (!IntValue(GenerationTable::Get(*tableName), column, subjectValue, value)) {
            Logger::Instance().LogError("Failed to get score for " + column + " in table " + *tableName);
            continue;
        }
        // Only zero or non-zero matters here; the size of the cell has no influence.
        sum += value != 0 ? 0.5 : -0.5;
    }
    // Three liked and two disliked features sum to 0.5, which rounds away from zero to 1. Five
    // liked ones give 2.5, rounded to 3 and clamped to 2.
    auto rounded = VXToolbox::MathToolbox::Round(sum, VXToolbox::MidpointRounding::AwayFromZero);
    return Clamp2(static_cast<std::int32_t>(rounded));
}

// Rates a face without facial hair or makeup by how heavily the judge's stereotype weighs that
// choice. Of the subject only the gender is read, which decides between the facial hair table and
// the two makeup tables.
std::int32_t CharacterScoring::ScoreCleanFace(const Character& judge, const Character& subject) {
    const std::string& column = ColumnName(judge.Stereotype);
    if (subject.Gender == Gender::Male) {
        auto table = GenerationTable::Get(Sheets::facialHairSheet);
        const auto* values = table.IntColumn(column);
        if (!values) return 0;
        // Row 1 is the bare face, and its weight is compared with the sum of the later rows. A
        // bare weight of 6 against 12 gives 0.5 and so -1, against 8 gives 0.75 and so 0, and
        // against 4 gives 1.5 and so 1.
        double bare = GenerationTable::IntAt(*values, 1);
        double others = 0;
        for (std::int32_t row = 2; row < table.Length(); ++row) others += GenerationTable::IntAt(*values, row);
        // Nothing but the bare face has any weight: all the weight is on it.
        double ratio = others > 0 ? bare / others : (bare > 0 ? 2.0 : 0.0);
        if (ratio <= 0.5) return -1;
        if (ratio <= 1) return 0;
        return 1;
    }
    std::int32_t blush = 0, eyeshadow = 0;
    if (!IntValue(GenerationTable::Get(Sheets::blushSheet), column, 1, blush) ||
        !IntValue(GenerationTable::Get(Sheets::eyeshadowSheet), column, 1, eyeshadow))
        return 0;
    // The two cells of row 1 are added: a sum up to 1 gives -1, 2 or 3 gives 0, and 4 or more
    // gives 1.
    auto c = blush + eyeshadow;
    if (c <= 1) return -1;
    if (c <= 3) return 0;
    return 1;
}

// Sums the item score and half the colour score over six slots; body accessories are not among
// them.
std::int32_t CharacterScoring::ScoreClothes(const Character& judge, const CharacterAppearance& appearance) {
    static const std::array<std::pair<const Clothing::Keys*, const std::string*>, 6> slots{{
        {&Clothing::innerClothes, &Sheets::innerClothesSheet},
        {&Clothing::outerClothes, &Sheets::outerClothesSheet},
        {&Clothing::hat, &Sheets::hatsSheet},
        {&Clothing::hairAccessory, &Sheets::hairAccessoriesSheet},
        {&Clothing::glasses, &Sheets::glassesSheet},
        {&Clothing::earrings, &Sheets::earringsSheet},
    }};
    const std::string itemColumn = ScoreColumnName(judge.Stereotype);
    // Only the colour column depends on the judge's gender; the item column uses the female
    // headers for both.
    const std::string colourColumn = judge.Gender == Gender::Male ? MaleScoreColumnName(judge.Stereotype)
                                                                  : ScoreColumnName(judge.Stereotype);
    const auto* colours = GenerationTable::Get(Sheets::clothesColorsSheet).IntColumn(colourColumn);
    double score = 0;
    for (auto& [keys, tableName] : slots) {
        const auto* items = GenerationTable::Get(*tableName).IntColumn(itemColumn);
        std::int32_t item = 0, colour = 0;
        // A slot counts only with both its item and its first colour, so an incomplete slot is
        // left out whole. Without the colour column the total stays 0.
        if (!items || !colours || !appearance.TryGetClothing((*keys)[0], item) ||
            !appearance.TryGetClothing((*keys)[1], colour))
            continue;
        score += GenerationTable::IntAt(*items, item) + 0.5 * GenerationTable::IntAt(*colours, colour);
    }
    // Halves are cut toward zero, so 1.5 becomes 1 and -1.5 becomes -1. An item of 1 with colour 1
    // gives 1.5, and a second one of -1 with colour 1 brings the total to 1.
    return Clamp2(static_cast<std::int32_t>(std::trunc(score)));
}

// The header count bounds both axes of the grid, so a stereotype outside it gives 0. The cell is
// returned as it stands, without clamping.
std::int32_t CharacterScoring::ScoreStereotype(const Character& judge, const Character& subject) {
    return GridCell("stereotype_preferences", static_cast<int>(judge.Stereotype), static_cast<int>(subject.Stereotype),
                    static_cast<int>(Sheets::femaleGenderTypeHeaders.size()));
}

} // namespace QOVA::Model
