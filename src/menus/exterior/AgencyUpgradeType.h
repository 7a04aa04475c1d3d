#pragma once
#include "platform/EnumInfo.h"

namespace QOVA {

// The kind of an upgrade of the agency building, as named in "agency_exterior_progression".
QOVA_ENUM(AgencyUpgradeType, Unknown = 0, Painting = 1, InPlace = 2, Addition = 3)

} // namespace QOVA
