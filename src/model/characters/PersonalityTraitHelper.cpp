/*
 * Turns a trait index into a text key and fetches the text; an index out of range returns before a
 * key is built.
 */
#include "model/characters/PersonalityTraitHelper.h"

#include <fmt/format.h>

#include "model/characters/CharacterPersonality.h"
#include "model/text/GameText.h"

namespace QOVA::Model {

std::string PersonalityTraitHelper::GetDisplayStringByTraitIndex(int traitIndex, bool useFirstOption, Gender gender) {
    if (traitIndex < 0 || traitIndex >= CharacterPersonality::NUMBER_OF_TRAITS) return {};
    // Trait i is named by "#perscat" 2i+1 and its opposite by 2i+2.
    int number = traitIndex * 2 + (useFirstOption ? 1 : 2);
    // Trait 2 gives "#perscat05" for the first option and "#perscat06" for its opposite.
    return GameText::GetStringAndReplaceSymbolsWithGender(fmt::format("#perscat{:02}", number), gender);
}

std::string PersonalityTraitHelper::GetCategoryDisplayStringByTraitIndex(int traitIndex) {
    if (traitIndex < 0 || traitIndex >= CharacterPersonality::NUMBER_OF_TRAITS) return {};
    // Trait 0 reads "#convname09" and trait 4 "#convname13".
    return GameText::GetString(fmt::format("#convname{:02}", traitIndex + 9));
}

} // namespace QOVA::Model
