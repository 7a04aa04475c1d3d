#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// Which genders a person is attracted to.
QOVA_ENUM(AttractedTo, Men = 0, Women = 1, MenWomen = 2, NonBinary = 3, NonBinaryAndMen = 4, NonBinaryAndWomen = 5,
          All = 6)

} // namespace QOVA::Model
