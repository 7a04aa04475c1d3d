#pragma once
#include <string>

#include "model/characters/Gender.h"
#include "model/characters/Stereotype.h"

namespace QOVA::Model {

// Display texts of the stereotypes.
class StereotypeHelper {
public:
    static constexpr int numberOfTypes = 10;

    // The text of "#stereo" + the stereotype's two-digit number, gendered for the gender.
    static std::string GetDisplayString(Stereotype stereotype, Gender gender);
};

} // namespace QOVA::Model
