#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// Star signs in calendar order from spring.
QOVA_ENUM(Horoscope, Aries = 0, Taurus = 1, Gemini = 2, Cancer = 3, Leo = 4, Virgo = 5, Libra = 6, Scorpio = 7,
          Sagittarius = 8, Capricorn = 9, Aquarius = 10, Pisces = 11)

} // namespace QOVA::Model
