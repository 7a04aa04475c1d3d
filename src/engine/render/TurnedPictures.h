#pragma once
#include <SDL.h>

namespace Engine {

// Turned copies of texture parts drawn at the same size, angle and flip frame after frame (a portrait
// tilted by a degree). SDL's software renderer turns a picture into a scratch picture on every draw
// before blending it; keeping the turned picture leaves only the blend. The turn is SDL's own: it
// turns, once, a picture of the same size whose every pixel names its own place, and the kept copy
// takes each pixel from the place the turned one names. Only pictures picked by the nearest pixel
// (a smoothed turn mixes pixels) and only into the window (see WindowPixels). A copy asked for on two
// frames in a row is kept, one not drawn for a while is dropped.
class TurnedPictures {
public:
    // Draws the part `source` of `texture` into `target` turned by `angle` degrees about its middle
    // and flipped, with the texture's colour and alpha modulation, as SDL_RenderCopyExF draws it:
    // the same colours on every pixel. False when no copy is kept (yet) or it cannot be; the caller
    // then draws through SDL.
    static bool Draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                     double angle, SDL_RendererFlip flip);
    // How many turned copies are kept (tests check the cache with it).
    static int Count();
};

} // namespace Engine
