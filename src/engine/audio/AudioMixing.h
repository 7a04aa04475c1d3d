#pragma once
#include <string>

#include "engine/audio/SoundHandle.h"

// What a sound handle asks of the manager that runs its voice.
namespace Engine::AudioMixing {
float EffectiveVolume(const SoundVoice& voice);
void Stop(SoundVoice& voice);
void Fade(SoundVoice& voice, float seconds, float target, bool stopAfter);
void Apply(SoundVoice& voice);
void Route(SoundVoice& voice, const std::string& mixerGroup);
} // namespace Engine::AudioMixing
