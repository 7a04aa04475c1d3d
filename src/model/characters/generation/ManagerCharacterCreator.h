#pragma once
#include "model/characters/Character.h"
#include "model/dates/DateVenue.h"

namespace QOVA::Model {

// A venue's manager: a simple random character in a suit, with the venue's looks.
class ManagerCharacterCreator {
public:
    static void SetupManager(Character& character, DateVenue venue);
};

} // namespace QOVA::Model
