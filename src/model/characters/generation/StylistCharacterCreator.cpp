/*
 * Builds the salon's stylist from a simple random character, giving it a stereotype from a
 * weighted draw, a fixed inner outfit and a pair of earrings. A woman then has her make-up drawn
 * until she has some or the tries run out.
 */
#include "model/characters/generation/StylistCharacterCreator.h"

#include "core/toolbox/Logger.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/generation/CharacterAppearanceCreator.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/StaffOutfit.h"

namespace QOVA::Model {

Stereotype StylistCharacterCreator::GetStereotype() {
    // The upper bound is not drawn, so the values are 0 to 7; 4 to 7 reach the default, which
    // gives Glam four chances in eight.
    switch (VXToolbox::RandomToolbox::Range(0, 8, true)) {
    case 0:
        return Stereotype::Edgy;
    case 1:
        return Stereotype::Arty;
    case 2:
        return Stereotype::Chic;
    case 3:
        return Stereotype::Hipster;
    default:
        return Stereotype::Glam;
    }
}

void StylistCharacterCreator::SetupStylist(Character& character) {
    using C = CharacterClothingStrings;
    CharacterCreator::SetupRandomCharacter(character, true);
    // This follows the random draw so that it is the stereotype that stands, and precedes the
    // earrings and make-up, which are drawn for this character.
    character.Stereotype = GetStereotype();
    auto& a = character.Appearance;
    a.ClearClothing();
    StaffOutfit::Wear(a, C::innerClothes, 1, 4, 53);
    CharacterAppearanceCreator::SetupClothingItem(character, a, AppearanceSheetsStrings::earringsSheet, C::earrings,
                                                  CharacterAppearanceCreator::EmptyItemHandling::ForceItem);
    if (character.Gender != Gender::Female) return;
    // The tables always give her stereotypes a chance of make-up; the bound only guards
    // against tables that do not.
    int tries = 0;
    // Make-up is drawn at least once. Each draw that leaves her without raises the count, so the
    // hundredth failure makes it 100 and ends the loop.
    do {
        CharacterAppearanceCreator::SetupMakeup(character, a, false);
    } while (!a.HasMakeup() && ++tries < MaxMakeupTries);
    if (!a.HasMakeup())
        Logger::Instance().LogWarning("The stylist " + character.DisplayName() + " still has no make-up after " +
                                      std::to_string(MaxMakeupTries) + " tries.");
}

} // namespace QOVA::Model
