#pragma once
#include "engine/ObjectRef.h"
#include "menus/view_mode/SecretModeInteractable.h"

namespace Engine {
class ParticleSystem;
}

namespace QOVA {

// One of the five posts of the agency's fence; each rings its own note.
class FencePostInteractable : public SecretModeInteractable {
public:
    int _postIndex = 1;
    Engine::ObjectRef<Engine::ParticleSystem> _particleSystem;

    void PlayInteractableSFX() override;
};

} // namespace QOVA
