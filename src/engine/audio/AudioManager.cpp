/*
 * Turns requests to play a named sound group into voices, which Update then moves along in engine
 * time whether or not the mixer plays them. Play and PlayMusic both go through StartVoice, which
 * picks a clip, works out pitch and length, and starts a mixer channel unless a delay is set. Ogg
 * files may decode on threads of their own; Update collects the results before it visits the
 * voices, so a waiting voice can join in partway. Groups, buses, mixer groups, clips and voices
 * share one unlocked audioState, so calls belong on one thread. Stopping marks a voice and frees
 * its channel; Update or StopAll drops it from the list.
 */
#include "engine/audio/AudioManager.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/ContentJson.h"
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <system_error>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixing.h"
#include "engine/assets/Assets.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace Engine {
namespace {

// Sizes both g_filters and channelOwner, which are indexed by mixer channel, so StartChannel has
// to turn away a channel number of 64 or more before storing it in a voice.
constexpr int kMaxChannels = 64;
// Clips longer than this (music, ambience beds) are let go once nothing plays them, so that a run
// through every venue keeps only the pieces that are playing.
constexpr float kKeptClipSeconds = 20.0f;

// An Ogg clip decoding off the main thread, for the output format it was started for. A minute of
// music takes a tenth of a second or more to decode, and even a short effect a millisecond: no
// frame waits for either.
struct PendingDecode {
    std::string path;
    float seconds = 0;
    int rate = 0, channels = 0;
    unsigned short format = 0;
    std::atomic<bool> cancel{false};
    // Stored with release order after the samples are written and loaded with acquire order in
    // CollectDecoded, so a reader that sees true also sees the finished samples.
    std::atomic<bool> done{false};
    std::optional<std::vector<std::uint8_t>> samples; // written before `done`
};

// A group's definition with its running state. Voices refer to a group by name and look it up
// again for each volume calculation, so a changed definition reaches sounds already playing.
struct GroupState {
    SoundGroup def;
    bool muted = false;
    // Counts in-order plays without wrapping; StartVoice takes it modulo the number of clips.
    std::size_t next = 0;
    bool warnedMissing = false;
};

// A one-pole low-pass per mixer channel; runs on the audio thread over 16-bit samples.
struct ChannelFilter {
    // The share of the way the output moves towards the input at each sample: 1 passes the sound
    // unchanged, values near 0 dull it strongly.
    float alpha = 1;
    // The previous output for each interleaved output channel, kept as float so that fractions
    // lost in the 16-bit result are not lost to the next step.
    float last[8] = {};
};
// Static storage, because SDL_mixer keeps the pointer given to Mix_RegisterEffect and hands it
// back on the audio thread for as long as the effect is registered.
std::array<ChannelFilter, kMaxChannels> g_filters;

// Filters the mixer's buffer in place. The length comes in bytes, so it is divided by the sample
// size; the channel count is held to 1 to 8 to fit the history array.
void LowPassEffect(int, void* stream, int length, void* data) {
    auto* filter = static_cast<ChannelFilter*>(data);
    int channels = std::clamp(AudioDevice::Channels(), 1, 8);
    auto* samples = static_cast<short*>(stream);
    int count = length / static_cast<int>(sizeof(short));
    for (int i = 0; i < count; ++i) {
        // Samples are interleaved, so in stereo even indexes use history 0 and odd ones history 1.
        // Sharing one history would blend left into right.
        float& last = filter->last[i % channels];
        // With alpha 0.25 and a history of 0, two inputs of 1000 give 250 and then 437.5, written
        // as 437. For an alpha from 0 to 1 the result lies between the old output and the input,
        // so it fits 16 bits.
        last += filter->alpha * (samples[i] - last);
        samples[i] = static_cast<short>(last);
    }
}

// Everything the manager knows, without a lock. Decode threads stay out of it by working on their
// own PendingDecode, and the audio thread's filter uses g_filters instead.
struct AudioState {
    std::map<std::string, GroupState> groups;
    std::map<std::string, AudioBus> buses;
    std::map<std::string, AudioMixerGroup> mixers;
    std::vector<std::shared_ptr<SoundVoice>> voices;
    std::map<std::string, std::shared_ptr<AudioClip>> clips; // nullptr: tried and missing
    // Keyed by clip name like the cache. A name stays here until CollectDecoded or CancelDecodes
    // removes it, and that removal is what tells waiting voices to look in the cache.
    std::map<std::string, std::shared_ptr<PendingDecode>> loading;
    std::shared_ptr<AudioClip> placeholder;
    std::set<std::string> reported;
    // Plain pointers that own nothing: a voice must go through ReleaseChannel before it is
    // destroyed, or its entry here would dangle.
    std::array<SoundVoice*, kMaxChannels> channelOwner{};
    // A second reference to a voice that is also in the voices list; StopMusic lets go of it at
    // once while the list keeps the voice alive through its fade.
    std::shared_ptr<SoundVoice> music;
    // Without the game's draw, a fixed-seed generator that starts again at every reset.
    std::function<float()> variationDraw;
    std::minstd_rand fallback{1};
    bool decodeAhead = true;
    // Not set back by Reset, so ids handed out before and after a reset differ.
    long long nextId = 0;
    std::string soundsFolder;
};
AudioState audioState;

// A number in [0, 1) for a clip or pitch variation.
float VariationDraw() {
    const float u = audioState.variationDraw ? audioState.variationDraw()
                                             : std::uniform_real_distribution<float>(0.0f, 1.0f)(audioState.fallback);
    // The upper limit is the largest float below 1, so a draw of exactly 1, from the game or from
    // rounding, cannot select an index past the last clip.
    return std::clamp(u, 0.0f, std::nextafter(1.0f, 0.0f));
}

const std::vector<std::string> kDefaultBuses = {"SFXBus", "PauseSFXBus", "MusicBus", "VocalsBus", "BelvyBus"};

// Logs a text the first time its key is seen, until Reset clears the set. The prefixes \"bus:\",
// \"group:\" and \"decode:\" keep equal names of different kinds apart.
void ReportOnce(const std::string& key, const std::string& text) {
    if (audioState.reported.insert(key).second) Platform::Log::Warning(text);
}

// Adds the default buses that are absent and leaves existing ones as they are. The lookups call it
// first, so the defaults come back by themselves after Reset has emptied the map.
void EnsureBuses() {
    for (const auto& name : kDefaultBuses)
        if (!audioState.buses.count(name)) {
            AudioBus bus;
            bus.name = name;
            audioState.buses[name] = bus;
        }
}

// Unlike GetBus, an unknown name is logged here, once. The pointer leads into a std::map, so
// adding other buses leaves it valid; Reset ends it.
AudioBus* FindBus(const std::string& name) {
    EnsureBuses();
    auto found = audioState.buses.find(name);
    if (found != audioState.buses.end()) return &found->second;
    ReportOnce("bus:" + name, "Audio: no bus named \"" + name + "\".");
    return nullptr;
}

GroupState* FindGroup(const std::string& name) {
    auto found = audioState.groups.find(name);
    return found == audioState.groups.end() ? nullptr : &found->second;
}

bool IsInsideFolder(const std::string& clip) {
    std::filesystem::path path(clip);
    if (path.is_absolute()) return false;
    // Compares whole path components, so \"a/../b\" is refused while a name that merely contains
    // two dots, such as \"a..b\", is accepted.
    for (const auto& part : path)
        if (part == "..") return false;
    return !clip.empty();
}

// The file of a clip name in the sounds folder, with or without its extension.
std::optional<std::filesystem::path> ClipPath(const std::string& name) {
    // Clip names come from content: they never reach outside the sounds folder.
    if (!IsInsideFolder(name)) return std::nullopt;
    std::filesystem::path folder(AudioManager::SoundsFolder());
    // The name as written is tried first, then the extensions in this order: for \"hit\", a
    // \"hit.wav\" wins over a \"hit.ogg\".
    for (const char* extension : {"", ".wav", ".ogg", ".mp3", ".flac"}) {
        std::filesystem::path path = folder / (name + extension);
        // Takes filesystem errors as a value, so an unreadable path counts as not found and the
        // search goes on instead of throwing.
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

// Lets go of every cached clip that nothing plays; a scene change asks for it.
void ReleaseIdleClips() {
    for (auto clip = audioState.clips.begin(); clip != audioState.clips.end();) {
        // A count of 1 means that the cache holds the last reference. Null entries stay, so a file
        // known to be missing is not looked for again.
        if (clip->second && clip->second.use_count() == 1)
            clip = audioState.clips.erase(clip);
        else
            ++clip;
    }
}

void StartDecode(const std::string& name, const std::string& path, float seconds) {
    auto job = std::make_shared<PendingDecode>();
    job->path = path;
    job->seconds = seconds;
    // The output format is copied into the job here, as the device may close or reopen while the
    // thread runs; CollectDecoded compares these values with the output of that moment.
    job->rate = AudioDevice::Frequency();
    job->channels = AudioDevice::Channels();
    job->format = AudioDevice::Format();
    // The lambda holds its own reference to the job, so the job outlives its removal from the
    // loading map.
    auto decode = [job] {
        job->samples = AudioClip::DecodeOgg(job->path, job->rate, job->channels, job->format, &job->cancel);
        job->done.store(true, std::memory_order_release);
        SDL_TLSCleanup(); // SDL frees a thread's error text only for the threads it made
    };
    try {
        // A thread of its own: a long piece must not hold up the file loads of the shared workers.
        std::thread(decode).detach();
    } catch (const std::system_error&) {
        decode(); // no thread to be had: the frame waits instead
    }
    // Also done when the decode already ran on this thread: the finished job is picked up by the
    // next Update in the same way as a threaded one.
    audioState.loading[name] = std::move(job);
}

// What a play gets of a clip: the clip, or the length of one still decoding; neither when missing.
struct ClipRequest {
    std::shared_ptr<AudioClip> clip;
    std::optional<float> pendingSeconds;
    std::string file;
};

// Looks in the cache, then among running decodes, then on disk. Exactly one of clip and
// pendingSeconds is set on success; with neither, StartVoice falls back to the placeholder.
ClipRequest RequestClip(const std::string& name) {
    // Clips are cached while a scene plays them again and again; the next scene starts afresh.
    static const Platform::Subscription releases = Assets::OnReleaseUnused().Subscribe([] { ReleaseIdleClips(); });
    if (auto cached = audioState.clips.find(name); cached != audioState.clips.end())
        return {cached->second, std::nullopt, cached->second ? cached->second->Name() : std::string()};
    // A second play during the decode shares the running job and its length rather than starting
    // another decode of the same file.
    if (auto running = audioState.loading.find(name); running != audioState.loading.end())
        return {nullptr, running->second->seconds, running->second->path};
    auto path = ClipPath(name);
    if (!path) {
        // Remembers the miss, so later plays of this name skip the disk search until the cache is
        // cleared.
        audioState.clips[name] = nullptr;
        return {};
    }
    // Without decoding ahead (or a device to decode for) the clip loads here and now.
    if (audioState.decodeAhead && AudioDevice::IsOpen())
        if (std::optional<float> seconds = AudioClip::OggSeconds(path->string())) {
            StartDecode(name, path->string(), *seconds);
            return {nullptr, seconds, path->string()};
        }
    auto clip = AudioClip::Load(path->string());
    audioState.clips[name] = clip;
    return {clip, std::nullopt, clip ? clip->Name() : std::string()};
}

// Moves finished decodes into the cache; one that failed is logged once and its sounds stay silent.
void CollectDecoded() {
    for (auto it = audioState.loading.begin(); it != audioState.loading.end();) {
        PendingDecode& job = *it->second;
        if (!job.done.load(std::memory_order_acquire)) {
            ++it;
            continue;
        }
        // Samples made for an output that has since closed or changed are of no use: the next play
        // decodes the clip again.
        const bool sameOutput = AudioDevice::IsOpen() && job.rate == AudioDevice::Frequency() &&
                                job.channels == AudioDevice::Channels() && job.format == AudioDevice::Format();
        if (sameOutput) {
            std::shared_ptr<AudioClip> clip;
            // A failed or unreadable decode leaves the clip null, and that null is cached below
            // like a missing file.
            if (job.samples) clip = AudioClip::FromDecoded(job.path, std::move(*job.samples), job.seconds);
            if (!clip)
                ReportOnce("decode:" + it->first, "Audio: the clip " + job.path + " could not be decoded; it plays silently.");
            audioState.clips[it->first] = clip;
        }
        // Removes the job whether or not its samples were kept. Without this, voices waiting on
        // the name would wait for good, as TakeDecodedClip checks this map.
        it = audioState.loading.erase(it);
    }
}

// Stops every decode between two reads, without waiting for it: a decode touches nothing but its own
// job, which it keeps until it ends.
void CancelDecodes() {
    // Relaxed order is enough, because the flag carries no other data with it.
    for (auto& [name, job] : audioState.loading) job->cancel.store(true, std::memory_order_relaxed);
    audioState.loading.clear();
}

// Warns once per group; adding the group again allows a new warning. One tone is made on first
// need and shared by the groups that lack clips.
std::shared_ptr<AudioClip> PlaceholderFor(const std::string& groupName) {
    if (GroupState* group = FindGroup(groupName); group && !group->warnedMissing) {
        group->warnedMissing = true;
        Platform::Log::Warning("Audio: the clips of sound group \"" + groupName +
                               "\" are missing; a placeholder tone plays instead.");
    }
    if (!audioState.placeholder) audioState.placeholder = AudioClip::Placeholder();
    return audioState.placeholder;
}

// Moves the voice's fade on; true when the fade has ended a sound that was to stop.
bool AdvanceFade(SoundVoice& voice, float dt) {
    if (voice.fadeDuration <= 0 || voice.fadeElapsed >= voice.fadeDuration) return false;
    // Capped at the duration so that the last step lands exactly on fadeTo. A fade from 1 to 0
    // over 2 seconds stands at 0.75 after half a second: elapsed 0.5, t 0.25. Later calls return
    // early, so the end is reported once.
    voice.fadeElapsed = std::min(voice.fadeDuration, voice.fadeElapsed + dt);
    float t = voice.fadeElapsed / voice.fadeDuration;
    voice.fade = voice.fadeFrom + (voice.fadeTo - voice.fadeFrom) * t;
    return t >= 1.0f && voice.stopAfterFade;
}

// A voice heard on a channel of the open output (a close stops every channel).
bool OnChannel(const SoundVoice& voice) { return voice.channel >= 0 && AudioDevice::IsOpen(); }

void SetChannelFilter(SoundVoice& voice) {
    if (!OnChannel(voice) || !AudioDevice::IsS16()) return;
    // Effects are removed before the filter is rewritten, so the audio thread is no longer using
    // it, and a voice routed to a group without a low-pass loses its old filter.
    Mix_UnregisterAllEffects(voice.channel);
    auto mixer = audioState.mixers.find(voice.mixerGroup);
    if (mixer == audioState.mixers.end() || mixer->second.lowPassHz <= 0) return;
    ChannelFilter& filter = g_filters[static_cast<std::size_t>(voice.channel)];
    filter = ChannelFilter{};
    // Turns the cutoff into a per-sample step: 1000 Hz at an output of 44100 Hz gives 1 -
    // exp(-0.1425), about 0.13. A higher cutoff brings alpha closer to 1.
    filter.alpha = 1.0f -
                   std::exp(-6.2831853f * mixer->second.lowPassHz / static_cast<float>(AudioDevice::Frequency()));
    Mix_RegisterEffect(voice.channel, LowPassEffect, nullptr, &filter);
}

// The part of the clip still to be heard: all of it, unless the clip came in after the sound began.
// A loop is heard from its start all the same.
Mix_Chunk* ChunkFromPosition(SoundVoice& voice, Mix_Chunk* whole) {
    if (voice.loop || voice.position <= 0 || !whole) return whole;
    const auto frameBytes = static_cast<Uint32>(std::max(1, AudioDevice::BytesPerFrame()));
    // The time is cut to whole frames before the multiplication by the frame size, so the start
    // never falls between the channels of a frame. At 44100 Hz and 4 bytes a frame, 0.5 seconds
    // skips 22050 frames, or 88200 bytes.
    const auto skip = static_cast<Uint32>(voice.position * static_cast<float>(AudioDevice::Frequency())) * frameBytes;
    // The sound is already over in engine time; with no chunk to play, the voice runs out
    // silently.
    if (skip >= whole->alen) return nullptr;
    // Mix_QuickLoad_RAW points into the given samples without copying them, so the voice has to
    // keep its clip for as long as this chunk is in use.
    voice.lateStart.reset(Mix_QuickLoad_RAW(whole->abuf + skip, whole->alen - skip), AudioDevice::FreeChunk);
    return voice.lateStart.get();
}

void StartChannel(SoundVoice& voice) {
    // Set before the early returns, so that a voice with no device, clip or free channel still
    // counts its time in Update and ends on schedule.
    voice.started = true;
    if (!AudioDevice::IsOpen() || !voice.clip) return;
    Mix_Chunk* chunk = ChunkFromPosition(voice, voice.clip->ChunkAt(voice.pitch));
    if (!chunk) return;
    // Channel -1 asks for the first free one, and a loop count of -1 repeats without end. The
    // channel number is known only from here on, so filter, volume and pause have to follow.
    int channel = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
    if (channel < 0 || channel >= kMaxChannels) return; // every channel busy: it runs on silently
    // The mixer may hand out a channel whose clip ended early in real time; its old voice lets go.
    if (SoundVoice* owner = audioState.channelOwner[static_cast<std::size_t>(channel)]; owner && owner != &voice)
        owner->channel = -1;
    audioState.channelOwner[static_cast<std::size_t>(channel)] = &voice;
    voice.channel = channel;
    SetChannelFilter(voice);
    // A mixer channel keeps the volume of its last sound, so the new voice's own level is set
    // straight away.
    AudioMixing::Apply(voice);
    if (voice.held) Mix_Pause(channel);
}

// A voice whose clip has finished decoding takes it, and is heard from where it has got to.
void TakeDecodedClip(SoundVoice& voice) {
    // The end of the loading entry is the signal, whatever came of the decode. With nothing in the
    // cache, the clip stays null and the voice runs on silently.
    if (!voice.awaitingClip || audioState.loading.count(voice.clipName)) return;
    voice.awaitingClip = false;
    auto found = audioState.clips.find(voice.clipName);
    voice.clip = found == audioState.clips.end() ? nullptr : found->second;
    // A voice still in its delay takes the clip without sounding; Update starts it later. One that
    // began 0.1 seconds ago is started again here and skips that first 0.1 seconds.
    if (voice.started && !voice.stopped) StartChannel(voice);
}

void ReleaseChannel(SoundVoice& voice) {
    // Halts the channel only while this voice is its owner; otherwise it would cut off a newer
    // sound. The entry is cleared even when the output is closed and the mixer calls are skipped.
    if (voice.channel >= 0 && audioState.channelOwner[static_cast<std::size_t>(voice.channel)] == &voice) {
        if (OnChannel(voice)) {
            Mix_HaltChannel(voice.channel);
            Mix_UnregisterAllEffects(voice.channel);
        }
        audioState.channelOwner[static_cast<std::size_t>(voice.channel)] = nullptr;
    }
    voice.channel = -1;
}

// Makes the voice for one play, or returns null for an unknown group. busOverride replaces the
// group's own bus, and forceLoop repeats even a group that does not loop; PlayMusic uses both.
std::shared_ptr<SoundVoice> StartVoice(const std::string& groupName, float volume, std::optional<float> pitch,
                                       float delay, const std::string* busOverride, bool forceLoop) {
    GroupState* group = FindGroup(groupName);
    if (!group) {
        ReportOnce("group:" + groupName, "Audio: no sound group named \"" + groupName + "\".");
        return nullptr;
    }
    // Comes before RequestClip, which decodes ahead only for an open output and needs its format.
    AudioDevice::Open();
    const SoundGroup& def = group->def;
    ClipRequest request;
    std::string clipName;
    if (!def.clips.empty()) {
        std::size_t index = 0;
        if (def.order == SoundVariationOrder::InOrder)
            index = group->next++ % def.clips.size();
        else
            index = std::min(def.clips.size() - 1,
                             static_cast<std::size_t>(VariationDraw() * static_cast<float>(def.clips.size())));
        clipName = def.clips[index];
        request = RequestClip(clipName);
    }
    // Also true for a group whose clip list is empty. A clip that is still decoding does not count
    // as missing.
    const bool placeholder = !request.clip && !request.pendingSeconds;
    if (placeholder) {
        request.clip = PlaceholderFor(groupName);
        request.file = request.clip->Name();
    }

    auto voice = std::make_shared<SoundVoice>();
    voice->id = ++audioState.nextId;
    voice->group = groupName;
    voice->bus = busOverride ? *busOverride : def.bus;
    voice->clip = request.clip;
    voice->clipName = clipName;
    voice->clipFile = request.file;
    voice->placeholder = placeholder;
    voice->awaitingClip = request.pendingSeconds.has_value();
    voice->volume = std::max(0.0f, volume);
    float low = std::min(def.pitchMin, def.pitchMax), high = std::max(def.pitchMin, def.pitchMax);
    // A given pitch overrides the group's range. When both ends of the range are equal no number
    // is drawn, so fixed-pitch groups leave the sequence of draws untouched.
    voice->pitch = pitch ? *pitch : (high > low ? low + (high - low) * VariationDraw() : low);
    if (const AudioBus* bus = FindBus(voice->bus); bus && !bus->mixerGroup.empty()) {
        voice->mixerGroup = bus->mixerGroup;
        // Multiplied in once at the start: 1.2 in a mixer group of pitch 0.5 plays at 0.6. Route
        // changes the filter later but not this value.
        if (auto mixer = audioState.mixers.find(bus->mixerGroup); mixer != audioState.mixers.end()) voice->pitch *= mixer->second.pitch;
    }
    // The length below is divided by the pitch, so 0 or less is replaced first.
    if (voice->pitch <= 0) voice->pitch = 1;
    voice->loop = def.loop || forceLoop;
    // Length in engine seconds at the chosen pitch: a clip of 3 seconds at pitch 1.5 lasts 2.
    voice->length = (request.pendingSeconds ? *request.pendingSeconds : request.clip->Length()) / voice->pitch;
    voice->delay = std::max(0.0f, delay);
    // Has to be set before StartChannel, which reads held to pause the channel it has just
    // started.
    if (const AudioBus* bus = FindBus(voice->bus); bus && bus->paused) voice->held = true;
    if (voice->delay <= 0) StartChannel(*voice);
    audioState.voices.push_back(voice);
    return voice;
}

void ApplyAll() {
    for (auto& voice : audioState.voices) AudioMixing::Apply(*voice);
}

} // namespace

// --- what handles ask -------------------------------------------------------------------

float AudioMixing::EffectiveVolume(const SoundVoice& voice) {
    // The factors multiply and are then limited to 0 to 1, since a group may be louder than 1:
    // fade 0.5, group 1.5 and bus 0.8 give 0.6 for a voice at 1. A group or bus that no longer
    // exists leaves its factor out.
    float level = voice.volume * voice.fade;
    if (const GroupState* group = FindGroup(voice.group)) {
        if (group->muted) return 0;
        level *= group->def.volume;
    }
    EnsureBuses();
    if (auto bus = audioState.buses.find(voice.bus); bus != audioState.buses.end()) {
        if (bus->second.muted) return 0;
        level *= bus->second.volume;
    }
    return std::clamp(level, 0.0f, 1.0f);
}

// A second call does nothing. The voice stays in the list until Update or StopAll removes it, so
// callers can stop voices while looping over that list.
void AudioMixing::Stop(SoundVoice& voice) {
    if (voice.stopped) return;
    voice.stopped = true;
    ReleaseChannel(voice);
}

void AudioMixing::Fade(SoundVoice& voice, float seconds, float target, bool stopAfter) {
    // Starts from the current level, so a fade that interrupts another continues without a jump.
    // AdvanceFade ignores a duration of 0 or less.
    voice.fadeFrom = voice.fade;
    voice.fadeTo = target;
    voice.fadeDuration = seconds;
    voice.fadeElapsed = 0;
    voice.stopAfterFade = stopAfter;
}

void AudioMixing::Apply(SoundVoice& voice) {
    if (!OnChannel(voice)) return;
    // Scales to the mixer's integer range: 0.6 of 128 is 76.8, rounded to 77.
    Mix_Volume(voice.channel, static_cast<int>(std::lround(EffectiveVolume(voice) * MIX_MAX_VOLUME)));
}

void AudioMixing::Route(SoundVoice& voice, const std::string& mixerGroup) {
    voice.mixerGroup = mixerGroup;
    SetChannelFilter(voice);
}

// --- groups -----------------------------------------------------------------------------

void AudioManager::AddGroup(const SoundGroup& group) {
    if (group.name.empty()) {
        Platform::Log::Warning("Audio: a sound group without a name was skipped.");
        return;
    }
    GroupState& state = audioState.groups[group.name];
    // Adding a name again replaces the definition and restarts its clip order but keeps the mute.
    state.def = group;
    state.next = 0;
    state.warnedMissing = false;
}

bool AudioManager::RemoveGroup(const std::string& name) {
    if (!FindGroup(name)) return false;
    StopGroup(name);
    audioState.groups.erase(name);
    return true;
}

bool AudioManager::HasGroup(const std::string& name) { return FindGroup(name) != nullptr; }

// The pointer leads into the stored group: adding the same name again changes what it shows, and
// RemoveGroup or Reset ends it.
const SoundGroup* AudioManager::GetGroup(const std::string& name) {
    GroupState* group = FindGroup(name);
    return group ? &group->def : nullptr;
}

std::vector<std::string> AudioManager::GroupNames() {
    std::vector<std::string> names;
    for (auto& [name, group] : audioState.groups) names.push_back(name);
    return names;
}

// Muted sounds go on running in engine time, so unmuting makes them heard again at the point they
// have reached.
void AudioManager::MuteGroup(const std::string& name) {
    if (GroupState* group = FindGroup(name)) group->muted = true;
    ApplyAll();
}

void AudioManager::UnmuteGroup(const std::string& name) {
    if (GroupState* group = FindGroup(name)) group->muted = false;
    ApplyAll();
}

bool AudioManager::IsGroupMuted(const std::string& name) {
    GroupState* group = FindGroup(name);
    return group && group->muted;
}

void AudioManager::StopGroup(const std::string& name) {
    for (auto& voice : audioState.voices)
        if (voice->group == name) AudioMixing::Stop(*voice);
}

void AudioManager::FadeOutGroup(const std::string& name, float seconds) {
    for (auto& voice : audioState.voices)
        if (voice->group == name) SoundHandle(voice).FadeOut(seconds);
}

// Counts voices that are not stopped, including those that are delayed, held by a paused bus or
// running without a channel.
int AudioManager::PlayingCount(const std::string& groupName) {
    return static_cast<int>(std::count_if(audioState.voices.begin(), audioState.voices.end(), [&](const auto& voice) {
        return !voice->stopped && voice->group == groupName;
    }));
}

SoundHandle AudioManager::Play(const std::string& groupName, float volume, std::optional<float> pitch,
                               float delaySeconds) {
    return SoundHandle(StartVoice(groupName, volume, pitch, delaySeconds, nullptr, false));
}

// --- buses ------------------------------------------------------------------------------

void AudioManager::AddBus(const std::string& name, float authoredVolume) {
    EnsureBuses();
    AudioBus& bus = audioState.buses[name];
    bus.name = name;
    bus.authoredVolume = std::max(0.0f, authoredVolume);
    // Adding an existing bus sets its current volume back to the authored one; its mute, pause and
    // mixer group stay. SetBusVolume changes the current volume alone.
    bus.volume = bus.authoredVolume;
    ApplyAll();
}

bool AudioManager::HasBus(const std::string& name) {
    EnsureBuses();
    return audioState.buses.count(name) > 0;
}

const AudioBus* AudioManager::GetBus(const std::string& name) {
    EnsureBuses();
    auto found = audioState.buses.find(name);
    return found == audioState.buses.end() ? nullptr : &found->second;
}

float AudioManager::BusAuthoredVolume(const std::string& name) {
    const AudioBus* bus = GetBus(name);
    return bus ? bus->authoredVolume : 0.0f;
}

void AudioManager::SetBusVolume(const std::string& name, float volume) {
    if (AudioBus* bus = FindBus(name)) bus->volume = std::max(0.0f, volume);
    ApplyAll();
}

float AudioManager::BusVolume(const std::string& name) {
    const AudioBus* bus = GetBus(name);
    return bus ? bus->volume : 0.0f;
}

void AudioManager::PauseBus(const std::string& name) {
    AudioBus* bus = FindBus(name);
    if (!bus) return;
    // The flag makes voices that start later on this bus begin held. For those already present,
    // held stops delay, fade and position in Update, and the mixer pause stops the sound with
    // them.
    bus->paused = true;
    for (auto& voice : audioState.voices)
        if (voice->bus == name && !voice->stopped && !voice->held) {
            voice->held = true;
            if (OnChannel(*voice)) Mix_Pause(voice->channel);
        }
}

void AudioManager::UnpauseBus(const std::string& name) {
    AudioBus* bus = FindBus(name);
    if (!bus) return;
    bus->paused = false;
    for (auto& voice : audioState.voices)
        if (voice->bus == name && voice->held) {
            voice->held = false;
            if (OnChannel(*voice)) Mix_Resume(voice->channel);
        }
}

bool AudioManager::IsBusPaused(const std::string& name) {
    const AudioBus* bus = GetBus(name);
    return bus && bus->paused;
}

void AudioManager::MuteBus(const std::string& name) {
    if (AudioBus* bus = FindBus(name)) bus->muted = true;
    ApplyAll();
}

void AudioManager::UnmuteBus(const std::string& name) {
    if (AudioBus* bus = FindBus(name)) bus->muted = false;
    ApplyAll();
}

bool AudioManager::IsBusMuted(const std::string& name) {
    const AudioBus* bus = GetBus(name);
    return bus && bus->muted;
}

// Applies to voices started from now on, as StartVoice copies the name into the voice. Sounds
// already playing keep their filter and pitch.
void AudioManager::SetBusMixerGroup(const std::string& busName, const std::string& mixerGroup) {
    if (AudioBus* bus = FindBus(busName)) bus->mixerGroup = mixerGroup;
}

void AudioManager::StopBus(const std::string& name) {
    for (auto& voice : audioState.voices)
        if (voice->bus == name) AudioMixing::Stop(*voice);
}

// Replaces a group of the same name. Channels already playing keep the filter worked out from the
// old values until they are routed again.
void AudioManager::AddMixerGroup(const AudioMixerGroup& mixerGroup) { audioState.mixers[mixerGroup.name] = mixerGroup; }

const AudioMixerGroup* AudioManager::GetMixerGroup(const std::string& name) {
    auto found = audioState.mixers.find(name);
    return found == audioState.mixers.end() ? nullptr : &found->second;
}

// --- music ------------------------------------------------------------------------------

SoundHandle AudioManager::PlayMusic(const std::string& groupName, float fadeSeconds, float volume) {
    // Asking for the music that already plays returns it as it is, with the new fade and volume
    // ignored. Music that is fading out does not count, so it starts afresh.
    if (audioState.music && !audioState.music->stopped && !audioState.music->stopAfterFade && audioState.music->group == groupName)
        return SoundHandle(audioState.music);
    static const std::string kMusicBus = "MusicBus";
    // Started before the old music is stopped, so an unknown group leaves the old music playing.
    auto next = StartVoice(groupName, volume, std::nullopt, 0, &kMusicBus, true);
    if (!next) return {};
    StopMusic(fadeSeconds);
    if (fadeSeconds > 0) {
        // StartVoice has already set the channel to full level, so the fade is put to 0 and
        // applied at once; waiting for Update would let the start be heard. Old and new then
        // overlap for the length of the fade.
        next->fade = 0;
        AudioMixing::Fade(*next, fadeSeconds, 1.0f, false);
        AudioMixing::Apply(*next);
    }
    audioState.music = next;
    return SoundHandle(next);
}

// The current music is forgotten at once, so CurrentMusic is empty while the old voice still fades
// in the voices list.
void AudioManager::StopMusic(float fadeSeconds) {
    if (!audioState.music) return;
    SoundHandle(audioState.music).FadeOut(fadeSeconds);
    audioState.music.reset();
}

// The voice may have ended through StopGroup or StopBus, which leave the music reference in place,
// hence the check for stopped.
SoundHandle AudioManager::CurrentMusic() { return audioState.music && !audioState.music->stopped ? SoundHandle(audioState.music) : SoundHandle(); }

// --- content ----------------------------------------------------------------------------

namespace {
// The entries of a list of the groups text; an entry that is no record counts as one without a name.
std::vector<Platform::ContentJson> ListOf(const Platform::ContentJson& root, const char* name) {
    return root.Has(name) ? root[name].Items() : std::vector<Platform::ContentJson>{};
}
} // namespace

// Reads buses, mixer groups and sound groups, each list optional, and skips entries without a
// name. Returns the number of group entries added, so a name listed twice counts twice although
// the later one replaces the earlier.
int AudioManager::LoadGroups(const std::string& jsonText, const std::string& source) {
    const auto root = Platform::ContentJson::Parse(jsonText, source, {"Audio: "});
    if (!root.IsLoaded()) return 0; // the reason is logged
    if (!root.IsRecord()) {
        root.Warn("expected a record of buses, mixer groups and groups, found " + root.Describe());
        return 0;
    }
    for (const auto& entry : ListOf(root, "buses")) {
        std::string name;
        if (!entry["name"].IsText() || !entry.Text("name", name)) {
            entry.Warn("a bus without a name was skipped");
            continue;
        }
        float volume = 1.0f;
        entry.Number("volume", volume, 0.0f, 1.0f);
        AddBus(name, volume);
    }
    for (const auto& entry : ListOf(root, "mixerGroups")) {
        AudioMixerGroup mixer;
        if (!entry["name"].IsText() || !entry.Text("name", mixer.name)) {
            entry.Warn("a mixer group without a name was skipped");
            continue;
        }
        // A pitch of 0 or less would stop the sound; it keeps its default.
        float pitch = mixer.pitch;
        if (entry.Number("pitch", pitch, -10.0f, 10.0f)) {
            if (pitch > 0)
                mixer.pitch = pitch;
            else
                entry["pitch"].Warn("a pitch of 0 or less would stop the sound; keeping the default");
        }
        entry.Number("lowPassHz", mixer.lowPassHz, 0.0f, 100000.0f);
        AddMixerGroup(mixer);
    }
    int added = 0;
    for (const auto& entry : ListOf(root, "groups")) {
        SoundGroup group;
        if (!entry["name"].IsText() || !entry.Text("name", group.name)) {
            entry.Warn("a sound group without a name was skipped");
            continue;
        }
        entry.Texts("clips", group.clips, false);
        entry.Text("bus", group.bus);
        entry.Number("volume", group.volume, 0.0f, 10.0f);
        const auto pitch = entry["pitch"];
        // A single number fixes the pitch by making both ends equal; a pair is a range in either
        // order, so 1.2 and 0.8 become 0.8 to 1.2.
        if (pitch.IsNumber()) {
            pitch.Get(group.pitchMin, 0.01f, 10.0f);
            group.pitchMax = group.pitchMin;
        } else if (pitch.Exists()) {
            Platform::Vector2 range{group.pitchMin, group.pitchMax};
            if (pitch.Get(range, 0.01f, 10.0f)) {
                group.pitchMin = std::min(range.x, range.y);
                group.pitchMax = std::max(range.x, range.y);
            }
        }
        entry.Flag("loop", group.loop);
        std::string order;
        // Another text leaves the group's default order in place.
        if (entry.Text("order", order) && order == "inOrder") group.order = SoundVariationOrder::InOrder;
        AddGroup(group);
        ++added;
    }
    return added;
}

int AudioManager::LoadGroupsFile() {
    std::filesystem::path path = std::filesystem::path(SoundsFolder()) / "groups.json";
    std::ifstream in(path, std::ios::binary);
    // A folder without this file is accepted silently and adds no groups.
    if (!in) return 0;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadGroups(text, path.string());
}

void AudioManager::SetSoundsFolder(const std::string& folder) {
    CancelDecodes();
    audioState.soundsFolder = folder;
    // Clip names are relative to the folder, so both found and missing entries may mean something
    // else in the new one. Voices keep their own reference to a clip they are playing.
    audioState.clips.clear();
}

std::string AudioManager::SoundsFolder() {
    if (!audioState.soundsFolder.empty()) return audioState.soundsFolder;
    return (std::filesystem::path(Platform::DataFolder::ContentPath()) / "sounds").string();
}

// --- frame loop -------------------------------------------------------------------------

void AudioManager::StopAll() {
    // Stopping comes before the list is emptied, because it clears the channelOwner pointers to
    // these voices.
    for (auto& voice : audioState.voices) AudioMixing::Stop(*voice);
    audioState.voices.clear();
    audioState.music.reset();
}

void AudioManager::SetDecodeAhead(bool enabled) { audioState.decodeAhead = enabled; }

void AudioManager::Update(float unscaledDelta) {
    float dt = std::max(0.0f, unscaledDelta);
    // Comes before the loop, so a clip finished since the last frame reaches its waiting voices in
    // this one.
    if (!audioState.loading.empty()) CollectDecoded();
    for (std::size_t i = 0; i < audioState.voices.size(); ++i) {
        SoundVoice& voice = *audioState.voices[i];
        if (voice.stopped) continue;
        // Done ahead of the held check, so a voice on a paused bus also takes its clip;
        // StartChannel then pauses the channel.
        TakeDecodedClip(voice);
        if (voice.held) continue;
        if (!voice.started) {
            voice.delay -= dt;
            // The overshoot is not carried over: a delay of 0.1 with a step of 0.25 starts the
            // sound at position 0, and its time runs from the next Update.
            if (voice.delay <= 0) StartChannel(voice);
            continue;
        }
        voice.position += dt;
        if (AdvanceFade(voice, dt)) {
            AudioMixing::Stop(voice);
            continue;
        }
        // The end is judged by engine time and not by the mixer, so a silent voice lasts as long
        // as a heard one. Loops end by a stop or a fade.
        if (!voice.loop && voice.position >= voice.length) {
            AudioMixing::Stop(voice);
            continue;
        }
        AudioMixing::Apply(voice);
    }
    const std::size_t before = audioState.voices.size();
    audioState.voices.erase(std::remove_if(audioState.voices.begin(), audioState.voices.end(), [](const auto& voice) { return voice->stopped; }),
                   audioState.voices.end());
    // Without a dropped voice, no clip has lost a user here, so the search through the cache is
    // skipped.
    if (audioState.voices.size() == before) return;
    for (auto clip = audioState.clips.begin(); clip != audioState.clips.end();) {
        if (clip->second && clip->second.use_count() == 1 && clip->second->Length() > kKeptClipSeconds)
            clip = audioState.clips.erase(clip);
        else
            ++clip;
    }
}

// Clears content, caches and the draw, and keeps the decode-ahead setting. Voices are stopped
// first, while the mixer channels can still be halted, and the device is closed last.
void AudioManager::Reset() {
    StopAll();
    CancelDecodes();
    audioState.groups.clear();
    audioState.buses.clear();
    audioState.mixers.clear();
    audioState.clips.clear();
    audioState.placeholder.reset();
    audioState.reported.clear();
    audioState.channelOwner.fill(nullptr);
    audioState.soundsFolder.clear();
    audioState.variationDraw = nullptr;
    audioState.fallback.seed(1);
    AudioDevice::Close();
}

std::size_t AudioManager::CachedClipCount() {
    std::size_t count = 0;
    // Entries that record a missing or undecodable clip are null and not counted.
    for (const auto& [name, clip] : audioState.clips) count += clip ? 1 : 0;
    return count;
}

void AudioManager::SetVariationDraw(std::function<float()> draw) { audioState.variationDraw = std::move(draw); }

const std::vector<std::string>& AudioManager::DefaultBusNames() { return kDefaultBuses; }

} // namespace Engine
