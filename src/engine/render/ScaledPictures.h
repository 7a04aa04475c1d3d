#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace Engine {

// Stretched or tinted copies of texture parts that are drawn at the same size and colour frame after
// frame. The software renderer stretches a picture into a scratch picture before blending it, on
// every draw, and multiplies a tint into every pixel it blends at three times the cost of a plain
// blend; keeping the picture stretched and tinted leaves only the plain blend. A copy asked for on
// two frames in a row is kept, one not used for a while is dropped.
class ScaledPictures {
public:
    // The part `source` of `texture` stretched to width x height with `tint` (colour and alpha)
    // multiplied in, or null when it is not kept (yet). Drawn unmodulated, it gives the pixels the
    // part drawn with that colour and alpha modulation gives.
    static SDL_Texture* Find(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, int width,
                             int height, SDL_Color tint = {255, 255, 255, 255});
    // Drops the stretched copies of a texture whose pixels changed or which goes.
    static void Forget(SDL_Texture* texture);
    // How many stretched copies are kept (tests check the cache with it).
    static int Count();
    // A number that changes whenever a copy is kept or dropped.
    static std::uint64_t Generation();
    // Drops the copies not asked for lately; before a frame is drawn, so that the frame's drawings
    // know which copies they will find.
    static void NewFrame();
    // The copies asked for so far in this frame, and asking for them again in a later frame: a frame
    // that starts from kept pixels asks for none of the copies they were drawn with.
    static std::vector<std::uint64_t> AskedThisFrame();
    static void AskAgain(const std::vector<std::uint64_t>& copies);
};

} // namespace Engine
