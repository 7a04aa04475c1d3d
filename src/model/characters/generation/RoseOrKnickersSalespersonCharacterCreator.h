#pragma once
#include "model/characters/Character.h"

namespace QOVA::Model {

// The shop's salesperson of the rose-or-knickers dilemma.
class RoseOrKnickersSalespersonCharacterCreator {
public:
    static void SetupSalesperson(Character& character);
};

} // namespace QOVA::Model
