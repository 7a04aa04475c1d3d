/*
 * Builds the objects for a mini-game's stand-alone scene: a canvas, optionally with a backdrop, a
 * main camera, and an overlay camera stacked on it. Each function creates a child of the given
 * root, which must not be null. The main camera has to exist before the overlay camera, which
 * takes it as an argument.
 */
#include "minigames/frame/MiniGameStandAlone.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameCameraProvider.h"
#include "minigames/frame/MiniGameUi.h"

namespace QOVA::MiniGameStandAlone {

GameObject* Canvas(GameObject* root) {
    GameObject* canvasObject = GameObject::Create("Canvas", &root->GetTransform());
    canvasObject->AddComponent<Engine::UI::Canvas>()->referenceResolution = {1920, 1080};
    canvasObject->AddComponent<Engine::UI::RectTransform>();
    return canvasObject;
}

GameObject* RestaurantCanvas(GameObject* root) {
    GameObject* canvasObject = Canvas(root);
    // The backdrop fills the whole canvas, so it is kept from catching pointer input.
    MiniGameUi::Panel(canvasObject, "Restaurant", {0, 0}, {1920, 1080}, {0.35f, 0.22f, 0.2f, 1})->raycastTarget = false;
    return canvasObject;
}

Engine::Camera* MainCamera(GameObject* root, Platform::Vector3 position) {
    GameObject* cameraObject = GameObject::Create("Main Camera", &root->GetTransform());
    cameraObject->GetTransform().SetLocalPosition(position);
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetMain(true);
    return camera;
}

MiniGameCameraProvider* OverlayCamera(GameObject* root, const std::string& name, Platform::Vector3 position,
                                      float orthographicSize, Engine::Camera* mainCamera) {
    GameObject* cameraObject = GameObject::Create(name, &root->GetTransform());
    cameraObject->GetTransform().SetLocalPosition(position);
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->orthographicSize = orthographicSize;
    // Overlay type and no clearing go together: the game is drawn over the main camera's picture
    // without wiping it.
    camera->SetRenderType(Engine::CameraRenderType::Overlay);
    camera->clearFlags = Engine::CameraClearFlags::Nothing;
    auto* provider = cameraObject->AddComponent<MiniGameCameraProvider>();
    // The provider sits on the camera's own object and is how the dilemma host finds out which
    // camera to stack.
    provider->SetCamera(camera);
    // Without a main camera nothing is stacked, but the provider is still returned with its camera
    // set.
    if (mainCamera) mainCamera->AddToStack(camera);
    return provider;
}

} // namespace QOVA::MiniGameStandAlone
