/*
 * Draws the date screens' scenery and props out of squares, circles and sprites made in code; only
 * Gift looks for a ready picture first. The street, car and rain builders hang their parts under
 * one new object and return it, while the dish, food and gift functions return a sprite for the
 * caller to place. Venue and food colours come from a table or from a hash of the asset's name, so
 * the same input keeps its look through a run. Rain is painted as one picture, then cut into
 * pieces, and both steps share StreakStart.
 */
#include "date/flow/DateArt.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/GameObject.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprite.h"
#include "engine/render/Sprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextRenderer.h"
#include "minigames/kit/PhysicsGameArt.h"
#include "model/text/GameText.h"
#include "platform/EnumInfo.h"

namespace QOVA {

namespace {
using Engine::GameObject;
using Platform::Color;
using Art = PhysicsGameArt;

// Scales the three colour channels and keeps alpha: a factor of 0.45 darkens a red of 0.55 to
// about 0.25, and a factor over 1 brightens.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

Color HashColour(const std::string& text, float salt) {
    std::size_t h = std::hash<std::string>()(text);
    // Each channel uses a different stretch of the one hash, so they vary apart from each other;
    // the remainders keep red within 0.35 to 0.95 and green within 0.3 to 0.9.
    float r = 0.35f + 0.6f * static_cast<float>((h >> 3) % 97) / 96.0f;
    float g = 0.3f + 0.6f * static_cast<float>((h >> 11) % 89) / 88.0f;
    // Salt scales only the varying part of blue: with 1 it runs from 0.2 to 0.7, with the 0.6 that
    // Food passes for its side colour from 0.2 to 0.5.
    float b = 0.2f + 0.5f * static_cast<float>((h >> 19) % 83) / 82.0f * salt;
    return {r, g, b, 1};
}


GameObject* Child(GameObject* parent, const std::string& name) {
    // A null parent is allowed and gives an object without one, so the builders below can be
    // called with none.
    return parent ? GameObject::Create(name, &parent->GetTransform()) : GameObject::Create(name);
}

Engine::SpriteRenderer* Back(GameObject* parent, const std::string& name, const Engine::SpritePtr& sprite,
                             Platform::Vector2 size, Color colour, int order, Platform::Vector2 at) {
    auto* renderer = Art::AddArt(parent, name, sprite, size, colour, order, at);
    renderer->SetSortingLayerName("Background");
    return renderer;
}
} // namespace

Color DateArt::VenueColour(Model::DateVenue venue) {
    static const Color colours[] = {
        {0.55f, 0.55f, 0.6f, 1}, {0.55f, 0.2f, 0.22f, 1}, {0.25f, 0.3f, 0.6f, 1},  {0.7f, 0.25f, 0.25f, 1},
        {0.3f, 0.55f, 0.3f, 1},  {0.75f, 0.2f, 0.15f, 1}, {0.8f, 0.55f, 0.2f, 1},  {0.2f, 0.5f, 0.25f, 1},
        {0.85f, 0.5f, 0.15f, 1}, {0.35f, 0.3f, 0.25f, 1}, {0.85f, 0.85f, 0.8f, 1}, {0.25f, 0.45f, 0.75f, 1},
        {0.2f, 0.35f, 0.65f, 1}, {0.75f, 0.55f, 0.3f, 1}, {0.3f, 0.55f, 0.45f, 1}, {0.55f, 0.25f, 0.55f, 1}};
    int index = static_cast<int>(venue);
    // The table is indexed by the enum's number, so its order must follow the enum. Numbers
    // outside 0 to 15, such as -1 or 16, take entry 0, the grey one.
    return colours[index >= 0 && index <= 15 ? index : 0];
}

GameObject* DateArt::BuildStreet(GameObject* parent, Model::DateVenue venue, bool home) {
    GameObject* street = Child(parent, "Street_" + VenueName(venue));
    Color venueColour = VenueColour(venue);
    // `home` changes only this sky and the hedge's leaf colour; the layout stays the same.
    Color sky = home ? Color{0.1f, 0.1f, 0.25f, 1} : Color{0.35f, 0.4f, 0.65f, 1};
    Back(street, "Sky", Art::Square(), {40, 14}, sky, -100, {0, 2});
    Back(street, "Facade", Art::Square(), {13, 7.5f}, venueColour, -90, {0, 1.2f});
    for (int i = 0; i < 4; ++i)
        Back(street, "Window" + std::to_string(i), Art::Square(), {1.6f, 1.6f}, {1, 0.92f, 0.6f, 1}, -85,
             {-4.8f + static_cast<float>(i) * 3.2f + (i >= 2 ? 0 : 0), 3.2f});
    Back(street, "Door", Art::Square(), {1.8f, 3}, Shade(venueColour, 0.45f), -85, {0, -1});
    // The venue's name on its sign, from the language files.
    std::string caption = Model::GameText::GetString("#restaurant" + VenueName(venue));
    // Unknown replaces the caption looked up just before with its own; BuildDefaultStreet ends up
    // here as well.
    if (venue == Model::DateVenue::Unknown) caption = Model::GameText::GetString("#dateStandInStreet");
    // The sign board, and the name on it shrunk until it fits the board.
    Back(street, "SignBoard", Art::Square(), {7, 1.1f}, {0.98f, 0.95f, 0.85f, 1}, -82, {0, 4.7f});
    GameObject* signText = Child(street, "Sign");
    signText->GetTransform().SetLocalPosition({0, 4.7f, 0});
    auto* text = signText->AddComponent<Engine::TextRenderer>();
    text->SetSortingLayerName("Background");
    text->SetSortingOrder(-80);
    Engine::TextStyle style;
    style.fontSize = 64;
    style.bold = true;
    style.alignment = Engine::TextAlignment::Center;
    style.color = {0.25f, 0.1f, 0.1f, 1};
    text->SetStyle(style);
    text->SetText(caption);
    // Each step keeps 85 percent in whole numbers: 64, 54, 45, 38 and so on. After eight steps, at
    // 15, it stops whether or not the name fits, so a very long caption cannot hold the loop.
    for (int i = 0; i < 8 && text->PreferredSize().x > 6.4f; ++i) {
        style.fontSize = style.fontSize * 85 / 100;
        text->SetStyle(style);
    }
    Back(street, "Pavement", Art::Square(), {40, 1.2f}, {0.62f, 0.6f, 0.58f, 1}, -70, {0, -2.9f});
    // A low hedge along the kerb, in front of whoever stands on the pavement (drawn over their bodies,
    // under their faces and under the cars), so people end behind it rather than in mid-air.
    GameObject* hedge = Child(street, "Hedge");
    const Color leaf = home ? Color{0.12f, 0.26f, 0.16f, 1} : Color{0.22f, 0.45f, 0.24f, 1};
    // Added with AddArt and not Back, which would put the hedge in the "Background" layer. Order
    // 17 draws the planter over the leaves and bushes at 16.
    Art::AddArt(hedge, "Planter", Art::Square(), {40, 0.3f}, {0.45f, 0.32f, 0.24f, 1}, 17, {0, -3.42f});
    Art::AddArt(hedge, "Leaves", Art::Square(), {40, 0.55f}, leaf, 16, {0, -3.05f});
    // Bushes 1.2 apart run from -19.8 to 19.8 and so span the 40 wide hedge; every second one is
    // lighter, which keeps them distinct.
    for (int i = 0; i < 34; ++i)
        Art::AddArt(hedge, "Bush", Art::Circle(), {0.75f, 0.6f}, Shade(leaf, i % 2 ? 1.15f : 1.0f), 16,
                    {-19.8f + 1.2f * static_cast<float>(i), -2.75f});
    Back(street, "Road", Art::Square(), {40, 3.5f}, {0.22f, 0.22f, 0.25f, 1}, -70, {0, -5.2f});
    for (int i = 0; i < 6; ++i) {
        auto* wet = Back(street, "reflection", Art::Square(), {2.2f, 0.25f}, {0.7f, 0.8f, 1, 0.35f}, -65,
                         {-8 + static_cast<float>(i) * 3.3f, -4.6f - 0.3f * static_cast<float>(i % 2)});
        // Inactive from the start, so a new street looks dry until its reflections are switched
        // on.
        wet->GetGameObject()->SetActive(false);
    }
    return street;
}

GameObject* DateArt::BuildDefaultStreet(GameObject* parent) { return BuildStreet(parent, Model::DateVenue::Unknown, false); }

GameObject* DateArt::BuildCar(GameObject* parent, const std::string& name, bool taxi) {
    GameObject* car = Child(parent, name);
    Color body = taxi ? Color{0.98f, 0.8f, 0.1f, 1} : Color{0.8f, 0.2f, 0.2f, 1};
    // The order numbers stack the car: body and cabin 40, windows 41, wheels 42, hubs 43, roof
    // sign 44.
    auto* bodyArt = Art::AddArt(car, "Body", Art::Square(), {5.2f, 1.3f}, body, 40, {0, 0.9f});
    Art::AddArt(car, "Cabin", Art::Square(), {3.2f, 1.1f}, body, 40, {-0.2f, 2.0f});
    Art::AddArt(car, "Windows", Art::Square(), {2.8f, 0.8f}, {0.6f, 0.8f, 0.95f, 1}, 41, {-0.2f, 2.0f});
    for (float x : {-1.7f, 1.7f}) {
        Art::AddArt(car, "Wheel", Art::Circle(), {1.1f, 1.1f}, {0.1f, 0.1f, 0.1f, 1}, 42, {x, 0.3f});
        Art::AddArt(car, "Hub", Art::Circle(), {0.45f, 0.45f}, {0.75f, 0.75f, 0.8f, 1}, 43, {x, 0.3f});
    }
    if (taxi) {
        auto sign = Engine::ShapeSprites::Cap("DateTaxiSign", "TAXI", Engine::CapShape::WideKey,
                                              {0.15f, 0.15f, 0.15f, 1}, {1, 0.85f, 0.1f, 1});
        auto* roof = Art::AddArt(car, "RoofSign", sign, {1, 1}, Color::White(), 44, {-0.2f, 2.9f});
        if (sign) {
            float w = sign->Size().x;
            // Brings the sign to 1.3 wide whatever its sprite's size: one 2.6 wide is scaled by
            // 0.5. The lower limit of 0.01 keeps a zero width from dividing by zero.
            float s = 1.3f / std::max(w, 0.01f);
            roof->GetTransform().SetLocalScale({s, s, 1});
        }
    }
    (void)bodyArt;
    return car;
}

namespace DateRainCut {
// The size also bounds the start points, so changing it moves the streaks in the drawing and in
// the cut together.
constexpr int kWidth = 400, kHeight = 300, kStreaks = 60;
// Where streak `i` starts in the picture; it runs 6 pixels left and 22 down from there.
Platform::Vector2 StreakStart(int i) {
    // Scattered by remainders and not by chance, because the cut must find the streaks where they
    // were painted: streak 10 starts at 670 % 400 = 270 across and 1310 % 300 = 110 down.
    return {static_cast<float>((i * 67) % kWidth), static_cast<float>((i * 131) % kHeight)};
}
} // namespace DateRainCut

std::vector<Engine::SpritePtr> DateArt::RainPieces(const Engine::SpritePtr& rain) {
    std::vector<Engine::SpritePtr> pieces;
    // An empty list is the answer whenever the cut cannot be made, and BuildRain then uses the
    // uncut picture.
    if (!rain || !rain->GetTexture()) return pieces;
    const Engine::TexturePtr& texture = rain->GetTexture();
    SDL_Surface* surface = texture->Surface();
    const Platform::Rect& whole = rain->Region();
    // The scan below reads four-byte pixels and treats box positions as surface positions, so the
    // sprite must cover its whole surface; a region of a larger sheet is turned away.
    if (!surface || surface->format->BytesPerPixel != 4 || whole.x != 0 || whole.y != 0 ||
        whole.width != static_cast<float>(surface->w) || whole.height != static_cast<float>(surface->h))
        return pieces;
    // A box round each streak with room for its width and smoothing, then boxes that touch joined, so
    // no pixel is drawn twice.
    std::vector<SDL_Rect> boxes;
    const SDL_Rect bounds{0, 0, surface->w, surface->h};
    for (int i = 0; i < DateRainCut::kStreaks; ++i) {
        const Platform::Vector2 at = DateRainCut::StreakStart(i);
        // Streak 10 covers x 264 to 270 and y 110 to 132; its box covers x 260 to 274 and y 106 to
        // 136. A longer, thicker or differently slanted streak in BuildRain needs a new box here.
        const SDL_Rect box{static_cast<int>(at.x) - 10, static_cast<int>(at.y) - 4, 15, 31};
        SDL_Rect inside;
        // Boxes are clipped at the picture's edge: the one for a streak at 0, 0 begins at -10, -4
        // and shrinks to 5 by 27 pixels.
        if (SDL_IntersectRect(&box, &bounds, &inside)) boxes.push_back(inside);
    }
    // A joined box can reach others that neither part touched, so the search starts over after
    // each join and ends when a full pass finds no overlap. Each join removes a box, so it must
    // end.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t a = 0; a < boxes.size() && !joined; ++a)
            for (std::size_t b = a + 1; b < boxes.size() && !joined; ++b)
                if (SDL_HasIntersection(&boxes[a], &boxes[b])) {
                    SDL_UnionRect(&boxes[a], &boxes[b], &boxes[a]);
                    // b is always greater than a, so erasing it leaves the grown box at its index.
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(b));
                    joined = true;
                }
    }
    // Every pixel that shows must lie in a box; else the whole picture is drawn as it is.
    std::vector<bool> covered(static_cast<std::size_t>(surface->w) * surface->h, false);
    // Clipped boxes and their unions stay inside the surface, so these indexes stay inside the
    // vector.
    for (const SDL_Rect& box : boxes)
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) covered[static_cast<std::size_t>(y) * surface->w + x] = true;
    // SDL can require a lock before pixels are read directly. The scan notes its result in
    // `missed` and returns only after the unlock.
    SDL_LockSurface(surface);
    bool missed = false;
    for (int y = 0; y < surface->h && !missed; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface row can be longer than its width
        // times four.
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w && !missed; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
            // Clear pixels may lie outside the boxes; the first one with some alpha that does ends
            // both loops.
            missed = a != 0 && !covered[static_cast<std::size_t>(y) * surface->w + x];
        }
    }
    SDL_UnlockSurface(surface);
    if (missed) return pieces;
    // The pivot is measured from a region's lower left; each piece keeps the whole picture's.
    const Platform::Vector2 pivot = rain->Pivot();
    for (const SDL_Rect& box : boxes) {
        // Boxes count down from the top, pivots up from the bottom. In a 300 high picture, a box
        // at x 260, y 106 and 31 high has its bottom at 163, so a pivot of 200, 150 becomes -60,
        // -13: outside the piece, yet the same point of the picture.
        const float bottom = whole.height - static_cast<float>(box.y + box.h);
        pieces.push_back(std::make_shared<Engine::Sprite>(
            rain->Name() + "Piece", texture,
            Platform::Rect(static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w),
                           static_cast<float>(box.h)),
            Platform::Vector2(pivot.x - static_cast<float>(box.x), pivot.y - bottom), rain->PixelsPerUnit()));
    }
    return pieces;
}

