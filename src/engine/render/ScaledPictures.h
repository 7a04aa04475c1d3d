#pragma once
#include <SDL.h>

namespace Engine {

// Stretched copies of texture parts that are drawn at the same size frame after frame. The
// software renderer stretches a picture into a scratch picture before blending it, on every draw;
// keeping the stretched picture leaves only the blend. A stretch asked for on two frames in a row
// is kept, one not used for a while is dropped.
class ScaledPictures {
public:
    // The part `source` of `texture` stretched to width x height, or null when it is not kept (yet).
    static SDL_Texture* Find(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, int width,
                             int height);
    // Drops the stretched copies of a texture whose pixels changed or which goes.
    static void Forget(SDL_Texture* texture);
    // How many stretched copies are kept (tests check the cache with it).
    static int Count();
};

} // namespace Engine
