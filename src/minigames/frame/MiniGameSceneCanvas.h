#pragma once

namespace Engine {
class GameObject;
}

namespace QOVA {

// The 1920x1080 canvas a mini-game's stand-alone scene builds its screen on, named "Canvas" under
// the scene's root.
Engine::GameObject* MiniGameSceneCanvas(Engine::GameObject* sceneRoot);

} // namespace QOVA
