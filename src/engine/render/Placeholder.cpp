/*
 * Paints a picture from nothing but a name. A hash of the name picks both hue and shape, so the
 * same name gives the same fill and outline in every run. MakeSprite tests each pixel against the
 * shape, then lays the initials over it and wraps the texture in a sprite marked as a placeholder.
 */
#include "engine/render/Placeholder.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Font.h"

namespace Engine {
namespace {

std::uint32_t Hash(const std::string& text) {
    std::uint32_t h = 2166136261u; // FNV-1a: stable across runs and machines
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Expects h in degrees from 0 up to 360. The strongest channel gets v and the weakest v - c: hue
// 120 with s 0.55 and v 0.9 gives (0.405, 0.9, 0.405).
Platform::Color FromHsv(float h, float s, float v) {
    float c = v * s;
    float x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1));
    float m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60)
        r = c, g = x;
    else if (h < 120)
        r = x, g = c;
    else if (h < 180)
        g = c, b = x;
    else if (h < 240)
        g = x, b = c;
    else if (h < 300)
        r = x, b = c;
    else
        r = c, b = x;
    return {r + m, g + m, b + m, 1};
}

// Signed "inside" test per shape on the unit square centred at 0 (|x|,|y| <= 1).
bool Inside(int shape, float x, float y, float inset) {
    // The inset shrinks the shape toward its centre, so testing with and without it tells the fill
    // from the border.
    float lim = 1 - inset;
    switch (shape) {
    case 0:
        return x * x + y * y <= lim * lim; // circle
    case 1: {                              // rounded square
        float r = 0.3f;
        float ax = std::fabs(x) - (lim - r), ay = std::fabs(y) - (lim - r);
        // Only a point beyond both corner offsets needs the round test; anywhere else the straight
        // sides decide.
        if (ax <= 0 || ay <= 0) return std::fabs(x) <= lim && std::fabs(y) <= lim;
        return ax * ax + ay * ay <= r * r;
    }
    case 2:
        return std::fabs(x) + std::fabs(y) <= lim; // diamond
    case 3:
        // The half width grows from 0 at the top to lim at the bottom, with y pointing up.
        return y >= -lim && y <= lim && std::fabs(x) <= (lim - y) * 0.5f; // triangle
    default: {                                                            // hexagon
        float ax = std::fabs(x), ay = std::fabs(y);
        // 0.866 is the cosine of 30 degrees; the hexagon is flat at top and bottom, with corners
        // at left and right.
        return ay <= lim * 0.866f && ax * 0.866f + ay * 0.5f <= lim * 0.866f;
    }
    }
}

} // namespace

std::string Placeholder::Initials(const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    for (char c : name) {
        bool alnum = std::isalnum(static_cast<unsigned char>(c));
        // A capital after a small letter starts a new word, so "ShopEdgy" splits in two while "IC"
        // stays whole.
        bool upperStart = std::isupper(static_cast<unsigned char>(c)) && !word.empty() &&
                          std::islower(static_cast<unsigned char>(word.back()));
        if (!alnum || upperStart) {
            if (!word.empty()) words.push_back(word);
            word.clear();
        }
        if (alnum) word += c;
    }
    if (!word.empty()) words.push_back(word);
    std::string result;
    // The last two words are used because shared prefixes come first in a name. A single word
    // gives its first two characters, "coin" becoming "CO", and a name without letters or digits
    // gives "?".
    if (words.size() >= 2) {
        result += words[words.size() - 2][0];
        result += words.back()[0];
    } else if (words.size() == 1) {
        result.push_back(words[0][0]);
        if (words[0].size() > 1) result.push_back(words[0][1]);
    } else {
        result.push_back('?');
    }
    for (auto& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

Platform::Color Placeholder::ColorFor(const std::string& name) {
    std::uint32_t h = Hash(name);
    // Saturation and brightness are fixed, so names differ in hue alone and the white initials
    // have a similar ground on each.
    return FromHsv(static_cast<float>(h % 360), 0.55f, 0.9f);
}

SpritePtr Placeholder::MakeSprite(const std::string& name, float pixelsPerUnit) {
    auto texture = Texture::Create(Size, Size, "placeholder:" + name);
    SDL_Surface* surface = texture->Surface();
    // Without the shift the hue would settle the shape, as 360 is a multiple of 5; dropping the
    // low nine bits lets names of one hue differ in shape.
    int shape = static_cast<int>((Hash(name) >> 9) % 5);
    Platform::Color fill = ColorFor(name);
    auto pack = [&](Platform::Color c) {
        return SDL_MapRGBA(surface->format, static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                           static_cast<Uint8>(c.b * 255), static_cast<Uint8>(c.a * 255));
    };
    Uint32 inner = pack(fill);
    Uint32 edge = pack({fill.r * 0.45f, fill.g * 0.45f, fill.b * 0.45f, 1});
    SDL_LockSurface(surface);
    for (int py = 0; py < Size; ++py) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + py * surface->pitch);
        for (int px = 0; px < Size; ++px) {
            float x = (px + 0.5f) / Size * 2 - 1;
            // Rows run downward in the surface, so y is flipped to point up as Inside expects;
            // otherwise the triangle would stand on its tip.
            float y = 1 - (py + 0.5f) / Size * 2;
            // The smaller shape is tested first, and what only the full one contains becomes the
            // border: 0.12 of a 32-pixel half side is about 4 pixels. Pixels outside both are left
            // untouched.
            if (Inside(shape, x, y, 0.12f))
                row[px] = inner;
            else if (Inside(shape, x, y, 0.0f))
                row[px] = edge;
        }
    }
    SDL_UnlockSurface(surface);

    // Without a font the sprite is still made, only without letters.
    if (TTF_Font* font = Font::Get(Size / 3, FontStyle::Bold)) {
        SDL_Color white{255, 255, 255, 255};
        if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, Initials(name).c_str(), white)) {
            SDL_Rect at{(Size - text->w) / 2, (Size - text->h) / 2, text->w, text->h};
            SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(text, nullptr, surface, &at);
            SDL_FreeSurface(text);
        }
    }
    // Marked only after the last write to the surface, so that the letters are included.
    texture->MarkDirty();
    auto sprite = Sprite::FromTexture(name, texture, pixelsPerUnit);
    sprite->MarkPlaceholder();
    return sprite;
}

} // namespace Engine
