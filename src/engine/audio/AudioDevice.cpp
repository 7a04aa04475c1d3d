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
DeviceState deviceState;
constexpr int kMixerChannels = 32;
} // namespace

bool AudioDevice::Open() {
    if (deviceState.open) return true;
    if (deviceState.tried || deviceState.disabled) return false;
    deviceState.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Platform::Log::Warning(std::string("Audio: no sound device, sounds play silently: ") + SDL_GetError());
        return false;
    }
    deviceState.sdlAudio = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Platform::Log::Warning(std::string("Audio: the mixer did not open, sounds play silently: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        deviceState.sdlAudio = false;
        return false;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        deviceState.frequency = frequency;
        deviceState.format = format;
        deviceState.channels = channels;
    }
    Mix_AllocateChannels(kMixerChannels);
    deviceState.open = true;
    return true;
}

bool AudioDevice::IsOpen() { return deviceState.open; }

void AudioDevice::Close() {
    if (deviceState.open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    if (deviceState.sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    bool disabled = deviceState.disabled;
    deviceState = DeviceState{};
    deviceState.disabled = disabled;
}

int AudioDevice::Frequency() { return deviceState.frequency; }
int AudioDevice::Channels() { return deviceState.channels; }
bool AudioDevice::IsS16() { return deviceState.format == AUDIO_S16SYS; }
unsigned short AudioDevice::Format() { return deviceState.format; }
int AudioDevice::BytesPerFrame() { return (SDL_AUDIO_BITSIZE(deviceState.format) / 8) * deviceState.channels; }
int AudioDevice::ChannelCount() { return deviceState.open ? kMixerChannels : 0; }

void AudioDevice::SetDisabled(bool disabled) {
    if (disabled) Close();
    deviceState.disabled = disabled;
    deviceState.tried = false;
}

} // namespace Engine
