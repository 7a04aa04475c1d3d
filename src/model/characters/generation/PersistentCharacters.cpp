/*
 * Makes the long-lived staff on first request and keeps them in the object's own members, which
 * are also what gets serialized. Each getter looks for a stored character first; only when it is
 * missing does it take an ID, run the matching creator and store the result. Later calls return
 * the same shared object, so a change made through one pointer is seen by every holder.
 */
#include "model/characters/generation/PersistentCharacters.h"

#include <fmt/format.h>

#include "core/toolbox/Logger.h"
#include "model/characters/generation/ChefCharacterCreator.h"
#include "model/characters/generation/ManagerCharacterCreator.h"
#include "model/characters/generation/RoseOrKnickersSalespersonCharacterCreator.h"
#include "model/characters/generation/StylistCharacterCreator.h"
#include "platform/EnumInfo.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA::Model {

void PersistentCharacters::Describe(Platform::DataTreeSchema<PersistentCharacters>& s) {
    // The strings name the members in the serialized tree, so changing one breaks the match with
    // data stored under the old name.
    s.Member("VenueStaff", &PersistentCharacters::VenueStaff)
        .Member("SalonStylist", &PersistentCharacters::SalonStylist)
        .Member("RoseOrKnickersSalesperson", &PersistentCharacters::RoseOrKnickersSalesperson);
}

std::shared_ptr<Model::VenueStaff> PersistentCharacters::GetOrCreateVenueStaff(DateVenue venue,
                                                                               CharacterIdSource& ids) {
    auto it = VenueStaff.find(venue);
    // A venue whose stored pointer is null counts as missing and gets new staff.
    if (it != VenueStaff.end() && it->second) return it->second;
    auto manager = Character::Create(ids.GenerateID());
    ManagerCharacterCreator::SetupManager(*manager, venue);
    auto chef = Character::Create(ids.GenerateID());
    ChefCharacterCreator::SetupChef(*chef, venue);
    auto staff = std::make_shared<Model::VenueStaff>(manager, chef);
    // Indexing covers both a missing venue and a null entry. It happens after both characters are
    // set up, so the map never holds half-made staff.
    VenueStaff[venue] = staff;
    Logger::Instance().Log(fmt::format("Created new staff for {0}. Manager ID: {1}, Chef ID: {2}",
                                       Platform::EnumInfo<DateVenue>::ToString(venue), manager->ID(), chef->ID()));
    return staff;
}

std::shared_ptr<Character> PersistentCharacters::GetOrCreateSalonStylist(CharacterIdSource& ids) {
    // IDs are used up only when the stylist is made, not on later calls.
    if (!SalonStylist) {
        SalonStylist = Character::Create(ids.GenerateID());
        StylistCharacterCreator::SetupStylist(*SalonStylist);
    }
    return SalonStylist;
}

std::shared_ptr<Character> PersistentCharacters::GetOrCreateRoseOrKnickersSalesperson(CharacterIdSource& ids) {
    if (!RoseOrKnickersSalesperson) {
        RoseOrKnickersSalesperson = Character::Create(ids.GenerateID());
        RoseOrKnickersSalespersonCharacterCreator::SetupSalesperson(*RoseOrKnickersSalesperson);
    }
    return RoseOrKnickersSalesperson;
}

} // namespace QOVA::Model
