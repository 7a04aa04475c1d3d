#pragma once
#include "model/characters/Character.h"
#include "model/dates/DateVenue.h"

namespace QOVA::Model {

// Reshapes a member of staff's features to suit the venue's cuisine (skin, hair and eye
// colour, facial hair, make-up, eye shape). When the skin colour changes, the hairstyle is
// drawn again for the new skin.
class VenueStaffFeatures {
public:
    // Chefs and waiters share one set of looks; managers differ at a few venues.
    static void Apply(Character& character, DateVenue venue, bool isManager);
};

} // namespace QOVA::Model
