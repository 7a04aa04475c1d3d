/*
 * Turns a venue into the name of its music group with a fixed switch; nothing is stored or loaded.
 */
#include "date/flow/DateVenueMusic.h"

namespace QOVA {

std::string DateVenueMusic::GroupForVenue(Model::DateVenue venue) {
    // The cases are the enum's raw numbers, so renumbering DateVenue without changing them would
    // give venues each other's music, with no compile error.
    switch (static_cast<int>(venue)) {
    case 2: return "music_restaurant_french";
    case 3: return "music_restaurant_usa";
    case 4: return "music_restaurant_italian";
    case 5: return "music_restaurant_chinese";
    case 6: return "music_restaurant_spanish";
    case 7: return "music_restaurant_jamaican";
    case 8: return "music_restaurant_indian";
    case 9: return "music_restaurant_german";
    case 10: return "music_restaurant_japanese";
    case 11: return "music_restaurant_greek";
    case 12: return "music_restaurant_swedish";
    case 13: return "music_restaurant_australian";
    case 14: return "music_restaurant_south_african";
    case 15: return "music_restaurant_thai";
    default: return DefaultMusic;
    }
}

} // namespace QOVA
