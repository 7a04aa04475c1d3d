#pragma once
#include <string>

#include "model/characters/Horoscope.h"

namespace QOVA::Model {

// Star signs from birthdays and back.
class HoroscopeHelper {
public:
    static constexpr int numberOfHoroscopes = 12;

    // A month outside 1..12 gives Aquarius.
    static Horoscope GetHoroscope(int month, int day);
    // Day 1 of a month inside the sign; 1 December for a value outside the signs.
    static void GetBirthdayForHoroscope(Horoscope sign, int& day, int& month);
    // The text of "#horoscope" + the sign's number.
    static std::string GetDisplayName(Horoscope sign);
};

} // namespace QOVA::Model
