#pragma once
#include <string>

#include "model/dates/DateVenue.h"
#include "model/dates/Difficulty.h"

namespace QOVA::Model {

// A venue's menu table and difficulty.
class DateVenueHelper {
public:
    // "british_food" for British and for any venue without its own menu.
    static const std::string& DateVenueToFoodSheet(DateVenue venue);
    // The "difficulty" of the venue's row of "restaurants"; Easy when there is none.
    static Difficulty GetDifficultyForVenue(DateVenue venue);
};

} // namespace QOVA::Model
