#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// A person's gender; also the gender of gendered word forms.
QOVA_ENUM(Gender, Male = 0, Female = 1, NonBinary = 2)

inline std::string GenderName(Gender g) { return Platform::EnumInfo<Gender>::ToString(g); }

} // namespace QOVA::Model
