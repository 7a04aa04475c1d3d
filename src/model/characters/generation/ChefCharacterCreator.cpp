#include "model/characters/generation/ChefCharacterCreator.h"

#include "model/characters/generation/CharacterAppearanceCreator.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/StaffOutfit.h"
#include "model/characters/generation/VenueStaffFeatures.h"

namespace QOVA::Model {

void ChefCharacterCreator::SetupChef(Character& character, DateVenue venue) {
    using C = CharacterClothingStrings;
    CharacterCreator::SetupRandomCharacter(character, true);
    auto& a = character.Appearance;
    a.ClearClothing();
    StaffOutfit::Wear(a, C::innerClothes, 49, 1, 1, 1);
    StaffOutfit::Wear(a, C::hat, 28, 1, 1, 1);
    // The chef's hat sits differently on each hairstyle, so the style is drawn again.
    CharacterAppearanceCreator::SetupHairstyle(character, a);
    VenueStaffFeatures::Apply(character, venue, false);
}

} // namespace QOVA::Model
