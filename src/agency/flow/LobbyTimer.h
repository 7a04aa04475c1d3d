#pragma once

#include "engine/Component.h"
#include "engine/ObjectRef.h"

namespace Engine {
class Animation;
}

namespace QOVA {

// The lobby's reputation gauge: its clip sweeps the pin across the dial, and the pin rests at the
// point of the clip that is the player's reputation. A change of reputation seen while the lobby is
// on swings the pin over to it.
class LobbyTimer : public Engine::Component {
public:
    static constexpr const char* PinClipName = "reputation_pin";
    static constexpr const char* PinClipAddress = "agency/lobby_reputation_pin.json";
    // Of the whole dial, per second.
    static constexpr float PinSwingSpeed = 0.6f;

    void SetPinAnimation(Engine::Animation* animation);
    // Poses the pin at the player's reputation at once.
    void UpdateReputationPin();
    // Where the pin rests now, 0 (none) to 1 (the best name).
    float PinPosition() const { return _shown; }

protected:
    void Update() override;

private:
    static float Reputation();
    void Pose(float position);

    Engine::ObjectRef<Engine::Animation> _reputationPinAnimation;
    float _shown = 0;
};

} // namespace QOVA
