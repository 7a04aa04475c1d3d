#pragma once
#include <SDL.h>

namespace Engine {

// Whether every pixel of a renderer texture is opaque, as its uploader found. An opaque picture
// copied at full alpha without turning is drawn without blending, which gives the same pixels
// for much less work on the software renderer.
class OpaquePictures {
public:
    static bool IsOpaque(SDL_Texture* texture);
    static void Mark(SDL_Texture* texture, bool opaque);
    // Whether every pixel of an RGBA32 surface has alpha 255.
    static bool AllOpaque(SDL_Surface* surface);
};

} // namespace Engine
