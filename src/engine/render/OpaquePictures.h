#pragma once
#include <SDL.h>

#include <cstdint>

namespace Engine {

// What the uploader of a renderer texture found in its pixels: whether every pixel is opaque, and
// the rectangle outside which every pixel is fully transparent. An opaque picture copied at full
// alpha without turning is drawn without blending, and a copy skips the transparent margin; both
// give the same pixels for much less work on the software renderer.
class OpaquePictures {
public:
    struct Info {
        bool opaque = false;
        SDL_Rect visible{};            // texture pixels; empty when nothing shows
        SDL_Surface* pixels = nullptr; // the texture's pixels (RGBA32), owned by its uploader
        // Two bands of texture pixels, one across the middle and one along it (a rounded panel's
        // cross), where every pixel is the one opaque colour `middle`; empty when the middle is not
        // one colour. A large copy fills them instead of blending them.
        SDL_Rect across{}, along{};
        SDL_Color middle{};
        // A number no other upload of any texture had: the same number, the same pixels.
        std::uint64_t version = 0;
    };
    // What was found for the texture; null when nothing was (render targets, other textures).
    static const Info* Find(SDL_Texture* texture);
    // Looks at the surface (RGBA32, the texture's pixels) and notes it on the texture.
    static void Note(SDL_Texture* texture, SDL_Surface* surface);
    // Drops the note; before the texture is destroyed.
    static void Forget(SDL_Texture* texture);
};

} // namespace Engine
