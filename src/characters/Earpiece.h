#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ObjectRef.h"
#include "engine/render/ParticleSystem.h"

namespace QOVA {

// The earpiece a client wears on a date; it flickers when the player's words are passed on.
class Earpiece : public Engine::Component {
public:
    Engine::ObjectRef<Engine::GameObject> earpieceObject;
    Engine::ObjectRef<Engine::ParticleSystem> particleSystem;

    void Show() {
        if (earpieceObject) earpieceObject->SetActive(true);
    }
    void Hide() {
        if (earpieceObject) earpieceObject->SetActive(false);
    }
    void Talk() {
        if (particleSystem) particleSystem->Play();
    }
};

} // namespace QOVA
