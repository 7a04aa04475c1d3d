#include "shell/audio/CharacterSitStandSounds.h"

#include "shell/audio/OneShotAudio.h"

namespace QOVA {

void CharacterSitStandSounds::PlaySitSound() { OneShotAudio::CharactersSitSFX(); }

void CharacterSitStandSounds::PlayStandSound() { OneShotAudio::CharactersStandSFX(); }

} // namespace QOVA
