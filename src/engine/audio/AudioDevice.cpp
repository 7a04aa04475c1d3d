#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "platform/Log.h"

namespace Engine {
namespace {
struct DeviceState {
    bool open = false;
    bool tried = false;
    bool disabled = false;
    bool sdlAudio = false;
    int frequency = 44100;
    int channels = 2;
    Uint16 format = AUDIO_S16SYS;
};
DeviceState g;
constexpr int kMixerChannels = 32;
} // namespace

bool AudioDevice::Open() {
    if (g.open) return true;
    if (g.tried || g.disabled) return false;
    g.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Platform::Log::Warning(std::string("Audio: no sound device, sounds play silently: ") + SDL_GetError());
        return false;
    }
    g.sdlAudio = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Platform::Log::Warning(std::string("Audio: the mixer did not open, sounds play silently: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g.sdlAudio = false;
        return false;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        g.frequency = frequency;
        g.format = format;
        g.channels = channels;
    }
    Mix_AllocateChannels(kMixerChannels);
    g.open = true;
    return true;
}

bool AudioDevice::IsOpen() { return g.open; }

void AudioDevice::Close() {
    if (g.open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    if (g.sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    bool disabled = g.disabled;
    g = DeviceState{};
    g.disabled = disabled;
}

int AudioDevice::Frequency() { return g.frequency; }
int AudioDevice::Channels() { return g.channels; }
bool AudioDevice::IsS16() { return g.format == AUDIO_S16SYS; }
int AudioDevice::BytesPerFrame() { return (SDL_AUDIO_BITSIZE(g.format) / 8) * g.channels; }
int AudioDevice::ChannelCount() { return g.open ? kMixerChannels : 0; }

void AudioDevice::SetDisabled(bool disabled) {
    if (disabled) Close();
    g.disabled = disabled;
    g.tried = false;
}

} // namespace Engine
