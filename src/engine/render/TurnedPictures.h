#pragma once
#include <SDL.h>

namespace Engine {

// Turned copies of texture parts. SDL's software renderer stretches a turned picture into a scratch
// picture, turns that into another and blends it, on every draw; here the part is turned in one pass,
// picking the very pixels SDL's turn picks, and blended by SDL as its turned picture is. A turn drawn
// alike on two frames in a row (a portrait tilted by a degree) is kept, one not drawn for a while is
// dropped. Only pictures picked by the nearest pixel (a smoothed turn mixes pixels), not by right
// angles (which SDL turns another way), and only into the window (see WindowPixels).
class TurnedPictures {
public:
    // Draws the part `source` of `texture` into `target` turned by `angle` degrees about its middle
    // and flipped, with the texture's colour and alpha modulation, as SDL_RenderCopyExF draws it:
    // the same colours on every pixel. False when it cannot be; the caller then draws through SDL.
    static bool Draw(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                     double angle, SDL_RendererFlip flip);
    // How many turned copies are kept (tests check the cache with it).
    static int Count();
};

} // namespace Engine
