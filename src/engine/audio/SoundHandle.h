#pragma once
#include <memory>
#include <string>

struct Mix_Chunk;

namespace Engine {

class AudioClip;

// One playing sound, as the audio manager runs it. Its time runs in engine (unscaled) time and
// stands still while its bus is paused.
struct SoundVoice {
    long long id = 0;
    std::string group;
    std::string bus;
    std::string mixerGroup;
    std::shared_ptr<AudioClip> clip;
    // Its clip still decodes off the main thread: the sound runs its course in engine time all the
    // same (its length is known from the file's header) and is heard from where it has got to.
    bool awaitingClip = false;
    std::string clipName;
    std::string clipFile; // the file it plays, "placeholder" for the stand-in tone
    bool placeholder = false;
    std::shared_ptr<Mix_Chunk> lateStart; // the rest of a clip that came in after the sound began
    float volume = 1; // the play's own volume
    float pitch = 1;
    bool loop = false;
    float length = 0;   // seconds at this pitch
    float position = 0; // seconds played
    float delay = 0;    // seconds before it starts
    bool stopped = false;
    bool started = false;
    bool held = false; // paused by its bus
    int channel = -1;  // mixer channel, -1 when silent
    // Fade: the factor runs from fadeFrom to fadeTo over fadeDuration.
    float fade = 1;
    float fadeFrom = 1, fadeTo = 1, fadeDuration = 0, fadeElapsed = 0;
    bool stopAfterFade = false;
};

// What a play returns: the way to follow and steer that one sound. An empty handle (nothing
// played) answers false and ignores every call.
class SoundHandle {
public:
    SoundHandle() = default;
    explicit SoundHandle(std::shared_ptr<SoundVoice> voice) : _voice(std::move(voice)) {}

    bool IsValid() const { return static_cast<bool>(_voice); }
    explicit operator bool() const { return IsValid(); }
    // True until it ends or is stopped (also while its bus is paused).
    bool IsPlaying() const;
    // True while its bus holds it.
    bool IsPaused() const;
    void Stop();
    // Fades to silence over `seconds` and then stops; 0 or less stops at once.
    void FadeOut(float seconds);
    void SetVolume(float volume);
    float Volume() const;
    // The level it is heard at: its volume x its group's x its bus's x the running fade (0 when muted).
    float EffectiveVolume() const;
    float Pitch() const;
    float Time() const;
    float Length() const;
    const std::string& GroupName() const;
    const std::string& BusName() const;
    // The clip it plays ("placeholder" for the stand-in tone).
    std::string ClipName() const;
    bool IsPlaceholder() const;
    // Routes it through a mixer group (empty: none). The group's filter applies at once, its pitch from the next play.
    void SetMixerGroup(const std::string& mixerGroup);
    const std::string& MixerGroup() const;

    bool operator==(const SoundHandle& other) const { return _voice == other._voice; }

private:
    std::shared_ptr<SoundVoice> _voice;
};

} // namespace Engine
