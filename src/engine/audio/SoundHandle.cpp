/*
 * Forwards calls on a handle to the voice it shares with the audio manager. Reads come straight
 * from the voice's fields, while changes that must be heard go through AudioMixing. Each method
 * tests for a null voice first, which is what makes an empty handle harmless.
 */
#include "engine/audio/SoundHandle.h"

#include <algorithm>

#include "engine/audio/AudioMixing.h"

namespace Engine {
namespace {
// The name getters return references, so an empty handle needs a string that outlives the call.
const std::string kEmpty;
}

// Tests just the stopped flag, so a sound still waiting out its start delay counts as playing.
bool SoundHandle::IsPlaying() const { return _voice && !_voice->stopped; }
bool SoundHandle::IsPaused() const { return _voice && !_voice->stopped && _voice->held; }

void SoundHandle::Stop() {
    if (_voice) AudioMixing::Stop(*_voice);
}

void SoundHandle::FadeOut(float seconds) {
    // A stopped voice must not begin a new fade.
    if (!_voice || _voice->stopped) return;
    if (seconds <= 0)
        AudioMixing::Stop(*_voice);
    else
        AudioMixing::Fade(*_voice, seconds, 0.0f, true);
}

void SoundHandle::SetVolume(float volume) {
    if (!_voice) return;
    // Negative volumes become 0, but there is no upper limit here. The field is set before Apply
    // so that the new level is the one applied.
    _voice->volume = std::max(0.0f, volume);
    AudioMixing::Apply(*_voice);
}

float SoundHandle::Volume() const { return _voice ? _voice->volume : 0.0f; }
float SoundHandle::EffectiveVolume() const {
    return _voice && !_voice->stopped ? AudioMixing::EffectiveVolume(*_voice) : 0.0f;
}
float SoundHandle::Pitch() const { return _voice ? _voice->pitch : 1.0f; }
float SoundHandle::Time() const { return _voice ? _voice->position : 0.0f; }
float SoundHandle::Length() const { return _voice ? _voice->length : 0.0f; }
const std::string& SoundHandle::GroupName() const { return _voice ? _voice->group : kEmpty; }
const std::string& SoundHandle::BusName() const { return _voice ? _voice->bus : kEmpty; }
std::string SoundHandle::ClipName() const { return _voice ? _voice->clipFile : std::string(); }
bool SoundHandle::IsPlaceholder() const { return _voice && _voice->placeholder; }

void SoundHandle::SetMixerGroup(const std::string& mixerGroup) {
    if (_voice) AudioMixing::Route(*_voice, mixerGroup);
}
const std::string& SoundHandle::MixerGroup() const { return _voice ? _voice->mixerGroup : kEmpty; }

} // namespace Engine