GameObject* DateArt::BuildRain(GameObject* parent) {
    GameObject* rain = Child(parent, "Rain");
    auto streaks = Engine::ShapePainter::Registered("DateRain", DateRainCut::kWidth, DateRainCut::kHeight, {},
                                                    [](Engine::ShapePainter& p) {
        for (int i = 0; i < DateRainCut::kStreaks; ++i) {
            const Platform::Vector2 at = DateRainCut::StreakStart(i);
            p.Line(at.x, at.y, at.x - 6, at.y + 22, 2, {0.8f, 0.85f, 1, 0.55f});
        }
    });
    // The streaks cover a small part of the screen-wide picture: drawn piece by piece, the clear space
    // between them is not blended at all.
    std::vector<Engine::SpritePtr> pieces = RainPieces(streaks);
    if (pieces.empty()) pieces.push_back(streaks);
    // The pieces are all added with the same arguments; their pivots alone put them in their
    // places.
    for (const Engine::SpritePtr& piece : pieces)
        Art::AddArt(rain, "Streaks", piece, {5, 5}, Color::White(), 90)->SetSortingLayerName("Foreground");
    return rain;
}

Engine::SpritePtr DateArt::Crockery(Model::DateVenue venue, const std::string& piece) {
    Color rim = Shade(VenueColour(venue), 1.1f);
    // Venue and piece are both in the name, so each venue's coloured rim is registered apart from
    // the others.
    std::string name = VenueName(venue) + "_" + piece;
    if (piece == "plate" || piece == "dessertPlate") {
        float r = piece == "plate" ? 95 : 70;
        return Engine::ShapePainter::Registered(name, 200, 120, {}, [r, rim](Engine::ShapePainter& p) {
            p.Ellipse(100, 60, r, r * 0.55f, rim);
            // The light inner ellipse is 10 pixels smaller in radius, which leaves the venue's
            // colour showing as a rim.
            p.Ellipse(100, 60, r - 10, (r - 10) * 0.55f, {0.97f, 0.97f, 0.95f, 1});
        });
    }
    if (piece == "bowl")
        return Engine::ShapePainter::Registered(name, 200, 140, {}, [rim](Engine::ShapePainter& p) {
            p.Ellipse(100, 50, 80, 30, {0.97f, 0.97f, 0.95f, 1});
            // The body covers the lower half of the first ellipse, and the inner one painted after
            // it opens the bowl again.
            p.RoundedRect(25, 50, 150, 60, 28, rim);
            p.Ellipse(100, 50, 70, 24, {0.85f, 0.85f, 0.82f, 1});
        });
    if (piece == "knifeAndFork")
        return Engine::ShapePainter::Registered(name, 120, 200, {}, [](Engine::ShapePainter& p) {
            p.Line(30, 20, 30, 180, 10, {0.8f, 0.8f, 0.85f, 1});
            for (float x : {22.f, 30.f, 38.f}) p.Line(x, 10, x, 50, 3, {0.8f, 0.8f, 0.85f, 1});
            p.Line(90, 15, 90, 180, 12, {0.85f, 0.85f, 0.9f, 1});
        });
    // Whatever name is left gets the spoon, so a misspelt piece shows as a spoon and not as an
    // empty sprite.
    return Engine::ShapePainter::Registered(name, 80, 200, {}, [](Engine::ShapePainter& p) {
        p.Ellipse(40, 35, 22, 30, {0.8f, 0.8f, 0.85f, 1});
        p.Line(40, 60, 40, 190, 9, {0.8f, 0.8f, 0.85f, 1});
    });
}

