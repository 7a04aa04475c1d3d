#pragma once

namespace QOVA::GameScenes {

// Registers every scene the game can load by name, as the executable does before its first scene.
void RegisterAll();

} // namespace QOVA::GameScenes
