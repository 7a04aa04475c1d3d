#pragma once
#include <string>

#include "characters/CustomizationType.h"

namespace QOVA {

// The slot kinds named in the rig's content: one object per name for the whole run, so the rig,
// the catalogue and callers that aim at a kind by name ("Head") meet on the same identity.
class CustomizationTypes {
public:
    static CustomizationTypePtr Get(const std::string& name);
};

} // namespace QOVA
