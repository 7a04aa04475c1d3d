#pragma once
#include "model/characters/Character.h"
#include "model/dates/DateVenue.h"

namespace QOVA::Model {

// A venue's chef: a simple random character in chef's whites, with the venue's looks.
class ChefCharacterCreator {
public:
    static void SetupChef(Character& character, DateVenue venue);
};

} // namespace QOVA::Model
