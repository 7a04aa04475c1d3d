#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/physics/PhysicsCallbacks2D.h"

namespace QOVA {

class SplitTheBillMiniGame;

// The trigger area of a bin: whatever falls in counts as a coin for its side.
class SplitTheBillBin : public Engine::Component, public Engine::PhysicsCallbacks2D {
public:
    void SetMiniGame(SplitTheBillMiniGame* game);
    void OnTriggerEnter2D(Engine::Collider2D* other) override;

private:
    Engine::ObjectRef<SplitTheBillMiniGame> _miniGame;
};

} // namespace QOVA
