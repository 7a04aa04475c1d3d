#pragma once
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Engine {

// A loaded sound in the mixer's format, with its length in seconds. Pitched copies are
// resampled on demand and kept.
class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // nullptr when the file is missing or unreadable.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    // The seconds of an Ogg Vorbis file from its headers and its last page, without decoding it;
    // nothing when the file is not one or is cut short.
    static std::optional<float> OggSeconds(const std::string& path);
    // The samples of an Ogg Vorbis file in the given output format, or nothing when it does not
    // decode or `cancel` turned true meanwhile. Touches no shared state: safe on any thread.
    static std::optional<std::vector<std::uint8_t>> DecodeOgg(const std::string& path, int rate, int channels,
                                                              unsigned short format,
                                                              const std::atomic<bool>* cancel = nullptr);
    // A clip of samples decoded for the open device; `seconds` is its length as OggSeconds gave it,
    // so that a clip lasts the same whether it was decoded yet or not.
    static std::shared_ptr<AudioClip> FromDecoded(const std::string& path, std::vector<std::uint8_t> samples,
                                                  float seconds);
    // A short soft beep, for groups whose clips are missing.
    static std::shared_ptr<AudioClip> Placeholder();

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool IsPlaceholder() const { return _placeholder; }
    // The chunk to play at that pitch (the original at 1, or when the device can't resample);
    // nullptr without a device.
    Mix_Chunk* ChunkAt(float pitch);

private:
    AudioClip() = default;
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<short> samples);

    struct Pitched {
        std::vector<short> samples;
        Mix_Chunk* chunk = nullptr;
    };
    std::string _name;
    float _length = 0;
    bool _placeholder = false;
    Mix_Chunk* _chunk = nullptr;
    std::vector<short> _ownSamples;    // backing store when the chunk was made here
    std::vector<std::uint8_t> _decoded; // backing store of a clip the engine decoded itself
    std::map<int, Pitched> _pitched;
};

} // namespace Engine
