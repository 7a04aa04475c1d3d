#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/audio/DynamicSoundGroupCreator.h"

namespace QOVA {

// Takes a scene's own sound groups out of the audio manager when its object goes with the scene.
// Needs the scene's group creator on the same object and adds one when there is none.
class DynamicSoundGroupRemover : public Engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::DynamicSoundGroupCreator* Creator();
    Engine::ObjectRef<Engine::DynamicSoundGroupCreator> _creator;
};

} // namespace QOVA
