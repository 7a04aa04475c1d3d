#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

struct SDL_Surface;
#include "platform/Math.h"

namespace Engine {

// Draws smooth flat shapes into an image at run time, for art made by code (faces, bubbles,
// little lights). Coordinates are pixels from the image's top-left corner; every shape is
// blended over what is already there, its edges sampled 4x4 per pixel.
class ShapePainter {
public:
    using Inside = std::function<bool(float x, float y)>;

    ShapePainter(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }

    // Any shape given by its inside test; only the box (x0, y0)-(x1, y1) is sampled.
    void Fill(const Inside& inside, Platform::Color color, float x0, float y0, float x1, float y1);
    void Ellipse(float cx, float cy, float rx, float ry, Platform::Color color);
    void Circle(float cx, float cy, float r, Platform::Color color) { Ellipse(cx, cy, r, r, color); }
    void RoundedRect(float x, float y, float w, float h, float radius, Platform::Color color);
    // A thick line with round ends.
    void Line(float x0, float y0, float x1, float y1, float thickness, Platform::Color color);
    // A thick arc of a circle with round ends; angles in degrees, 0 to the right, counter-clockwise
    // (as seen on screen, y down), from `fromDegrees` to `toDegrees`.
    void Arc(float cx, float cy, float r, float fromDegrees, float toDegrees, float thickness, Platform::Color color);
    // A closed polygon (even-odd rule).
    void Polygon(const std::vector<Platform::Vector2>& points, Platform::Color color);

    Platform::Color PixelAt(int x, int y) const;
    // The picture as a sprite, pivot at its centre (nine-sliced when a border is given).
    SpritePtr ToSprite(const std::string& name, float pixelsPerUnit = 100, SpriteBorder border = {}) const;

    // The picture's pixels as a new RGBA surface (the caller owns it).
    SDL_Surface* ToSurface() const;

    // A w x h sprite drawn by `draw` the first time its pixels are needed (drawn, read or copied), so
    // a screen pays only for the pictures it shows; `draw` is kept until then, so it must hold its
    // own copies of what it reads.
    static SpritePtr Later(const std::string& name, int width, int height, SpriteBorder border,
                           std::function<void(ShapePainter&)> draw, float pixelsPerUnit = 100);
    // The sprite registered under the name: made Later by `draw` and registered the first time it is
    // asked for.
    static SpritePtr Registered(const std::string& name, int width, int height, SpriteBorder border,
                                std::function<void(ShapePainter&)> draw);

private:
    // Fill with the inside test called directly for 16 samples of every pixel of the box (any test,
    // and the shapes' odd sizes); the shapes otherwise find their samples inside by runs.
    // `whole(px, py)` may say a pixel lies inside for certain (all its samples), so it is not sampled.
    template <class InsideTest, class WholePixel>
    void FillWith(const InsideTest& inside, Platform::Color color, float x0, float y0, float x1, float y1,
                  const WholePixel& whole);
    template <class InsideTest>
    void FillWith(const InsideTest& inside, Platform::Color color, float x0, float y0, float x1, float y1) {
        FillWith(inside, color, x0, y0, x1, y1, [](int, int) { return false; });
    }
    class RowCoverage;
    // Blends one row of the box from the samples counted inside; pixels [wholeFrom, wholeTo) are covered.
    void BlendRow(int py, int left, RowCoverage& row, Platform::Color color, int wholeFrom, int wholeTo);
    // Round-ended thick strokes along a chain of points (lines, arcs), only the box sampled.
    void Strokes(const std::vector<Platform::Vector2>& points, float half, Platform::Color color, float x0, float y0,
                 float x1, float y1);
    void Blend(int x, int y, Platform::Color color, float coverage);
    int _width, _height;
    std::vector<Platform::Color> _pixels; // straight alpha
};

} // namespace Engine
