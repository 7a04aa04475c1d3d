#pragma once
#include "engine/animation/AnimationEventReceiver.h"
#include "platform/EnumInfo.h"

namespace QOVA {

QOVA_ENUM(FootstepAudioType, LeftCharacterIndoor = 0, RightCharacterIndoor = 1, LeftCharacterOutdoor = 2,
          RightCharacterOutdoor = 3)

// Sits on a character; its walk clips' "Footstep" events play a step.
class CharacterFootstep : public Engine::AnimationEventReceiver {
public:
    FootstepAudioType AudioType = FootstepAudioType::LeftCharacterIndoor;

    void Footstep();

protected:
    void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;
};

} // namespace QOVA
