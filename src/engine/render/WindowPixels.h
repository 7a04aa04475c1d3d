#pragma once
#include <SDL.h>

#include <vector>

namespace Engine {

// Drawing written straight into the window picture of SDL's software renderer, for the drawings its
// own loops do slowly: a see-through fill (a dim over the screen) and a blended copy of a picture,
// which it blends a pixel at a time, and plain fills and clears, which it writes past the cache so
// that what is blended over them next is read back from memory. Each gives the very pixels SDL's
// loop gives. It works only while the software renderer draws into its window at one pixel per
// pixel; anywhere else (a render target, a scaled view, another renderer) it draws nothing and says
// so, and the caller draws through SDL.
class WindowPixels {
public:
    // Fills `rect` (renderer pixels, inside the renderer's clip) with the colour: written as it is
    // with SDL_BLENDMODE_NONE, blended over what is there with SDL_BLENDMODE_BLEND.
    static bool Fill(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color color, SDL_BlendMode mode);
    // Fill for each of `count` rectangles, in turn.
    static bool FillRects(SDL_Renderer* renderer, const SDL_Rect* rects, int count, SDL_Color color,
                          SDL_BlendMode mode);
    // The whole window in the colour, whatever the clip, as SDL_RenderClear.
    static bool Clear(SDL_Renderer* renderer, SDL_Color color);
    // Blends the part `source` of an RGBA32 picture with its top-left corner at (x, y), unscaled, as
    // a blended copy of it without colour or alpha modulation draws, inside the renderer's clip.
    static bool Blend(SDL_Renderer* renderer, const SDL_Surface* picture, const SDL_Rect& source, int x, int y);
    // Blends the part `source` of an RGBA32 picture stretched to `target`, picking the nearest pixel
    // as SDL's stretched blended copy picks it. A target reaching past the window is cut as SDL cuts it
    // (stretched whole, then the part inside the window and the clip); one inside the window that the
    // clip cuts is left to SDL (false), which stretches it another way. With a colour or alpha
    // modulation it blends as SDL's modulated copy does, stretched or not (SDL takes the same loop).
    static bool BlendStretched(SDL_Renderer* renderer, const SDL_Surface* picture, const SDL_Rect& source,
                               const SDL_Rect& target, SDL_Color mod = {255, 255, 255, 255});
    // Copies the part `source` of an RGBA32 picture stretched to `target`, unblended and unmodulated,
    // picking pixels as BlendStretched does; only when the whole target shows.
    static bool CopyStretched(SDL_Renderer* renderer, const SDL_Surface* picture, const SDL_Rect& source,
                              const SDL_Rect& target);
    // Fills triangles (`indexCount` indices into `vertices`) of one colour, unblended, over the pixels
    // SDL's software renderer's triangles cover: corners cut to whole pixels toward zero, a pixel
    // whose centre lies inside, one on an edge only on an edge that runs up (the triangle turned
    // anticlockwise on the screen), inside the renderer's clip.
    static bool FillTriangles(SDL_Renderer* renderer, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount, SDL_Color color);
    // Blits a picture (its own blend mode and modulation) with its top-left corner at `at`'s, inside the
    // renderer's clip, as SDL's software renderer blits a copy it made itself.
    static bool BlitSurface(SDL_Renderer* renderer, SDL_Surface* picture, const SDL_Rect& at);
    // The pixels SDL's nearest-pixel stretch of `length` pixels to `targetLength` picks for the target
    // pixels [first, first + count), counted from the part's start: stepped in 16.16 from half a step.
    static std::vector<int> NearestPicks(int length, int targetLength, int first, int count);
    // Whether the renderer draws into a window picture these can write; for tests, off makes every
    // call answer false, so the same drawing goes through SDL.
    static bool Usable(SDL_Renderer* renderer);
    // The window picture these write into; null where Usable is false.
    static SDL_Surface* Surface(SDL_Renderer* renderer);
    static void SetEnabled(bool enabled);
};

} // namespace Engine