std::string DateArt::FoodAtlas(Model::DateVenue venue) { return "food_" + VenueName(venue); }

Engine::SpritePtr DateArt::Food(const std::string& assetName) {
    // The added "side" gives a second hash, so the two heaps on a dish differ in colour while both
    // still follow from its name.
    Color main = HashColour(assetName, 1), side = HashColour(assetName + "side", 0.6f);
    return Engine::ShapePainter::Registered("Food/" + assetName, 160, 90, {}, [main, side](Engine::ShapePainter& p) {
        p.Ellipse(70, 50, 55, 28, main);
        p.Ellipse(112, 45, 30, 20, side);
        p.Circle(55, 40, 10, Shade(main, 1.25f));
    });
}

Engine::SpritePtr DateArt::GiftBox() {
    return Engine::ShapePainter::Registered("DateGiftBox", 160, 160, {}, [](Engine::ShapePainter& p) {
        p.RoundedRect(15, 45, 130, 105, 10, {0.85f, 0.2f, 0.45f, 1});
        // Later shapes cover earlier ones: the lid overhangs the box by 10 pixels on both sides,
        // and the ribbon runs over both.
        p.RoundedRect(5, 30, 150, 30, 8, {0.95f, 0.3f, 0.55f, 1});
        p.RoundedRect(70, 30, 20, 120, 2, {1, 0.85f, 0.3f, 1});
        p.Circle(60, 22, 16, {1, 0.85f, 0.3f, 1});
        p.Circle(100, 22, 16, {1, 0.85f, 0.3f, 1});
    });
}

Engine::SpritePtr DateArt::Gift(const std::string& assetName) {
    // A picture in "GiftIcons" wins; the round stand-alone drawing below is only for names not
    // found there.
    if (auto drawn = Engine::Sprites::Find("GiftIcons", assetName)) return drawn;
    Color c = HashColour(assetName, 1);
    return Engine::ShapePainter::Registered("DateGift/" + assetName, 140, 140, {}, [c](Engine::ShapePainter& p) {
        p.Circle(70, 70, 55, c);
        p.Circle(70, 70, 25, Shade(c, 1.3f));
    });
}

} // namespace QOVA
