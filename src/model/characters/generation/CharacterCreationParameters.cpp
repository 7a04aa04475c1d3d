/*
 * Fills a character parameter set by drawing its values one after another, gender first because a
 * later draw depends on it.
 */
#include "model/characters/generation/CharacterCreationParameters.h"

#include "core/toolbox/RandomToolbox.h"

namespace QOVA::Model {

void CharacterCreationParameters::RandomiseAll() {
    using VXToolbox::RandomToolbox;
    gender = static_cast<Gender>(RandomToolbox::Next(3, true));
    attractedTo = static_cast<AttractedTo>(RandomToolbox::Next(7, true));
    // Range leaves out its upper bound, so this draws 1, 2 or 3.
    if (gender == Gender::NonBinary) nonBinaryType = static_cast<NonBinaryType>(RandomToolbox::Range(1, 4, true));
    stereotype = static_cast<Stereotype>(RandomToolbox::Next(10, true));
    // Affluence 4 is never drawn here.
    occupationAffluence = RandomToolbox::Range(1, 4, true);
}

} // namespace QOVA::Model
