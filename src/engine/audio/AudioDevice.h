#pragma once

struct Mix_Chunk;

namespace Engine {

// The SDL_mixer output, opened on first use. When no device can be opened every sound still
// runs its course in engine time, silently; only the mixer calls are skipped.
class AudioDevice {
public:
    static bool Open();
    static bool IsOpen();
    // Stops every sound at once; the output itself closes on a thread of its own, since that waits on
    // SDL's audio thread for longer than a frame. The next Open waits for it; a process that ends
    // meanwhile does not.
    static void Close();
    static bool IsClosing();
    // Frees a mixer chunk, after a close still under way.
    static void FreeChunk(Mix_Chunk* chunk);

    static int Frequency();
    static int Channels();
    // True when samples are signed 16-bit native order (pitch and filters need this).
    static bool IsS16();
    // The SDL sample format of the output (an SDL_AudioFormat).
    static unsigned short Format();
    // Bytes of one sample frame (all channels).
    static int BytesPerFrame();
    // Mixer channels available to sounds.
    static int ChannelCount();

    // For tests: act as if no device could be opened.
    static void SetDisabled(bool disabled);
};

} // namespace Engine
