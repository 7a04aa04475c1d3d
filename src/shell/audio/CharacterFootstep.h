#pragma once
#include "engine/Component.h"
#include "platform/EnumInfo.h"

namespace QOVA {

QOVA_ENUM(FootstepAudioType, LeftCharacterIndoor = 0, RightCharacterIndoor = 1, LeftCharacterOutdoor = 2,
          RightCharacterOutdoor = 3)

// Sits on a character; its animations' step events call Footstep.
class CharacterFootstep : public Engine::Component {
public:
    FootstepAudioType AudioType = FootstepAudioType::LeftCharacterIndoor;

    void Footstep();
};

} // namespace QOVA
