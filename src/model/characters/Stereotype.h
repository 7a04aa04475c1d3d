#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// The ten style types; their lower-case names are the column names of the design tables.
QOVA_ENUM(Stereotype, Edgy = 0, Vintage = 1, Hipster = 2, Chic = 3, Arty = 4, Practical = 5, Sporty = 6, Glam = 7,
          Geeky = 8, Academic = 9)

} // namespace QOVA::Model
