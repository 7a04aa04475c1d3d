/*
 * Draws a simple random character and swaps parts of the outfit for a fixed inner item, hat and
 * outer body accessory. The clearing comes before the dressing, since afterwards it would take the
 * new items off again. The hairstyle is drawn last, once the hat is on.
 */
#include "model/characters/generation/RoseOrKnickersSalespersonCharacterCreator.h"

#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/generation/CharacterAppearanceCreator.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/StaffOutfit.h"

namespace QOVA::Model {

void RoseOrKnickersSalespersonCharacterCreator::SetupSalesperson(Character& character) {
    using C = CharacterClothingStrings;
    using S = AppearanceSheetsStrings;
    CharacterCreator::SetupRandomCharacter(character, true);
    auto& a = character.Appearance;
    a.ClearOuterClothing();
    a.ClearBodyAccessories();
    a.ClearHairAccessories();
    a.ClearHats();
    StaffOutfit::Wear(a, C::innerClothes, 5, 2, 2, 2);
    a.Clothing[C::hat[0]] = 6;
    // The item number is passed again here and must match the one just written to the slot, or the
    // colours would be chosen for another item.
    CharacterAppearanceCreator::SetupClothingItemColors(character, a, 6, S::hatsSheet, C::hat, 0);
    a.Clothing[C::outerBodyAccessory[0]] = 31;
    CharacterAppearanceCreator::SetupClothingItemColors(character, a, 31, S::bodyAccessoriesSheet,
                                                        C::outerBodyAccessory, 0);
    CharacterAppearanceCreator::SetupHairstyle(character, a);
}

} // namespace QOVA::Model
