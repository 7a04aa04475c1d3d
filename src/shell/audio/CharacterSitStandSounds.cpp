/*
 * Plays the sounds of sitting down and standing up through OneShotAudio when a clip's animation
 * event carries the matching method name; events with other names are ignored.
 */
#include "shell/audio/CharacterSitStandSounds.h"

#include "shell/audio/OneShotAudio.h"

namespace QOVA {

void CharacterSitStandSounds::PlaySitSound() { OneShotAudio::Event("CharactersSitSFX")(); }

void CharacterSitStandSounds::PlayStandSound() { OneShotAudio::Event("CharactersStandSFX")(); }

void CharacterSitStandSounds::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
    if (animationEvent.name == "PlaySitSound")
        PlaySitSound();
    else if (animationEvent.name == "PlayStandSound")
        PlayStandSound();
}

} // namespace QOVA
