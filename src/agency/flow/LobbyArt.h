#pragma once

#include "engine/render/Sprite.h"

namespace QOVA {

// The lobby's props, painted by code: the desk bell, the telephone, the panic lamp and its glow,
// and the reputation gauge's dial and needle.
namespace LobbyArt {
Engine::SpritePtr Bell();
Engine::SpritePtr Telephone();
Engine::SpritePtr AlarmLamp();
Engine::SpritePtr AlarmGlow();
Engine::SpritePtr GaugeDial();
// Drawn pointing up, its foot at the bottom of the picture.
Engine::SpritePtr GaugeNeedle();
} // namespace LobbyArt

} // namespace QOVA
