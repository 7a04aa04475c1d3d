/*
 * Builds a venue's manager by drawing a simple random character, emptying its clothing and
 * dressing it in fixed suit items. Shirt and tie colours come from rows of the colour sheets,
 * where cell 0 is the item and the next three cells fill the slot's two colours and overlay; the
 * jacket and the pocket square use fixed numbers. The venue's looks are applied last, over the
 * features that the random draw left.
 */
#include "model/characters/generation/ManagerCharacterCreator.h"

#include <vector>

#include <fmt/format.h>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/Logger.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/characters/generation/ColorData.h"
#include "model/characters/generation/StaffOutfit.h"
#include "model/characters/generation/VenueStaffFeatures.h"

namespace QOVA::Model {
namespace {

constexpr std::int32_t ManagerShirt = 19;
constexpr std::int32_t Jacket = 45;
constexpr std::int32_t Tie = 37;
constexpr std::int32_t PocketSquare = 47;

// A cell beyond the end of a short row reads as -1, which Wear then stores as it is.
std::int32_t CellOf(const ColorData::Row& row, std::size_t i) { return i < row.size() ? row[i] : -1; }

} // namespace

void ManagerCharacterCreator::SetupManager(Character& character, DateVenue venue) {
    using C = CharacterClothingStrings;
    using S = AppearanceSheetsStrings;
    CharacterCreator::SetupRandomCharacter(character, true);
    auto& a = character.Appearance;
    a.ClearClothing();
    StaffOutfit::Wear(a, C::outerClothes, Jacket, 2, 2, 2);

    // The shirt takes its first white combination.
    auto& shirts = ColorData::GetClothesColorDataArray(S::colorsInnerClothesSheet);
    // When no row matches, the zeros stay and the shirt is worn with 0 for both colours and the
    // overlay.
    std::int32_t shirt[3] = {0, 0, 0};
    for (auto& row : shirts) {
        if (CellOf(row, 0) == ManagerShirt && CellOf(row, 1) == 1) {
            for (std::size_t i = 0; i < 3; ++i) shirt[i] = CellOf(row, i + 1);
            break;
        }
    }
    StaffOutfit::Wear(a, C::innerClothes, ManagerShirt, shirt[0], shirt[1], shirt[2]);

    // The tie takes any of its combinations.
    static std::vector<std::size_t> ties;
    // The list keeps its contents between calls, so without this the rows found for an earlier
    // manager would be in the draw again.
    ties.clear();
    auto& accessories = ColorData::GetClothesColorDataArray(S::colorsBodyAccessoriesSheet);
    for (std::size_t r = 0; r < accessories.size(); ++r)
        if (CellOf(accessories[r], 0) == Tie) ties.push_back(r);
    if (ties.empty()) {
        Logger::Instance().LogError(fmt::format("No colour combination for the manager's tie ({0}) in {1}.", Tie,
                                                S::colorsBodyAccessoriesSheet));
        // The tie is still worn, but only its item key is written.
        a.Clothing[C::innerBodyAccessory[0]] = Tie;
    } else {
        // The list holds row indices into the sheet, not item numbers, so the drawn value picks a
        // row.
        auto& row = accessories[VXToolbox::ArrayToolbox::GetRandom(ties, true)];
        StaffOutfit::Wear(a, C::innerBodyAccessory, Tie, CellOf(row, 1), CellOf(row, 2), CellOf(row, 3));
    }
    StaffOutfit::Wear(a, C::outerBodyAccessory, PocketSquare, 1, 1, 1);
    VenueStaffFeatures::Apply(character, venue, true);
}

} // namespace QOVA::Model
