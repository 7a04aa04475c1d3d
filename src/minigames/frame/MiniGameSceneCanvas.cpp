/*
 * Creates the canvas object under the given scene root, which must not be null, and returns it so
 * the caller can add the screen's objects beneath it.
 */
#include "minigames/frame/MiniGameSceneCanvas.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace QOVA {

Engine::GameObject* MiniGameSceneCanvas(Engine::GameObject* sceneRoot) {
    Engine::GameObject* canvasObject = Engine::GameObject::Create("Canvas", &sceneRoot->GetTransform());
    canvasObject->AddComponent<Engine::UI::Canvas>()->referenceResolution = {1920, 1080};
    canvasObject->AddComponent<Engine::UI::RectTransform>();
    return canvasObject;
}

} // namespace QOVA
