#include "minigames/frame/IMiniGameRestaurant.h"

#include "engine/SceneManager.h"
#include "shell/SubSceneRoot.h"

namespace QOVA {

IMiniGameRestaurant* IMiniGameRestaurant::Find() {
    // The restaurant is a loaded sub-scene; its root may be inactive while the scene is set up.
    for (SubSceneRoot* root : Engine::SceneManager::FindObjectsOfType<SubSceneRoot>(true))
        if (auto* restaurant = dynamic_cast<IMiniGameRestaurant*>(root)) return restaurant;
    return nullptr;
}

} // namespace QOVA
