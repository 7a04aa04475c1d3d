#pragma once
#include <string>

#include "model/characters/Character.h"
#include "model/dates/DateVenue.h"

namespace QOVA::Model {

// The waiter of one date: a simple random character in the venue's waiting uniform.
class WaiterCharacterCreator {
public:
    static void SetupWaiter(Character& character, DateVenue venue);
    // Empties the clothing and puts on the venue's shirt and waistcoat.
    static void ConvertCharacterToWaiter(Character& character, DateVenue venue);
    // The shirt row of a pose: "bill" 2, "cloche" 3, "order" 4, anything else 1.
    static void ChangeWaiterAppearanceType(Character& character, const std::string& pose);
};

} // namespace QOVA::Model
