/*
 * Makes a waiter from a simple random character by putting on a shirt and waistcoat in the venue's
 * colours and then applying the venue's looks. The conversion step touches only clothing, so it
 * also works on an existing character whose features must stay. Changing the pose afterwards
 * rewrites just the shirt's item key, which leaves its colours in place.
 */
#include "model/characters/generation/WaiterCharacterCreator.h"

#include <array>

#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/StaffOutfit.h"
#include "model/characters/generation/VenueStaffFeatures.h"

namespace QOVA::Model {
namespace {

// The first three values go to the shirt and the last to the waistcoat. The table fills them by
// position, so reordering the fields would change the meaning of every row.
struct WaiterColours {
    std::int32_t innerColor1, innerColor2, innerOverlay, outerColor1;
};

// Indexed by DateVenue; Unknown and British share the plain uniform.
constexpr std::array<WaiterColours, 16> VenueColours{{
    {1, 1, 2, 2},    // Unknown
    {1, 1, 2, 2},    // British
    {1, 32, 2, 2},   // French
    {29, 1, 8, 8},   // American
    {1, 20, 2, 8},   // Italian
    {1, 17, 8, 2},   // Chinese
    {2, 8, 8, 2},    // Spanish
    {1, 22, 2, 2},   // Jamaican
    {39, 8, 50, 50}, // Indian
    {39, 1, 2, 8},   // German
    {2, 8, 2, 2},    // Japanese
    {1, 1, 32, 32},  // Greek
    {1, 16, 34, 34}, // Swedish
    {1, 34, 2, 2},   // Australian
    {1, 22, 41, 2},  // SouthAfrican
    {1, 10, 34, 34}, // Thai
}};

constexpr std::int32_t WaiterShirt = 1;
constexpr std::int32_t Waistcoat = 5;

} // namespace

void WaiterCharacterCreator::SetupWaiter(Character& character, DateVenue venue) {
    CharacterCreator::SetupRandomCharacter(character, true);
    ConvertCharacterToWaiter(character, venue);
    // Passing false picks the looks that waiters share with chefs.
    VenueStaffFeatures::Apply(character, venue, false);
}

void WaiterCharacterCreator::ConvertCharacterToWaiter(Character& character, DateVenue venue) {
    using C = CharacterClothingStrings;
    auto index = static_cast<std::size_t>(venue);
    // A venue outside the table wears the British colours. A negative value is caught as well,
    // because the cast turns it into a very large index.
    if (index >= VenueColours.size()) index = static_cast<std::size_t>(DateVenue::British);
    auto& colours = VenueColours[index];
    auto& a = character.Appearance;
    a.ClearClothing();
    StaffOutfit::Wear(a, C::innerClothes, WaiterShirt, colours.innerColor1, colours.innerColor2, colours.innerOverlay);
    // Only the item and first colour are written, so the waistcoat gets no second colour or
    // overlay here.
    StaffOutfit::Wear(a, C::outerClothes, Waistcoat, colours.outerColor1);
}

void WaiterCharacterCreator::ChangeWaiterAppearanceType(Character& character, const std::string& pose) {
    // Row 1 is also the shirt that the conversion puts on, so any unlisted pose returns to it.
    std::int32_t row = 1;
    if (pose == "bill")
        row = 2;
    else if (pose == "cloche")
        row = 3;
    else if (pose == "order")
        row = 4;
    // This must follow the conversion, which would set the shirt back to row 1.
    character.Appearance.Clothing[CharacterClothingStrings::innerClothes[0]] = row;
}

} // namespace QOVA::Model
