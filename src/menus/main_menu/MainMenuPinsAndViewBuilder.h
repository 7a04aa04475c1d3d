#pragma once
#include "menus/main_menu/MainMenuSceneRoot.h"

namespace Engine {
class Camera;
class GameObject;
} // namespace Engine

namespace QOVA {

// The main menu's pins button, the player's card with its button, the view-mode button and the
// street's hidden things, added to the menu's parts.
namespace MainMenuPinsAndViewBuilder {
void Build(Engine::GameObject* root, Engine::GameObject* panel, Engine::Camera* camera, MainMenuSceneRoot::Parts& parts);
} // namespace MainMenuPinsAndViewBuilder

} // namespace QOVA
