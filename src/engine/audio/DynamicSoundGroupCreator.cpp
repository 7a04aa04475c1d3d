/*
 * Registers each listed group whose name is still free and records that name, so that removal
 * touches just those groups.
 */
#include "engine/audio/DynamicSoundGroupCreator.h"

#include "engine/audio/AudioManager.h"

namespace Engine {

void DynamicSoundGroupCreator::Awake() {
    for (const SoundGroup& group : groups) {
        // A repeated name in the list is skipped too, since adding it would replace the first one.
        if (AudioManager::HasGroup(group.name)) continue;
        AudioManager::AddGroup(group);
        _created.push_back(group.name);
    }
}

void DynamicSoundGroupCreator::RemoveCreatedGroups() {
    for (const std::string& name : _created) AudioManager::RemoveGroup(name);
    // Clearing makes a second call do nothing, as when OnDestroy follows a manual removal.
    _created.clear();
}

} // namespace Engine
