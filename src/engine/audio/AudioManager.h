#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundHandle.h"

namespace Engine {

// Named sound groups played on named buses through SDL_mixer. Everything is addressed by name:
// an unknown group plays nothing (logged once per name); a known group whose clips can't be
// loaded plays a short placeholder beep instead (logged once per group), so the game is
// audible without authored sound. The frame loop calls Update with the unscaled frame time.
class AudioManager {
public:
    // Groups. Adding a name that exists replaces its definition.
    static void AddGroup(const SoundGroup& group);
    // Stops its sounds and forgets it; false when unknown.
    static bool RemoveGroup(const std::string& name);
    static bool HasGroup(const std::string& name);
    static const SoundGroup* GetGroup(const std::string& name);
    static std::vector<std::string> GroupNames();
    static void MuteGroup(const std::string& name);
    static void UnmuteGroup(const std::string& name);
    static bool IsGroupMuted(const std::string& name);
    static void StopGroup(const std::string& name);
    static void FadeOutGroup(const std::string& name, float seconds);
    static int PlayingCount(const std::string& groupName);

    // Plays one clip of the group at `volume` (times the group's volume); the pitch is drawn in
    // the group's range unless given. An empty handle when the group is unknown.
    static SoundHandle Play(const std::string& groupName, float volume = 1.0f, std::optional<float> pitch = {},
                            float delaySeconds = 0.0f);

    // Buses. "SFXBus", "PauseSFXBus", "MusicBus", "VocalsBus" and "BelvyBus" always exist.
    static void AddBus(const std::string& name, float authoredVolume = 1.0f);
    static bool HasBus(const std::string& name);
    static const AudioBus* GetBus(const std::string& name);
    static float BusAuthoredVolume(const std::string& name);
    static void SetBusVolume(const std::string& name, float volume);
    static float BusVolume(const std::string& name);
    static void PauseBus(const std::string& name);
    static void UnpauseBus(const std::string& name);
    static bool IsBusPaused(const std::string& name);
    static void MuteBus(const std::string& name);
    static void UnmuteBus(const std::string& name);
    static bool IsBusMuted(const std::string& name);
    // Sounds that start on the bus afterwards are routed through that mixer group (empty: none).
    static void SetBusMixerGroup(const std::string& bus, const std::string& mixerGroup);
    static void StopBus(const std::string& name);

    // Mixer groups, by name.
    static void AddMixerGroup(const AudioMixerGroup& mixerGroup);
    static const AudioMixerGroup* GetMixerGroup(const std::string& name);

    // Music: one group at a time on "MusicBus", looping; a new one fades the old one out
    // while it fades in. Playing the group that already plays returns its handle.
    static SoundHandle PlayMusic(const std::string& groupName, float fadeSeconds = 0.0f, float volume = 1.0f);
    static void StopMusic(float fadeSeconds = 0.0f);
    static SoundHandle CurrentMusic();

    // Reads groups and buses from JSON text:
    // {"buses":[{"name","volume"}], "mixerGroups":[{"name","pitch","lowPassHz"}],
    // "groups":[{"name","clips":[..],"bus","volume","pitch":[min,max],"loop","order":"random"|"inOrder"}]} Returns the
    // number of groups added; bad entries are logged and skipped.
    static int LoadGroups(const std::string& jsonText, const std::string& source = "sound groups");

    // Reads "groups.json" of the sounds folder when there is one; the number of groups added.
    static int LoadGroupsFile();

    // Where clips are looked for (default: the content folder's "sounds").
    static void SetSoundsFolder(const std::string& folder);
    static std::string SoundsFolder();

    static void StopAll();
    // Ogg clips decode off the main thread (the default): a sound starts and ends in engine time on
    // the frames it would have anyway, its length read from the file's header, and is heard from where
    // it has got to once its clip is in. Off, every clip decodes on the frame that plays it.
    static void SetDecodeAhead(bool enabled);
    // Frame loop: advances every sound by the frame's unscaled time.
    static void Update(float unscaledDelta);
    // Stops everything and forgets groups, buses, loaded clips and the variation draw (engine shutdown).
    static void Reset();
    // For tests: how many clips are held decoded.
    static std::size_t CachedClipCount();
    // Where random clips and pitches come from: a number in [0, 1) per draw. The game gives its seeded
    // stream, so that a seeded game sounds the same every run; without one a fixed-seed generator is used.
    static void SetVariationDraw(std::function<float()> draw);

    static const std::vector<std::string>& DefaultBusNames();
};

} // namespace Engine
