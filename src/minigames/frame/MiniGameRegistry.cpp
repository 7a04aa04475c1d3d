/*
 * Searches and registers the shipped list of mini-games, skipping null entries; if two entries
 * share a scene name, Find returns the earlier one.
 */
#include "minigames/frame/MiniGameRegistry.h"

#include "engine/SceneRegistry.h"

namespace QOVA {

const MiniGameEntry* MiniGameRegistry::Find(std::string_view sceneName) {
    for (const MiniGameEntry* entry : Shipped())
        if (entry && sceneName == entry->sceneName) return entry;
    return nullptr;
}

void MiniGameRegistry::RegisterScenes() {
    for (const MiniGameEntry* entry : Shipped())
        if (entry) Engine::SceneRegistry::Register(entry->sceneName, entry->buildScene);
}

} // namespace QOVA
