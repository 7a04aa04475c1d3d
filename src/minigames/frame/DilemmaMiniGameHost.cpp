/*
 * Puts a loaded mini game where it can be seen. One with its own world is moved aside and its
 * camera stacked on the main one, while one marked as interface only goes under the restaurant's
 * UI parent. Cleanup takes the stacked camera off again.
 */
#include "minigames/frame/DilemmaMiniGameHost.h"

#include "core/helpers/SceneToolbox.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/IMiniGameRestaurant.h"
#include "minigames/frame/UIOnlyMiniGameFlag.h"

namespace QOVA {

void DilemmaMiniGameHost::SetupLoadedGameObjectAsset(Engine::GameObject* loadedObject) {
    if (!loadedObject) return;
    // Done before the two kinds part, so both are remembered.
    RememberMiniGame(loadedObject);
    if (!loadedObject->GetComponent<UIOnlyMiniGameFlag>()) {
        // Away from the restaurant's set, drawn by its own camera.
        loadedObject->GetTransform().SetLocalPosition({WorldOffsetX, 0, 0});
        auto* provider = loadedObject->GetComponentInChildren<MiniGameCameraProvider>(true);
        // May be null, in which case no camera is stacked and Cleanup has nothing to remove.
        _miniGameCameraProvider = provider;
        if (provider) SetupMinigameInCameraStack(provider->Camera());
        return;
    }
    IMiniGameRestaurant* restaurant = IMiniGameRestaurant::Find();
    Engine::UI::RectTransform* parent = restaurant ? restaurant->UIMinigameParentRT() : nullptr;
    if (parent) VXToolbox::SceneToolbox::SetParent(loadedObject, parent->GetGameObject(), false);
}

void DilemmaMiniGameHost::Cleanup() {
    if (MiniGameCameraProvider* provider = _miniGameCameraProvider.Get())
        RemoveMinigameFromCameraStack(provider->Camera());
    // Emptied so that a second Cleanup leaves the stack alone.
    _miniGameCameraProvider = Engine::ObjectRef<MiniGameCameraProvider>();
}

void DilemmaMiniGameHost::SetupMinigameInCameraStack(Engine::Camera* camera) {
    if (Engine::Camera* main = Engine::Camera::Main()) main->AddToStack(camera);
}

void DilemmaMiniGameHost::RemoveMinigameFromCameraStack(Engine::Camera* camera) {
    if (Engine::Camera* main = Engine::Camera::Main()) main->RemoveFromStack(camera);
}

} // namespace QOVA
