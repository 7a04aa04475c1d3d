#include "engine/render/ShapeSprites.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

Uint32 Pack(SDL_Surface* s, Platform::Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    return SDL_MapRGBA(s->format, b(c.r), b(c.g), b(c.b), b(c.a));
}

// Coverage of a pixel by a rounded box of size w x h with corner radius r, inset by `inset` pixels
// (4x4 samples, so edges are smooth).
float Coverage(float px, float py, float w, float h, float r, float inset) {
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            float x = px + (sx + 0.5f) / 4, y = py + (sy + 0.5f) / 4;
            float left = inset, right = w - inset, bottom = inset, top = h - inset;
            float rr = std::max(0.0f, r - inset);
            if (x < left || x > right || y < bottom || y > top) continue;
            float cx = std::clamp(x, left + rr, right - rr), cy = std::clamp(y, bottom + rr, top - rr);
            float dx = x - cx, dy = y - cy;
            if (dx * dx + dy * dy <= rr * rr) ++inside;
        }
    return inside / 16.0f;
}

void Paint(SDL_Surface* s, float radius, float rim, Platform::Color fill, Platform::Color rimColor) {
    SDL_LockSurface(s);
    for (int py = 0; py < s->h; ++py) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + py * s->pitch);
        for (int px = 0; px < s->w; ++px) {
            float outer = Coverage(static_cast<float>(px), static_cast<float>(py), static_cast<float>(s->w),
                                   static_cast<float>(s->h), radius, 0);
            if (outer <= 0) continue;
            float inner = rim > 0 ? Coverage(static_cast<float>(px), static_cast<float>(py), static_cast<float>(s->w),
                                             static_cast<float>(s->h), radius, rim)
                                  : outer;
            Platform::Color c{rimColor.r + (fill.r - rimColor.r) * inner, rimColor.g + (fill.g - rimColor.g) * inner,
                              rimColor.b + (fill.b - rimColor.b) * inner, outer * fill.a};
            row[px] = Pack(s, c);
        }
    }
    SDL_UnlockSurface(s);
}

} // namespace

SpritePtr ShapeSprites::RoundedPanel(const std::string& name, int radius, int rim, Platform::Color fill,
                                     Platform::Color rimColor) {
    int size = std::max(8, radius * 2 + 4);
    auto texture = Texture::Create(size, size, "shape:" + name);
    Paint(texture->Surface(), static_cast<float>(radius), static_cast<float>(rim), fill, rimColor);
    texture->MarkDirty();
    float border = static_cast<float>(radius + 1);
    return std::make_shared<Sprite>(name, texture, Platform::Rect{0, 0, static_cast<float>(size), static_cast<float>(size)},
                                    Platform::Vector2{size / 2.0f, size / 2.0f}, 100.0f,
                                    SpriteBorder{border, border, border, border});
}

SpritePtr ShapeSprites::Cap(const std::string& name, const std::string& caption, CapShape shape, Platform::Color fill,
                            Platform::Color textColor) {
    constexpr int height = 64;
    int width = shape == CapShape::WideKey ? 128 : shape == CapShape::Pill ? 96 : 64;
    float radius = shape == CapShape::Circle ? height / 2.0f : shape == CapShape::Pill ? height / 2.0f : 12.0f;
    auto texture = Texture::Create(width, height, "cap:" + name);
    SDL_Surface* s = texture->Surface();
    Platform::Color rim{fill.r * 0.45f, fill.g * 0.45f, fill.b * 0.45f, 1};
    Paint(s, radius, 4, fill, rim);
    // Longer captions get a smaller face so they stay on the cap.
    int points = caption.size() <= 1 ? 38 : caption.size() <= 3 ? 26 : 20;
    if (TTF_Font* font = Font::Get(points, FontStyle::Bold)) {
        auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255); };
        SDL_Color colour{byte(textColor.r), byte(textColor.g), byte(textColor.b), 255};
        if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, caption.c_str(), colour)) {
            SDL_Rect at{(width - text->w) / 2, (height - text->h) / 2, text->w, text->h};
            SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(text, nullptr, s, &at);
            SDL_FreeSurface(text);
        }
    }
    texture->MarkDirty();
    return Sprite::FromTexture(name, texture, 100.0f);
}

} // namespace Engine
