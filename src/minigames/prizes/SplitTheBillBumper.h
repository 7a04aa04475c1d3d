#pragma once
#include "engine/Component.h"
#include "engine/physics/PhysicsCallbacks2D.h"

namespace QOVA {

// A bumper of the board: every knock is heard.
class SplitTheBillBumper : public Engine::Component, public Engine::PhysicsCallbacks2D {
public:
    void OnCollisionEnter2D(const Engine::Collision2D&) override;
};

} // namespace QOVA
