/*
 * Finds the first appearance value of a character that does not fit its design table.
 * AppearanceTables links appearance keys to table names, and FindProblem runs the features and
 * then the clothing through that link. The result is a message about the first misfit, or an empty
 * string. Only values that are present are checked; an absent feature is not reported.
 */
#include "model/letters/ReceivedCharacterCheck.h"

#include <map>

#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterClothingStrings.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/generation/GenerationTable.h"

namespace QOVA::Model {

// The map is built on the first call and shared from then on, so callers may keep the reference.
const std::map<std::string, std::string>& ReceivedCharacterCheck::AppearanceTables() {
    static const std::map<std::string, std::string> tables = [] {
        using S = AppearanceSheetsStrings;
        using F = CharacterFeatureStrings;
        using C = CharacterClothingStrings;
        std::map<std::string, std::string> result{
            {F::skinColor, S::skinColorsSheet},
            {F::eyeColor, S::eyeColorsSheet},
            {F::faceDetail, S::faceDetailSheet},
            {F::head, S::headsSheet},
            {F::nose, S::nosesSheet},
            {F::eyes, S::eyesSheet},
            {F::eyebrows, S::eyebrowsSheet},
            {F::mouth, S::mouthsSheet},
            {F::hairstyle, S::hairstylesSheet},
            {F::facialHair, S::facialHairSheet},
            {F::makeupHeaviness, S::makeupHeavinessSheet},
            {F::blush, S::blushSheet},
            {F::blushColor, S::blushColorSheet},
            {F::eyeshadow, S::eyeshadowSheet},
            {F::eyeshadowColor, S::eyeshadowColorSheet},
            {F::lipstickColor, S::lipstickColorSheet},
            {F::lipgloss, S::lipglossSheet},
            {F::hairColor, S::hairColorsSheet},
        };
        // A slot has one key for the item followed by keys for its colours. The three body
        // accessory slots share one item table.
        const std::pair<const C::Keys*, std::string> slots[] = {
            {&C::innerClothes, S::innerClothesSheet},
            {&C::outerClothes, S::outerClothesSheet},
            {&C::hat, S::hatsSheet},
            {&C::hairAccessory, S::hairAccessoriesSheet},
            {&C::skinBodyAccessory, S::bodyAccessoriesSheet},
            {&C::innerBodyAccessory, S::bodyAccessoriesSheet},
            {&C::outerBodyAccessory, S::bodyAccessoriesSheet},
            {&C::glasses, S::glassesSheet},
            {&C::earrings, S::earringsSheet},
        };
        for (auto& [keys, table] : slots) {
            // Key 0 is linked to the slot's item table, and the later keys are linked to the
            // clothes colour table.
            result[(*keys)[0]] = table;
            for (std::size_t i = 1; i < keys->size(); ++i) result[(*keys)[i]] = S::clothesColorsSheet;
        }
        return result;
    }();
    return tables;
}

namespace {

template <typename Map>
std::string FindInMap(const Map& values) {
    const auto& tables = ReceivedCharacterCheck::AppearanceTables();
    for (const auto& [key, row] : values) {
        auto it = tables.find(key);
        // A key without a table is itself a problem, since its row could not be checked against
        // anything.
        if (it == tables.end()) return "unknown appearance key " + key;
        auto table = GenerationTable::Get(it->second);
        // Row 0 is refused, and Length counts it: a table of length 5 accepts rows 1 to 4.
        if (row < 1 || row >= table.Length()) return key + " " + std::to_string(row) + " is not a row of " + it->second;
    }
    return "";
}

} // namespace

std::string ReceivedCharacterCheck::FindProblem(const Character& character) {
    std::string problem = FindInMap(character.Appearance.Features);
    // Clothing is examined only when the features gave no problem, so one message at most is
    // returned.
    if (problem.empty()) problem = FindInMap(character.Appearance.Clothing);
    return problem;
}

} // namespace QOVA::Model
