#pragma once
#include <vector>
#include <string>

#include "engine/render/Sprite.h"
#include "model/dates/DateVenue.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

// The date's placeholder art, drawn by code: the venues' streets, the taxi and a passing car, rain,
// the dishes, cutlery and food of every venue, and the gift box.
class DateArt {
public:
    // The venue's colour, so each street and dining room reads as its own place.
    static Platform::Color VenueColour(Model::DateVenue venue);
    // A street in front of the venue, its sign carrying the venue's name, with "reflection"
    // sprites that only wet weather switches on. Built under the parent (may be none).
    static Engine::GameObject* BuildStreet(Engine::GameObject* parent, Model::DateVenue venue, bool home);
    // The street used when a venue's own cannot be loaded.
    static Engine::GameObject* BuildDefaultStreet(Engine::GameObject* parent);

    // A car body (tinted by its user) with windows and wheels; the taxi adds its roof sign.
    static Engine::GameObject* BuildCar(Engine::GameObject* parent, const std::string& name, bool taxi);
    static Engine::GameObject* BuildRain(Engine::GameObject* parent);
    // The rain's picture cut into pieces round its streaks (none overlapping, every visible pixel in
    // one), each placed where it lies in the whole: drawn apart they show the same rain while the
    // renderer skips the clear space between the streaks. Empty when the cut would miss a pixel.
    static std::vector<Engine::SpritePtr> RainPieces(const Engine::SpritePtr& rain);

    // "<venue>_plate", "<venue>_bowl", "<venue>_dessertPlate", "<venue>_knifeAndFork", "<venue>_spoon".
    static Engine::SpritePtr Crockery(Model::DateVenue venue, const std::string& piece);
    // A dish of food by its asset name; each name has its own colours.
    static Engine::SpritePtr Food(const std::string& assetName);
    // The atlas name a venue's dishes are registered in.
    static std::string FoodAtlas(Model::DateVenue venue);
    static Engine::SpritePtr GiftBox();
    static Engine::SpritePtr Gift(const std::string& assetName);
};

} // namespace QOVA
