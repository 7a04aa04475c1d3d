#include "engine/render/ShapePainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/EngineMath.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {
constexpr int Samples = 4;

float DistanceToSegment(float px, float py, float x0, float y0, float x1, float y1) {
    float dx = x1 - x0, dy = y1 - y0;
    float length2 = dx * dx + dy * dy;
    float t = length2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / length2, 0.0f, 1.0f) : 0;
    float ex = px - (x0 + dx * t), ey = py - (y0 + dy * t);
    return std::sqrt(ex * ex + ey * ey);
}
} // namespace

ShapePainter::ShapePainter(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)),
      _pixels(static_cast<size_t>(_width) * _height, Platform::Color::Clear()) {}

void ShapePainter::Blend(int x, int y, Platform::Color color, float coverage) {
    Platform::Color& dst = _pixels[static_cast<size_t>(y) * _width + x];
    float a = color.a * coverage;
    float outA = a + dst.a * (1 - a);
    if (outA <= 0) return;
    auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1 - a)) / outA; };
    dst = {mix(color.r, dst.r), mix(color.g, dst.g), mix(color.b, dst.b), outA};
}

void ShapePainter::Fill(const Inside& inside, Platform::Color color, float x0, float y0, float x1, float y1) {
    FillWith(inside, color, x0, y0, x1, y1);
}

template <class InsideTest, class WholePixel>
void ShapePainter::FillWith(const InsideTest& inside, Platform::Color color, float x0, float y0, float x1, float y1,
                            const WholePixel& whole) {
    int left = std::max(0, static_cast<int>(std::floor(std::min(x0, x1))));
    int right = std::min(_width - 1, static_cast<int>(std::ceil(std::max(x0, x1))));
    int top = std::max(0, static_cast<int>(std::floor(std::min(y0, y1))));
    int bottom = std::min(_height - 1, static_cast<int>(std::ceil(std::max(y0, y1))));
    for (int py = top; py <= bottom; ++py)
        for (int px = left; px <= right; ++px) {
            if (whole(px, py)) {
                Blend(px, py, color, 1.0f);
                continue;
            }
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx)
                    if (inside(px + (sx + 0.5f) / Samples, py + (sy + 0.5f) / Samples)) ++hits;
            if (hits) Blend(px, py, color, static_cast<float>(hits) / (Samples * Samples));
        }
}

void ShapePainter::Ellipse(float cx, float cy, float rx, float ry, Platform::Color color) {
    if (rx <= 0 || ry <= 0) return;
    FillWith(
        [=](float x, float y) {
            float u = (x - cx) / rx, v = (y - cy) / ry;
            return u * u + v * v <= 1;
        },
        color, cx - rx, cy - ry, cx + rx, cy + ry,
        // Convex: a pixel whose corners are well inside has every sample inside.
        [=](int px, int py) {
            for (int corner = 0; corner < 4; ++corner) {
                const float u = (static_cast<float>(px + corner % 2) - cx) / rx;
                const float v = (static_cast<float>(py + corner / 2) - cy) / ry;
                if (u * u + v * v > 0.98f) return false;
            }
            return true;
        });
}

void ShapePainter::RoundedRect(float x, float y, float w, float h, float radius, Platform::Color color) {
    float r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    FillWith(
        [=](float px, float py) {
            if (px < x || px > x + w || py < y || py > y + h) return false;
            float qx = std::clamp(px, x + r, x + w - r), qy = std::clamp(py, y + r, y + h - r);
            float dx = px - qx, dy = py - qy;
            return dx * dx + dy * dy <= r * r;
        },
        color, x, y, x + w, y + h,
        // A pixel in the straight part across or along the middle, clear of the edges, is inside.
        [=](int px, int py) {
            constexpr float kMargin = 0.01f;
            const float left = static_cast<float>(px), right = left + 1, top = static_cast<float>(py), bottom = top + 1;
            const bool across = left >= x + r && right <= x + w - r && top >= y + kMargin && bottom <= y + h - kMargin;
            const bool along = left >= x + kMargin && right <= x + w - kMargin && top >= y + r && bottom <= y + h - r;
            return across || along;
        });
}

void ShapePainter::Line(float x0, float y0, float x1, float y1, float thickness, Platform::Color color) {
    float half = thickness / 2;
    FillWith([=](float x, float y) { return DistanceToSegment(x, y, x0, y0, x1, y1) <= half; }, color,
         std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half, std::max(y0, y1) + half);
}

void ShapePainter::Arc(float cx, float cy, float r, float fromDegrees, float toDegrees, float thickness,
                       Platform::Color color) {
    // Short segments along the arc; each with round ends, so joints stay smooth.
    int steps = std::max(2, static_cast<int>(std::fabs(toDegrees - fromDegrees) / 6));
    std::vector<Platform::Vector2> points;
    for (int i = 0; i <= steps; ++i) {
        float a = (fromDegrees + (toDegrees - fromDegrees) * i / steps) * Pi / 180;
        points.push_back({cx + r * std::cos(a), cy - r * std::sin(a)});
    }
    float half = thickness / 2;
    FillWith(
        [&points, half](float x, float y) {
            for (size_t i = 1; i < points.size(); ++i)
                if (DistanceToSegment(x, y, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y) <= half)
                    return true;
            return false;
        },
        color, cx - r - half, cy - r - half, cx + r + half, cy + r + half);
}

void ShapePainter::Polygon(const std::vector<Platform::Vector2>& points, Platform::Color color) {
    if (points.size() < 3) return;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (auto p : points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    FillWith(
        [&points](float x, float y) {
            bool in = false;
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const auto& a = points[i];
                const auto& b = points[j];
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
            }
            return in;
        },
        color, x0, y0, x1, y1);
}

Platform::Color ShapePainter::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Platform::Color::Clear();
    return _pixels[static_cast<size_t>(y) * _width + x];
}

SpritePtr ShapePainter::ToSprite(const std::string& name, float pixelsPerUnit, SpriteBorder border) const {
    auto texture = Texture::Create(_width, _height, name);
    SDL_Surface* surface = texture->Surface();
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    SDL_LockSurface(surface);
    for (int y = 0; y < _height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < _width; ++x) {
            Platform::Color c = _pixels[static_cast<size_t>(y) * _width + x];
            row[x] = SDL_MapRGBA(surface->format, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        }
    }
    SDL_UnlockSurface(surface);
    texture->MarkDirty();
    Platform::Rect region{0, 0, static_cast<float>(_width), static_cast<float>(_height)};
    return std::make_shared<Sprite>(name, texture, region, Platform::Vector2{_width / 2.0f, _height / 2.0f},
                                    pixelsPerUnit, border);
}

SpritePtr ShapePainter::Registered(const std::string& name, int width, int height, SpriteBorder border,
                                   const std::function<void(ShapePainter&)>& draw) {
    if (SpritePtr found = Sprites::Find(name)) return found;
    ShapePainter painter(width, height);
    if (draw) draw(painter);
    SpritePtr sprite = painter.ToSprite(name, 100, border);
    Sprites::Register(sprite);
    return sprite;
}

} // namespace Engine
