#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "minigames/frame/MiniGameParams.h"
#include "platform/Math.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace QOVA {

class MiniGameCameraProvider;

// The pieces every mini-game's stand-alone scene (played on its own, outside a date) is built from.
namespace MiniGameStandAlone {
using Engine::GameObject;

// The scene's 1920x1080 UI canvas under the root.
GameObject* Canvas(GameObject* root);
// The canvas over the restaurant's plain brown backdrop.
GameObject* RestaurantCanvas(GameObject* root);
// The scene's main camera, named "Main Camera", at the position.
Engine::Camera* MainCamera(GameObject* root, Platform::Vector3 position);
// A world-space game's own camera drawn over the main one (when there is one), with the provider
// that tells the date's host about it.
MiniGameCameraProvider* OverlayCamera(GameObject* root, const std::string& name, Platform::Vector3 position,
                                      float orthographicSize, Engine::Camera* mainCamera);

// A UI game's scene: the game on a restaurant canvas, then the sub-scene that starts it. The root
// wakes last, once every piece is in place.
template <class SubScene>
void BuildOnRestaurantCanvas(Engine::Scene& scene) {
    GameObject* root = GameObject::Create(SubScene::SceneName, scene);
    root->SetActive(false);
    SubScene::BuildGame(RestaurantCanvas(root));
    root->template AddComponent<SubScene>();
    root->SetActive(true);
}

// Played on its own, a game starts at the easy level.
template <class Game>
void SetUpEasy(Game* game, bool show) {
    if (!game) return;
    MiniGameParams params;
    params.Difficulty = Model::Difficulty::Easy;
    game->Setup(params);
    game->Show(show);
}
} // namespace MiniGameStandAlone

} // namespace QOVA
