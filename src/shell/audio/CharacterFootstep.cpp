#include "shell/audio/CharacterFootstep.h"

#include "shell/audio/OneShotAudio.h"

namespace QOVA {

void CharacterFootstep::Footstep() {
    switch (AudioType) {
    case FootstepAudioType::RightCharacterIndoor:
        OneShotAudio::CharacterFootstepRightInsideSFX();
        break;
    case FootstepAudioType::LeftCharacterOutdoor:
        OneShotAudio::CharacterFootstepLeftOutsideSFX();
        break;
    case FootstepAudioType::RightCharacterOutdoor:
        OneShotAudio::CharacterFootstepRightOutsideSFX();
        break;
    // An unknown type steps with the left indoor foot.
    default:
        OneShotAudio::CharacterFootstepLeftInsideSFX();
        break;
    }
}

void CharacterFootstep::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
    if (animationEvent.name == "Footstep") Footstep();
}

} // namespace QOVA
