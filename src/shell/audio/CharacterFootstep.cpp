/*
 * Plays a footstep for a character through OneShotAudio. An animation event named "Footstep" leads
 * to Footstep, which reads AudioType at that moment, so a change of type takes effect from the
 * next step.
 */
#include "shell/audio/CharacterFootstep.h"

#include "shell/audio/OneShotAudio.h"

namespace QOVA {

void CharacterFootstep::Footstep() {
    switch (AudioType) {
    case FootstepAudioType::RightCharacterIndoor:
        OneShotAudio::Event("CharacterFootstepRightInsideSFX")();
        break;
    case FootstepAudioType::LeftCharacterOutdoor:
        OneShotAudio::Event("CharacterFootstepLeftOutsideSFX")();
        break;
    case FootstepAudioType::RightCharacterOutdoor:
        OneShotAudio::Event("CharacterFootstepRightOutsideSFX")();
        break;
    // An unknown type steps with the left indoor foot.
    default:
        OneShotAudio::Event("CharacterFootstepLeftInsideSFX")();
        break;
    }
}

void CharacterFootstep::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
    // Events with other names are ignored.
    if (animationEvent.name == "Footstep") Footstep();
}

} // namespace QOVA
