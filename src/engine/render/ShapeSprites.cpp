/*
 * Builds sprites from code: stretchable rimmed panels, captioned caps, and captioned discs for
 * icons that a lookup doesn't find. Panels and caps share one rimmed-box routine, and both put off
 * painting by handing over a closure that holds copies of its inputs. An icon is looked up first;
 * on a miss, a circular cap is made, marked as a placeholder and registered under the requested
 * atlas and name.
 */
#include "engine/render/ShapeSprites.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/RichText.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "platform/Log.h"

namespace Engine {
namespace {

// A rounded box with a rim: the rim colour underneath, the fill inset over it.
void PaintRimmed(ShapePainter& painter, float radius, float rim, Platform::Color fill, Platform::Color rimColor) {
    float w = static_cast<float>(painter.Width()), h = static_cast<float>(painter.Height());
    // This covers the whole box, so a translucent fill lets the rim colour show through
    // everywhere, not just at the edge.
    painter.RoundedRect(0, 0, w, h, radius, rimColor);
    // Taking the rim off the radius keeps the rim equally wide round the corners: radius 12 with
    // rim 4 gives an inner radius of 8. A rim thicker than the radius gives square inner corners.
    painter.RoundedRect(rim, rim, w - 2 * rim, h - 2 * rim, std::max(0.0f, radius - rim), fill);
}

} // namespace

SpritePtr ShapeSprites::RoundedPanel(const std::string& name, int radius, int rim, Platform::Color fill,
                                     Platform::Color rimColor) {
    // Radius 12 gives a 28 pixel square with 13 pixel borders, which leaves 2 pixels in the middle
    // to stretch; the corner curves stay inside the borders.
    int size = std::max(8, radius * 2 + 4);
    float border = static_cast<float>(radius + 1);
    return ShapePainter::Later(name, size, size, SpriteBorder{border, border, border, border},
                               [radius, rim, fill, rimColor](ShapePainter& painter) {
                                   PaintRimmed(painter, static_cast<float>(radius), static_cast<float>(rim), fill,
                                               rimColor);
                               });
}

SpritePtr ShapeSprites::Cap(const std::string& name, const std::string& caption, CapShape shape, Platform::Color fill,
                            Platform::Color textColor) {
    constexpr int height = 64;
    size_t letters = Utf8::CountCodePoints(caption);
    // Code points are counted, not bytes, so an accented letter doesn't widen the cap. On a
    // rounded key "OK" gets 64 pixels and "Esc" gets 96.
    int width = shape == CapShape::WideKey                                                   ? 160
                : shape == CapShape::Pill || (shape == CapShape::RoundedKey && letters >= 3) ? 96
                                                                                             : 64;
    float radius = shape == CapShape::Circle || shape == CapShape::Pill ? height / 2.0f : 12.0f;
    // Painted, caption and all, the first time the cap is shown: a device's caps are made together.
    auto texture = Texture::Later(width, height, name, [=] {
        ShapePainter painter(width, height);
        PaintRimmed(painter, radius, 4, fill, {fill.r * 0.45f, fill.g * 0.45f, fill.b * 0.45f, 1});
        SDL_Surface* s = painter.ToSurface();
        // Longer captions get a smaller face so they stay on the cap.
        // Sized to stay readable when a prompt is drawn at text height.
        int points = letters <= 1 ? 40 : shape == CapShape::WideKey ? 34 : letters <= 2 ? 30 : 28;
        // Without a font the cap is still returned, just with no caption.
        TTF_Font* font = s ? Font::Get(points, FontStyle::Bold) : nullptr;
        if (font) {
            auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255); };
            SDL_Color colour{byte(textColor.r), byte(textColor.g), byte(textColor.b), 255};
            if (SDL_Surface* text = TTF_RenderUTF8_Blended(font, caption.c_str(), colour)) {
                // A caption wider than the cap gets a negative x, and the blit clips it equally on
                // both sides.
                SDL_Rect at{(width - text->w) / 2, (height - text->h) / 2, text->w, text->h};
                SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(text, nullptr, s, &at);
                SDL_FreeSurface(text);
            }
        }
        // Only the caption surface is freed here; this one passes to the texture.
        return s;
    });
    return Sprite::FromTexture(name, texture, 100.0f);
}

SpritePtr ShapeSprites::Icon(const std::string& atlas, const std::string& name, const std::string& caption,
                             Platform::Color fill, Platform::Color textColor) {
    if (auto found = atlas.empty() ? Sprites::Find(name) : Sprites::Find(atlas, name)) return found;
    Platform::Log::Warning("Sprite " + (atlas.empty() ? name : atlas + "/" + name) +
                           " is not in the content pack: drawing a captioned disc in its place");
    SpritePtr disc = Cap(name, caption, CapShape::Circle, fill, textColor);
    disc->MarkPlaceholder();
    Sprites::Register(disc, atlas);
    return disc;
}

} // namespace Engine
