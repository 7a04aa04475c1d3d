#pragma once
#include <cstdint>

#include "model/characters/AttractedTo.h"
#include "model/characters/Gender.h"
#include "model/characters/NonBinaryType.h"
#include "model/characters/Stereotype.h"

namespace QOVA::Model {

// What kind of person the character generator makes.
class CharacterCreationParameters {
public:
    Gender gender = Gender::Male;
    AttractedTo attractedTo = AttractedTo::Men;
    Stereotype stereotype = Stereotype::Edgy;
    // For a NonBinary character; None draws one.
    NonBinaryType nonBinaryType = NonBinaryType::None;
    // 1..4, or -1 for any affluence.
    std::int32_t occupationAffluence = 0;
    bool setupJuicySecrets = false;

    // A whole random set (4 draws, 5 for a NonBinary result). Leaves setupJuicySecrets alone,
    // and nonBinaryType too unless the gender drawn is NonBinary.
    void RandomiseAll();
};

} // namespace QOVA::Model
