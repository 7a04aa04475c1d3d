#pragma once
#include <string>

#include "model/characters/Gender.h"

namespace QOVA::Model {

// Display texts of the five personality traits.
class PersonalityTraitHelper {
public:
    // The trait's name when useFirstOption is set (callers pass the trait's own flag), else
    // its opposite, with gendered forms for the gender. Empty for an index outside 0..4.
    static std::string GetDisplayStringByTraitIndex(int traitIndex, bool useFirstOption, Gender gender);
    // The conversation topic of the trait; empty outside 0..4.
    static std::string GetCategoryDisplayStringByTraitIndex(int traitIndex);
};

} // namespace QOVA::Model
