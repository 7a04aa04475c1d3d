#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// The ten style types; their lower-case names are the column names of the design tables.
QOVA_ENUM(Stereotype, Edgy = 0, Vintage = 1, Hipster = 2, Chic = 3, Arty = 4, Practical = 5, Sporty = 6, Glam = 7,
          Geeky = 8, Academic = 9)

// One of the ten, so an index into the per-type tables.
inline bool ValidStereotype(Stereotype s) { return static_cast<int>(s) >= 0 && static_cast<int>(s) < 10; }
inline std::string StereotypeName(Stereotype s) { return Platform::EnumInfo<Stereotype>::ToString(s); }

} // namespace QOVA::Model
