/*
 * Turns sound files or generated samples into mixer chunks with a known length. Load first asks
 * OggSeconds, which both recognises Ogg Vorbis and measures it; such files go through DecodeOgg
 * and FromDecoded, others through the mixer's loader. Without an open device only the length is
 * worked out and the chunk stays null. Chunks made from the clip's own vectors point straight into
 * them, so those vectors must stay unchanged for as long as the chunk lives. ChunkAt adds
 * resampled copies for other pitches, cached per hundredth.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <optional>

#include "engine/audio/AudioDevice.h"

namespace Engine {
namespace {
// SDL_mixer's loaders share state and are not safe on two threads at once: Ogg Vorbis, which long
// clips decode on a worker, is decoded here instead, and the mixer's own loader takes turns.
std::mutex g_mixerLoad;

constexpr float kPlaceholderSeconds = 0.3f;
constexpr float kPlaceholderHz = 660.0f;

std::uint64_t LittleEndian(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    // Goes from the last byte down, so the first ends up lowest: 44 AC 00 00 gives 0xAC44, or
    // 44100. `count` may be at most 8.
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

} // namespace

// The whole of an Ogg Vorbis file in the device's sample format.
std::optional<std::vector<std::uint8_t>> AudioClip::DecodeOgg(const std::string& path, int deviceRate,
                                                              int deviceChannels, unsigned short deviceFormat,
                                                              const std::atomic<bool>* cancel) {
    OggVorbis_File file;
    // A failed open leaves nothing to clear; from here on every way out must call ov_clear.
    if (ov_fopen(path.c_str(), &file) != 0) return std::nullopt;
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels < 1 || info->rate < 1) {
        ov_clear(&file);
        return std::nullopt;
    }
    const int channels = info->channels;
    const int rate = static_cast<int>(info->rate);
    std::vector<std::uint8_t> pcm;
    const ogg_int64_t frames = ov_pcm_total(&file, -1);
    // Only saves reallocations. The total is negative when it can't be told, and the loop below
    // works without it.
    if (frames > 0) pcm.reserve(static_cast<std::size_t>(frames) * channels * sizeof(Sint16));
    char buffer[16384];
    int section = 0;
    while (true) {
        // A decode nobody waits for any more (the game is closing) stops between two reads.
        if (cancel && cancel->load(std::memory_order_relaxed)) {
            ov_clear(&file);
            return std::nullopt;
        }
        // Asks for signed 16-bit samples in the machine's byte order, which is the AUDIO_S16SYS
        // the conversion below starts from. One read may return fewer bytes than the buffer holds.
        const long got = ov_read(&file, buffer, sizeof buffer, SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
        if (got == OV_HOLE) continue; // a gap in the stream: go on past it
        if (got < 0) {
            ov_clear(&file);
            return std::nullopt;
        }
        if (got == 0) break;
        pcm.insert(pcm.end(), buffer, buffer + got);
    }
    ov_clear(&file);
    // The decoded samples already match the device, so they need no conversion.
    if (rate == deviceRate && channels == deviceChannels && deviceFormat == AUDIO_S16SYS) return pcm;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels), rate, deviceFormat,
                          static_cast<Uint8>(deviceChannels), deviceRate) < 0)
        return std::nullopt;
    const std::size_t length = pcm.size();
    // SDL converts in place and may need len_mult times the input on the way: 1000 bytes with a
    // factor of 4 need 4000. The buffer grows before cvt.buf takes its address, since growing can
    // move it, and is cut to the real result afterwards.
    pcm.resize(length * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    cvt.buf = pcm.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
    pcm.resize(static_cast<std::size_t>(cvt.len_cvt));
    return pcm;
}

std::optional<float> AudioClip::OggSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // The file was opened at its end, so the position is its size.
    const std::streamoff size = in.tellg();
    constexpr std::size_t kPageHeader = 27;
    // The identification header sits in the first page; the last page (at most 27 + 255 + 255 * 255
    // bytes) gives the sample count: only those two ends of the file are read.
    constexpr std::streamoff kHead = 4096, kTail = 27 + 255 + 255 * 255;
    if (size < static_cast<std::streamoff>(kPageHeader)) return std::nullopt;
    auto read = [&](std::streamoff from, std::streamoff count) {
        std::string bytes(static_cast<std::size_t>(count), '\0');
        in.seekg(from);
        in.read(bytes.data(), count);
        // A short read shrinks the string, so the size checks below see what was really read.
        bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        return bytes;
    };
    const std::string head = read(0, std::min(size, kHead));
    const auto* bytes = reinterpret_cast<const unsigned char*>(head.data());
    if (head.size() < kPageHeader || head.compare(0, 4, "OggS") != 0) return std::nullopt;
    // Byte 26 counts the entries of the segment table, which follows the 27 fixed bytes. With one
    // segment the packet starts at 28 and its rate at 40, after type, name, version and channels
    // (1 + 6 + 4 + 1 bytes).
    const std::size_t segments = bytes[26];
    const std::size_t packet = kPageHeader + segments;
    // The identification packet: type 1, "vorbis", version (4 bytes), channels (1), rate (4).
    if (head.size() < packet + 16 || bytes[packet] != 1 || head.compare(packet + 1, 6, "vorbis") != 0)
        return std::nullopt;
    const auto rate = static_cast<std::uint32_t>(LittleEndian(bytes + packet + 12, 4));
    // In a file shorter than the tail this is 0, and the whole file is searched.
    const std::streamoff tailFrom = std::max<std::streamoff>(0, size - kTail);
    const std::string tail = read(tailFrom, size - tailFrom);
    const std::size_t last = tail.rfind("OggS");
    if (rate == 0 || last == std::string::npos || last + 14 > tail.size()) return std::nullopt;
    // The page's sample position is 8 bytes long and starts 6 bytes in, hence the 14 bytes
    // required above.
    const std::uint64_t samples = LittleEndian(reinterpret_cast<const unsigned char*>(tail.data()) + last + 6, 8);
    // No sample position (all ones) or none past the headers: the file is cut short.
    if (samples == 0 || samples == ~std::uint64_t{0}) return std::nullopt;
    // The position counts samples per channel, so the channel count plays no part: 88200 at 44100
    // Hz is 2 seconds.
    return static_cast<float>(static_cast<double>(samples) / rate);
}

std::shared_ptr<AudioClip> AudioClip::FromDecoded(const std::string& path, std::vector<std::uint8_t> samples,
                                                  float seconds) {
    if (!AudioDevice::IsOpen() || samples.empty()) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = path;
    // Moved into the clip before the chunk is made, because Mix_QuickLoad_RAW keeps the pointer
    // and copies nothing.
    clip->_decoded = std::move(samples);
    clip->_chunk = Mix_QuickLoad_RAW(clip->_decoded.data(), static_cast<Uint32>(clip->_decoded.size()));
    if (!clip->_chunk) return nullptr;
    clip->_length = seconds;
    return clip;
}

AudioClip::~AudioClip() {
    // Runs before the members are destroyed, so the sample vectors are still there while the
    // chunks that point into them are freed.
    for (auto& [key, pitched] : _pitched) AudioDevice::FreeChunk(pitched.chunk);
    AudioDevice::FreeChunk(_chunk);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = path;
    if (AudioDevice::IsOpen()) {
        if (std::optional<float> seconds = OggSeconds(path)) {
            auto pcm = DecodeOgg(path, AudioDevice::Frequency(), AudioDevice::Channels(), AudioDevice::Format());
            return pcm ? FromDecoded(path, std::move(*pcm), *seconds) : nullptr;
        }
        // Held for the mixer's loader alone; the Ogg path above does not need it.
        std::unique_lock<std::mutex> lock(g_mixerLoad);
        clip->_chunk = Mix_LoadWAV(path.c_str());
        lock.unlock();
        if (!clip->_chunk) return nullptr;
        int frameBytes = AudioDevice::BytesPerFrame();
        // Bytes to frames to seconds: 176400 bytes of 16-bit stereo are 44100 frames, 1 second at
        // 44100 Hz.
        clip->_length = frameBytes > 0 ? static_cast<float>(clip->_chunk->alen / frameBytes) / AudioDevice::Frequency()
                                       : 0;
        return clip;
    }
    // Silent runs still need the length, so that a sound ends when it would have.
    if (std::optional<float> seconds = OggSeconds(path)) {
        clip->_length = *seconds;
        return clip;
    }
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return nullptr;
    // The length comes from the file's own format here, as nothing converted it to the device's.
    int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    clip->_length = frameBytes > 0 && spec.freq > 0 ? static_cast<float>(length / frameBytes) / spec.freq : 0;
    SDL_FreeWAV(buffer);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<short> samples) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    clip->_ownSamples = std::move(samples);
    int channels = AudioDevice::Channels();
    // The samples must be interleaved for the device's channel count and rate. The length is set
    // even when no chunk can be made.
    clip->_length = static_cast<float>(clip->_ownSamples.size() / channels) / AudioDevice::Frequency();
    if (AudioDevice::IsOpen() && AudioDevice::IsS16())
        clip->_chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->_ownSamples.data()),
                                         static_cast<Uint32>(clip->_ownSamples.size() * sizeof(short)));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Placeholder() {
    int rate = AudioDevice::Frequency();
    int channels = AudioDevice::Channels();
    int frames = static_cast<int>(kPlaceholderSeconds * rate);
    std::vector<short> samples(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i) {
        float t = static_cast<float>(i) / rate;
        // Short ramps at both ends keep the beep from clicking.
        float envelope = std::min(1.0f, std::min(t / 0.02f, (kPlaceholderSeconds - t) / 0.05f));
        // The envelope is 0.5 at 0.01 s and again at 0.275 s, and 1 in between once the ramp is
        // over. The peak of 6000 is under a fifth of the 16-bit range.
        auto value = static_cast<short>(std::sin(6.2831853f * kPlaceholderHz * t) * envelope * 6000.0f);
        for (int c = 0; c < channels; ++c) samples[static_cast<size_t>(i) * channels + c] = value;
    }
    auto clip = FromSamples("placeholder", std::move(samples));
    clip->_placeholder = true;
    return clip;
}

Mix_Chunk* AudioClip::ChunkAt(float pitch) {
    // A pitch within half a percent of 1 plays the original, and so does any pitch when the
    // samples are not 16-bit, which the loop below relies on.
    if (!_chunk || !AudioDevice::IsOpen() || !AudioDevice::IsS16() || pitch <= 0 || std::fabs(pitch - 1.0f) < 0.005f)
        return _chunk;
    // Pitches that round to the same hundredth share a copy: 1.254 and 1.25 both give 125. The
    // step is taken from the key, not the pitch, so the copy does not depend on which came first.
    int key = static_cast<int>(std::lround(pitch * 100.0f));
    auto found = _pitched.find(key);
    if (found != _pitched.end()) return found->second.chunk;

    int channels = AudioDevice::Channels();
    const auto* source = reinterpret_cast<const short*>(_chunk->abuf);
    size_t frames = _chunk->alen / (sizeof(short) * channels);
    float step = key / 100.0f;
    // A higher pitch gives a shorter copy: 3000 frames at step 1.5 become 2000.
    auto outFrames = static_cast<size_t>(frames / step);
    // The map does not move its entries when others are added, so chunks handed out earlier stay
    // valid.
    Pitched& pitched = _pitched[key];
    pitched.samples.resize(outFrames * channels);
    for (size_t i = 0; i < outFrames; ++i) {
        float at = i * step;
        auto a = static_cast<size_t>(at);
        // Blends the two source frames around `at`: output frame 3 at step 1.5 lies at 4.5,
        // halfway between frames 4 and 5. The last frame has no successor and is blended with
        // itself.
        size_t b = std::min(a + 1, frames - 1);
        float f = at - a;
        for (int c = 0; c < channels; ++c)
            pitched.samples[i * channels + c] = static_cast<short>(source[a * channels + c] * (1 - f) +
                                                                   source[b * channels + c] * f);
    }
    // A copy with no frames keeps a null chunk, which later calls get from the cache as well.
    if (!pitched.samples.empty())
        pitched.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pitched.samples.data()),
                                          static_cast<Uint32>(pitched.samples.size() * sizeof(short)));
    return pitched.chunk;
}

} // namespace Engine
