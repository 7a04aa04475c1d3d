#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <string>
#include <system_error>
#include <thread>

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

// Closing the output waits for SDL's audio thread to finish, and that thread lets what it has
// written drain first: two buffers and more (about 50 ms), longer than a frame. The close runs on
// a thread of its own; whatever needs the mixer next waits for it, and a game that is ending does
// not wait at all. Between the two, no call on this thread reaches the mixer or SDL's audio.
std::atomic<bool> g_closing{false};
bool g_quitAfterClose = false; // SDL's audio, once the close is done (on this thread: SDL counts its uses)

void FinishClosing() {
    while (g_closing.load(std::memory_order_acquire)) std::this_thread::sleep_for(std::chrono::microseconds(200));
    if (g_quitAfterClose) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_quitAfterClose = false;
}
} // namespace

bool AudioDevice::Open() {
    if (deviceState.open) return true;
    if (deviceState.tried || deviceState.disabled) return false;
    FinishClosing();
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
        // Nothing plays from here on, so no clip is read while the output closes.
        Mix_HaltChannel(-1);
        g_closing.store(true, std::memory_order_release);
        g_quitAfterClose = deviceState.sdlAudio;
        try {
            std::thread([] {
                Mix_CloseAudio();
                SDL_TLSCleanup(); // SDL frees a thread's error text only for the threads it made
                g_closing.store(false, std::memory_order_release);
            }).detach();
        } catch (const std::system_error&) {
            Mix_CloseAudio(); // no thread to be had: this one waits
            g_closing.store(false, std::memory_order_release);
        }
    } else if (deviceState.sdlAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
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

void AudioDevice::FreeChunk(Mix_Chunk* chunk) {
    if (!chunk) return;
    FinishClosing();
    Mix_FreeChunk(chunk);
}

bool AudioDevice::IsClosing() { return g_closing.load(std::memory_order_acquire); }

void AudioDevice::SetDisabled(bool disabled) {
    if (disabled) Close();
    deviceState.disabled = disabled;
    deviceState.tried = false;
}

} // namespace Engine
