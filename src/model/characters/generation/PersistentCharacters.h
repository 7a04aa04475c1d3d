#pragma once
#include <memory>

#include <tsl/ordered_map.h>

#include "model/characters/Character.h"
#include "model/characters/generation/CharacterIdSource.h"
#include "model/characters/generation/VenueStaff.h"
#include "model/dates/DateVenue.h"
#include "platform/serialization/DataTreeSchema.h"

namespace QOVA::Model {

// The service characters who stay for the whole game: each venue's manager and chef, the
// salon's stylist and the shop's salesperson, each made on first request.
class PersistentCharacters {
public:
    tsl::ordered_map<DateVenue, std::shared_ptr<Model::VenueStaff>> VenueStaff;
    std::shared_ptr<Character> SalonStylist;
    std::shared_ptr<Character> RoseOrKnickersSalesperson;

    // Logs "Created new staff for {venue}. Manager ID: {m}, Chef ID: {c}" when it makes them.
    std::shared_ptr<Model::VenueStaff> GetOrCreateVenueStaff(DateVenue venue, CharacterIdSource& ids);
    std::shared_ptr<Character> GetOrCreateSalonStylist(CharacterIdSource& ids);
    std::shared_ptr<Character> GetOrCreateRoseOrKnickersSalesperson(CharacterIdSource& ids);

    static void Describe(Platform::DataTreeSchema<PersistentCharacters>& s);
};

} // namespace QOVA::Model
