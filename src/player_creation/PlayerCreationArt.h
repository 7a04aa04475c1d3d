#pragma once
#include "engine/render/Sprite.h"
#include "model/characters/AttractedTo.h"
#include "model/characters/Gender.h"
#include "model/characters/Horoscope.h"
#include "model/characters/Stereotype.h"

namespace QOVA {

class UIButton;

// The creation screens' generated icons: round discs of distinct colours with a short caption,
// registered under the sprite names the game uses for them.
namespace PlayerCreationArt {
Engine::SpritePtr StarSignIcon(Model::Horoscope sign);
Engine::SpritePtr GenderIcon(Model::Gender gender);
Engine::SpritePtr AttractionIcon(Model::AttractedTo attraction);
Engine::SpritePtr FoodIcon(bool vegetarian, bool small);
// Category 0..4 (active, controlled, introvert, old, romantic); the first side when `first`.
Engine::SpritePtr TraitIcon(int category, bool first);
Engine::SpritePtr StereotypeIcon(Model::Stereotype stereotype);
Engine::SpritePtr DisbeliefIcon();
Engine::SpritePtr PlainDisc();

// The two button styles of the creation screens' option buttons: the chosen one glows gold.
inline const Platform::Color OptionFace{0.96f, 0.93f, 0.98f, 1};
inline const Platform::Color OptionEdge{0.35f, 0.2f, 0.45f, 1};
inline const Platform::Color ChosenFace{1.0f, 0.82f, 0.3f, 1};
// The creation screens' ink and cards.
inline const Platform::Color Plum{0.3f, 0.16f, 0.36f, 1};
inline const Platform::Color CardColour{0.98f, 0.94f, 0.97f, 0.96f};
void SetChosenStyle(UIButton* button, bool chosen);
bool HasChosenStyle(const UIButton* button);
} // namespace PlayerCreationArt

} // namespace QOVA
