#pragma once
#include <string>

#include "model/characters/AttractedTo.h"

namespace QOVA {

// The lobby's and the hot seat's words for whom a client is attracted to.
class CharacterAttractedToHelper {
public:
    // The text key of the attraction; empty for a value outside the enumeration.
    static std::string AttractedToKey(Model::AttractedTo attractedTo);
    static std::string GetAttractedToDialogueString(Model::AttractedTo attractedTo);
};

} // namespace QOVA
