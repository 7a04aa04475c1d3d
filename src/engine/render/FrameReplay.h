#pragma once
#include <cstdint>
#include <functional>

#include <SDL.h>

namespace Engine {

// Starts a frame on the window from a copy of pixels it drew before, when the frame begins with the
// very drawings that made them. The window's drawing comes in steps (a clear, a run of drawings of
// one picture in a queue), each named by a key: a hash of everything that decides its pixels. When the first steps of a frame
// carry the keys the last frames began with, the copy kept after them is put back instead of
// drawing them again; static backgrounds then cost one copy of the screen.
//
// Steps are held, not drawn, while they match, and drawn in order as soon as one does not, so a
// frame always shows what its drawings make. A drawing of unknown pixels (a picture whose content
// is not known) gets a key of its own that never matches. It works only on the software renderer's
// window picture (see WindowPixels), and only between BeginFrame and EndFrame.
class FrameReplay {
public:
    enum class Offer { Draw, Held };

    static void BeginFrame(SDL_Renderer* renderer);
    // Everything the frame drew is on the window after this (before a screenshot or the present).
    static void EndFrame(SDL_Renderer* renderer);

    // A step about to draw on the window with this key. Held: the caller hands its drawing to Hold
    // and draws nothing now. Draw: it draws now. `clearsAll` says the step fills the whole window
    // opaque, as a frame's first step must for its pixels to depend on its steps alone.
    static Offer Step(SDL_Renderer* renderer, std::uint64_t key, bool clearsAll = false);
    // Whether drawing now on this renderer is a step (so its key is worth working out).
    static bool Wants(SDL_Renderer* renderer);
    static void Hold(std::function<void()> draw);
    // A step whose drawing is small enough to keep as it is: drawn now, or held.
    static void Draw(SDL_Renderer* renderer, std::uint64_t key, bool clearsAll, const std::function<void()>& draw);
    // Drawing on the window that is not a step (a cursor, a debug overlay): held steps are drawn,
    // and the frame matches no further.
    static void Unknown(SDL_Renderer* renderer);

    // A key that matches nothing.
    static std::uint64_t Unmatchable();
    static void Mix(std::uint64_t& key, const void* bytes, std::size_t size);
    template <class T>
    static void Mix(std::uint64_t& key, const T& value) {
        Mix(key, &value, sizeof value);
    }

    // For tests and the benchmark: off draws every step, and keeps what was kept for when it is on.
    static void SetEnabled(bool enabled);
    // The drawing time, per million pixels of the window, that a kept copy must spare; for tests,
    // which keep copies of any drawing so that what they check does not hang on the clock. Gives
    // back the setting it replaces.
    static double SetWorthSecondsPerMegapixel(double seconds);
    // Keeping or putting back the window's pixels costs about as much as drawing this long, per
    // million pixels of the window. Headless runs use 0, so that which frames are replayed hangs on
    // the drawings alone and two runs draw the same pixels.
    static constexpr double DefaultWorthSecondsPerMegapixel = 0.0004;
    // How many frames began from a kept copy.
    static std::uint64_t FramesReplayed();
};

} // namespace Engine
