#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// The restaurants a date can take place at.
QOVA_ENUM(DateVenue, Unknown = 0, British = 1, French = 2, American = 3, Italian = 4, Chinese = 5, Spanish = 6,
          Jamaican = 7, Indian = 8, German = 9, Japanese = 10, Greek = 11, Swedish = 12, Australian = 13,
          SouthAfrican = 14, Thai = 15)

inline std::string VenueName(DateVenue venue) { return Platform::EnumInfo<DateVenue>::ToString(venue); }

} // namespace QOVA::Model
