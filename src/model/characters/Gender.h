#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// A person's gender; also the gender of gendered word forms.
QOVA_ENUM(Gender, Male = 0, Female = 1, NonBinary = 2)

} // namespace QOVA::Model
