#pragma once
#include <string>

#include "model/dates/DateVenue.h"

namespace QOVA {

// Which music a venue plays, and the game-show tune of the results.
class DateVenueMusic {
public:
    static constexpr const char* ResultsMusic = "music_custom_game_show";
    static constexpr const char* DefaultMusic = "music_restaurant_british";
    // British, Unknown and any value outside the fifteen venues play the British music.
    static std::string GroupForVenue(Model::DateVenue venue);
};

} // namespace QOVA
