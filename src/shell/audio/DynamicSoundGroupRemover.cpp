/*
 * Makes sure in Awake that its object has a sound group creator, and has that creator remove its
 * groups in OnDestroy.
 */
#include "shell/audio/DynamicSoundGroupRemover.h"

#include "engine/GameObject.h"

namespace QOVA {

void DynamicSoundGroupRemover::Awake() {
    if (!GetGameObject()->GetComponent<Engine::DynamicSoundGroupCreator>())
        GetGameObject()->AddComponent<Engine::DynamicSoundGroupCreator>();
}

Engine::DynamicSoundGroupCreator* DynamicSoundGroupRemover::Creator() {
    // Looked up on first use, then kept in _creator.
    if (!_creator) _creator = GetGameObject()->GetComponent<Engine::DynamicSoundGroupCreator>();
    return _creator.Get();
}

void DynamicSoundGroupRemover::OnDestroy() {
    if (Engine::DynamicSoundGroupCreator* creator = Creator()) creator->RemoveCreatedGroups();
}

} // namespace QOVA
