#pragma once
#include "engine/ObjectRef.h"
#include "minigames/prizes/FlyingItem.h"

namespace Engine {
class ParticleSystem;
}

namespace QOVA {

// The coin: bobs up and down as it crosses, trailing sparkles; caught, it bursts and flies "+20" to
// the coin counter.
class FlyingCoin : public FlyingItem {
public:
    static constexpr float BobHeight = 5;

    void SetParticles(Engine::ParticleSystem* trail, Engine::ParticleSystem* burst);
    Engine::ParticleSystem* Trail() const { return _trailParticleSystem.Get(); }
    Engine::ParticleSystem* Burst() const { return _burstParticleSystem.Get(); }

    void Setup(float xMoveDuration, float yMoveDuration, FlyingItemMiniGame* miniGame) override;
    // True once the reward flight has landed.
    bool FlightFinished() const { return _flightFinished; }

protected:
    void StartMovementAnimation(Platform::Vector3 startPosition, Platform::Vector3 endPosition, float xMoveDuration,
                                float yMoveDuration) override;
    void OnCaughtInternal() override;

private:
    Engine::ObjectRef<Engine::ParticleSystem> _trailParticleSystem, _burstParticleSystem;
    bool _flightFinished = false;
};

} // namespace QOVA
